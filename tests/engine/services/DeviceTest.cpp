// The desktop device: language codes from the override and the locale environment, and
// message boxes that are only logged when headless.
#include <gtest/gtest.h>

#include <map>

#include "support/LogRecorder.h"
#include "stagekit/DesktopDevice.h"

using namespace stagekit;
using stagekit::test::LogRecorder;

namespace {

// Gives DesktopDevice made-up environments and checks the language code it settles on, when it
// counts as headless and what a message box leaves in the log. The lookup built here stands in for
// getenv: null for an absent name, an empty text for a variable set to nothing. The pointers it
// returns point into the closure's own copy of the map, so they last only as long as that closure.
DesktopDevice::Environment fakeEnvironment(const std::map<std::string, std::string>& variables) {
  return [variables](const char* name) -> const char* {
    auto it = variables.find(name);
    return it == variables.end() ? nullptr : it->second.c_str();
  };
}

TEST(DeviceTest, LanguageCodeFromLocaleTexts) {
  // A code is exactly two letters, lowered: FR_fr gives fr, while the three-letter fil and the C
  // locale give nothing.
  const std::pair<const char*, const char*> cases[] = {
      {"pt_BR.UTF-8", "pt"}, {"de", "de"},       {"FR_fr", "fr"}, {"zh-Hans", "zh"},
      {"sr@latin", "sr"},    {"ko.UTF-8", "ko"}, {"C", ""},       {"C.UTF-8", ""},
      {"POSIX", ""},         {"fil_PH", ""},     {"", ""},        {"1x", ""},
  };
  for (auto [locale, code] : cases)
    EXPECT_EQ(Device::languageCodeFromLocale(locale), code) << locale;
}

TEST(DeviceTest, LanguageComesFromTheOverrideThenTheEnvironmentInOrder) {
  using Env = std::map<std::string, std::string>;
  struct Case {
    Env env;
    const char* expected;
  };
  // A variable that yields no code is passed over: LC_ALL of C, then LANG of ru_RU.UTF-8, gives
  // ru. With nothing usable the answer is en.
  const Case cases[] = {
      {{{"LANGUAGE", "fr_CA:fr:en"}, {"LC_ALL", "de_DE"}, {"LANG", "es_ES"}}, "fr"},
      {{{"LANGUAGE", ""}, {"LC_ALL", "de_DE.UTF-8"}, {"LANG", "es_ES"}}, "de"},
      {{{"LC_MESSAGES", "ja_JP"}, {"LANG", "es_ES"}}, "ja"},
      {{{"LC_ALL", "C"}, {"LANG", "ru_RU.UTF-8"}}, "ru"},
      {{{"LANG", "C.UTF-8"}}, "en"},
      {{}, "en"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE("case " + std::to_string(i) + ", expecting " + c.expected);
    DesktopDevice device(fakeEnvironment(c.env));
    EXPECT_EQ(device.getLanguageCode(), c.expected);
    device.setLanguageOverride("KO");
    EXPECT_EQ(device.getLanguageCode(), "ko");
  }

  DesktopDevice device(fakeEnvironment({{"LANG", "it_IT"}}));
  LogRecorder log;
  // A rejected override logs one error and leaves the environment's language in force.
  device.setLanguageOverride("italian");
  EXPECT_EQ(log.errors().size(), 1u);
  EXPECT_EQ(device.getLanguageCode(), "it");
}

TEST(DeviceTest, MessageBoxIsOnlyLoggedWhenHeadless) {
  using Env = std::map<std::string, std::string>;
  // A driver of offscreen or dummy outweighs a display variable that is set.
  for (const Env& env : {Env{{"SDL_VIDEODRIVER", "offscreen"}, {"DISPLAY", ":0"}},
                         Env{{"SDL_VIDEODRIVER", "dummy"}, {"WAYLAND_DISPLAY", "w"}}, Env{}}) {
    DesktopDevice device(fakeEnvironment(env));
    EXPECT_TRUE(device.isHeadless());
    LogRecorder log;
    device.showMessageBox("AdColony ad Available", "AdColony ad Available");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].message.find("AdColony ad Available"), std::string::npos);
  }
  DesktopDevice device(fakeEnvironment({{"DISPLAY", ":0"}}));
  EXPECT_FALSE(device.isHeadless());
  device.setHeadless(true);
  EXPECT_TRUE(device.isHeadless());
}

}  // namespace
