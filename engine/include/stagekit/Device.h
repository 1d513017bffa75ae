// Platform services of the device: its language code and a native message box.
#pragma once

#include <string>

namespace stagekit {

class Device {
 public:
  virtual ~Device() = default;

  // The device's language as a two-letter lower-case code ("en", "fr", ...).
  virtual std::string getLanguageCode() = 0;
  // Shows a native message box with a message and a title (or only logs it when there is no
  // display).
  virtual void showMessageBox(const std::string& message, const std::string& title) = 0;

  // The installed device; a desktop one reading the environment when the host installed none.
  static Device* getInstance();
  // Installs the device game code reaches (not owned; null restores the default one).
  static void setInstance(Device* device);

  // The two-letter lower-case code at the start of a locale text ("pt_BR.UTF-8" -> "pt",
  // "de" -> "de"); "" when the text does not start with one ("C", "POSIX", "fil_PH", "").
  static std::string languageCodeFromLocale(const std::string& locale);
};

}  // namespace stagekit
