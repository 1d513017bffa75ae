/*
 * Collects closures from several threads under one mutex and runs them in batches on the thread
 * that calls runPending, which a scene's timer does through attachTo.
 */
#include "core/EngineThreadQueue.h"

#include "stagekit/Node.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace EngineThreadQueue {

namespace {
struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> work;
};

Queue& queue() {
  static Queue instance;
  return instance;
}

std::atomic<std::thread::id>& engineThread() {
  // A default id matches no running thread, so isEngineThread is false everywhere until a thread
  // is bound.
  static std::atomic<std::thread::id> id{};
  return id;
}

constexpr const char* kTimerKey = "EngineThreadQueue";
}  // namespace

void bindToCurrentThread() {
  engineThread().store(std::this_thread::get_id());
}

bool isEngineThread() {
  return engineThread().load() == std::this_thread::get_id();
}

void runOnEngineThread(std::function<void()> work) {
  if (!work) return;
  if (isEngineThread()) {
    // Running at once overtakes work still waiting in the queue.
    work();
  } else {
    post(std::move(work));
  }
}

void attachTo(stagekit::Node* scene) {
  if (!scene || scene->isScheduled(kTimerKey)) return;
  scene->schedule([](float) { runPending(); }, kTimerKey);
}

void post(std::function<void()> work) {
  if (!work) return;
  Queue& q = queue();
  std::lock_guard lock(q.mutex);
  q.work.push_back(std::move(work));
}

void runPending() {
  Queue& q = queue();
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(q.mutex);
    // Swapping empties the queue and frees the lock before the work runs, so work may itself call
    // post without deadlock.
    batch.swap(q.work);
  }
  for (auto& work : batch) work();
}

}  // namespace EngineThreadQueue
