// The desktop device: language from an override or the locale environment, SDL message boxes.
#pragma once

#include <functional>
#include <string>

#include "stagekit/Device.h"

namespace stagekit {

class DesktopDevice : public Device {
 public:
  // Looks up an environment variable (null when unset); the process environment by default.
  using Environment = std::function<const char*(const char* name)>;

  explicit DesktopDevice(Environment environment = {});

  // The language code: the override when set, else the first of LANGUAGE (its first entry),
  // LC_ALL, LC_MESSAGES and LANG that starts with a two-letter code, else "en".
  std::string getLanguageCode() override;
  // An SDL message box when a display exists; only logged when headless (no DISPLAY nor
  // WAYLAND_DISPLAY, SDL_VIDEODRIVER offscreen or dummy, or setHeadless(true)). Always logged.
  void showMessageBox(const std::string& message, const std::string& title) override;

  // Sets the language code that wins over the environment (the shell's --lang); an empty or
  // invalid code clears it (an invalid one is logged).
  void setLanguageOverride(const std::string& code);
  // Forces message boxes to be only logged.
  void setHeadless(bool headless) { headless_ = headless; }
  // True when message boxes are only logged.
  bool isHeadless() const;

 private:
  Environment environment_;
  std::string override_;
  bool headless_ = false;
};

}  // namespace stagekit
