// The desktop device: language from the environment, message boxes through SDL.
#include "stagekit/DesktopDevice.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "stagekit/Log.h"

namespace stagekit {
namespace {

constexpr const char* kTag = "device";

}  // namespace

// An empty function is replaced by std::getenv, so the other methods can call environment_ without
// testing it.
DesktopDevice::DesktopDevice(Environment environment)
    : environment_(environment ? std::move(environment)
                               : Environment([](const char* name) { return std::getenv(name); })) {}

// The override wins, then the first variable that yields a code. "C" and "POSIX" yield none and
// the search moves on; "de_DE.UTF-8" gives "de". If nothing fits, the answer is "en".
std::string DesktopDevice::getLanguageCode() {
  if (!override_.empty()) return override_;
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = environment_(variable);
    if (!value || !*value) continue;
    std::string text = value;
    // LANGUAGE is a priority list, "fr_CA:fr:en"; its first entry is the user's choice.
    if (std::strcmp(variable, "LANGUAGE") == 0) text = text.substr(0, text.find(':'));
    std::string code = languageCodeFromLocale(text);
    if (!code.empty()) return code;
  }
  return "en";
}

// "pt-BR" is stored as "pt". An empty code clears the override silently, while an unusable one
// clears it with a log entry.
void DesktopDevice::setLanguageOverride(const std::string& code) {
  override_ = languageCodeFromLocale(code);
  if (!code.empty() && override_.empty()) {
    SK_LOGE(kTag, "\"%s\" is not a two-letter language code: using the system language",
            code.c_str());
  }
}

// A set flag or an SDL driver without a screen settles it; otherwise at least one display variable
// must be non-empty. A variable set to nothing counts as unset.
bool DesktopDevice::isHeadless() const {
  if (headless_) return true;
  const char* driver = environment_("SDL_VIDEODRIVER");
  if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    return true;
  }
  const char* x11 = environment_("DISPLAY");
  const char* wayland = environment_("WAYLAND_DISPLAY");
  return !(x11 && *x11) && !(wayland && *wayland);
}

// The text is logged before the headless test, so it is not lost when no box can appear. The SDL
// call blocks until the user closes the box.
void DesktopDevice::showMessageBox(const std::string& message, const std::string& title) {
  SK_LOGI(kTag, "message box \"%s\": %s", title.c_str(), message.c_str());
  if (isHeadless()) return;
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(),
                               nullptr) != 0) {
    SK_LOGW(kTag, "cannot show the message box: %s", SDL_GetError());
  }
}

}  // namespace stagekit
