/*
 * Looks a name up among the registered handlers first, and offers it to the fallback only when
 * none matches.
 */
#include "shell/NativeTable.h"

#include "stagekit/Log.h"

namespace desktop {

bool NativeTable::run(const std::string& name, const std::string& value) const {
  if (auto it = handlers_.find(name); it != handlers_.end()) {
    it->second(value);
    return true;
  }
  if (fallback_ && fallback_(name, value)) return true;
  SK_LOGE("shell", "--native %s: no such native", name.c_str());
  return false;
}

}  // namespace desktop
