#include "stagekit/HostBridge.h"

#include <atomic>

namespace stagekit {

namespace {
// The host's bridge; read from the natives' threads too, hence atomic.
std::atomic<HostBridge*> installedBridge{nullptr};
}  // namespace

HostBridge* HostBridge::getInstance() {
  return installedBridge.load();
}

void HostBridge::setInstance(HostBridge* bridge) {
  installedBridge.store(bridge);
}

std::string describeHostCall(const char* method, const std::string& argument) {
  std::string line = method;
  line += '(';
  line += argument;
  line += ')';
  return line;
}

}  // namespace stagekit
