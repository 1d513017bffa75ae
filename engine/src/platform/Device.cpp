// The installed device, and the locale-text rule shared by every implementation.
#include "stagekit/Device.h"

#include "stagekit/DesktopDevice.h"

namespace stagekit {
namespace {

Device* installed = nullptr;

bool isLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

Device* Device::getInstance() {
  static DesktopDevice desktop;
  return installed ? installed : &desktop;
}

void Device::setInstance(Device* device) {
  installed = device;
}

std::string Device::languageCodeFromLocale(const std::string& locale) {
  // A locale reads language[_territory][.codeset][@modifier]; BCP 47 tags use '-'.
  if (locale.size() < 2 || !isLetter(locale[0]) || !isLetter(locale[1])) return {};
  if (locale.size() > 2 && locale[2] != '_' && locale[2] != '.' && locale[2] != '@' &&
      locale[2] != '-') {
    return {};
  }
  std::string code = locale.substr(0, 2);
  for (char& c : code) c = static_cast<char>(c | 0x20);
  return code;
}

}  // namespace stagekit
