// Installs a service (any class with static getInstance / setInstance: UserDefault, FileUtils,
// AudioEngine, Device, HostBridge, LocalDate, Random) for its lifetime and puts back the one it
// found, never null in its place. Header-only.
//
//   stagekit::RecordingHostBridge bridge;
//   stagekit::test::ServiceInstall<stagekit::HostBridge> installed(&bridge);
#pragma once

namespace stagekit::test {

template <class Service>
class ServiceInstall {
 public:
  explicit ServiceInstall(Service* service) : previous_(Service::getInstance()) {
    Service::setInstance(service);
  }
  ~ServiceInstall() { Service::setInstance(previous_); }
  ServiceInstall(const ServiceInstall&) = delete;
  ServiceInstall& operator=(const ServiceInstall&) = delete;

  Service* previous() const { return previous_; }

 private:
  Service* previous_;
};

}  // namespace stagekit::test
