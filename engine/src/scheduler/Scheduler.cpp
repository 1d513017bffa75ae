#include "stagekit/Scheduler.h"

#include <algorithm>

#include "stagekit/Node.h"

namespace stagekit {

namespace {
// Slack under which counted time reaches a due time (float rounding of summed frame steps).
constexpr double kDueEpsilon = 1e-6;

bool sameKey(const Node* target, SEL_SCHEDULE selector, const std::string* key,
             const Node* otherTarget, SEL_SCHEDULE otherSelector, const std::string& otherKey,
             bool otherIsUpdate) {
  if (otherIsUpdate || target != otherTarget) return false;
  if (key) return !otherSelector && otherKey == *key;
  return otherSelector == selector;
}
}  // namespace

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::Timer* Scheduler::find(const Node* target, SEL_SCHEDULE selector,
                                  const std::string* key) {
  for (Timer& t : timers_) {
    if (!t.dead && sameKey(target, selector, key, t.target, t.selector, t.key, t.isUpdate)) {
      return &t;
    }
  }
  return nullptr;
}

const Scheduler::Timer* Scheduler::find(const Node* target, SEL_SCHEDULE selector,
                                        const std::string* key) const {
  return const_cast<Scheduler*>(this)->find(target, selector, key);
}

bool Scheduler::hasTimers(const Node* target) const {
  auto owns = [target](const Timer& t) { return !t.dead && t.target == target; };
  return std::any_of(timers_.begin(), timers_.end(), owns) ||
         std::any_of(updates_.begin(), updates_.end(), owns);
}

void Scheduler::add(Timer timer) {
  timer.id = nextId_++;
  timer.bornFrame = inFrame_ ? frame_ : 0;
  std::vector<Timer>& list = timer.isUpdate ? updates_ : timers_;
  list.push_back(std::move(timer));
}

void Scheduler::kill(Timer& timer) {
  if (timer.dead) return;
  const Node* target = timer.target;
  timer.dead = true;
  // The callable dies last: its captures may own nodes whose destructors call back in here.
  std::function<void(float)> dying = std::move(timer.callback);
  timer.callback = nullptr;
  needsCompact_ = true;
  // Nothing left to hold: forget the pause so a later timer runs normally.
  if (!hasTimers(target)) held_.erase(std::remove(held_.begin(), held_.end(), target), held_.end());
  if (passDepth_ == 0) compact();
}

void Scheduler::scheduleTimer(Timer timer, float interval, unsigned repeat, float delay) {
  const double period = std::max(0.0f, interval);
  if (Timer* pending = find(timer.target, timer.selector, timer.selector ? nullptr : &timer.key)) {
    pending->interval = period;
    return;
  }
  timer.interval = period;
  timer.due = delay > 0 ? delay : period;
  timer.remaining = repeat;
  add(std::move(timer));
}

void Scheduler::schedule(SEL_SCHEDULE selector, Node* target, float interval, unsigned repeat,
                         float delay) {
  if (!selector || !target) return;
  Timer t;
  t.target = target;
  t.selector = selector;
  scheduleTimer(std::move(t), interval, repeat, delay);
}

void Scheduler::schedule(const std::function<void(float)>& callback, Node* target, float interval,
                         unsigned repeat, float delay, const std::string& key) {
  if (!callback || !target) return;
  Timer t;
  t.target = target;
  t.key = key;
  t.callback = callback;
  scheduleTimer(std::move(t), interval, repeat, delay);
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Node* target) {
  if (Timer* t = find(target, selector, nullptr)) kill(*t);
}

void Scheduler::unschedule(const std::string& key, Node* target) {
  if (Timer* t = find(target, nullptr, &key)) kill(*t);
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Node* target) const {
  return find(target, selector, nullptr) != nullptr;
}

bool Scheduler::isScheduled(const std::string& key, const Node* target) const {
  return find(target, nullptr, &key) != nullptr;
}

void Scheduler::scheduleUpdate(Node* target) {
  if (!target || isUpdateScheduled(target)) return;
  Timer t;
  t.target = target;
  t.isUpdate = true;
  t.remaining = SK_REPEAT_FOREVER;
  add(std::move(t));
}

void Scheduler::unscheduleUpdate(Node* target) {
  for (Timer& t : updates_) {
    if (!t.dead && t.target == target) kill(t);
  }
}

bool Scheduler::isUpdateScheduled(const Node* target) const {
  return std::any_of(updates_.begin(), updates_.end(),
                     [target](const Timer& t) { return !t.dead && t.target == target; });
}

void Scheduler::unscheduleAllForTarget(Node* target) {
  if (!target) return;
  ++passDepth_;  // defer compaction until every timer of the target is marked
  for (Timer& t : updates_) {
    if (!t.dead && t.target == target) kill(t);
  }
  for (Timer& t : timers_) {
    if (!t.dead && t.target == target) kill(t);
  }
  --passDepth_;
  if (passDepth_ == 0 && needsCompact_) compact();
}

void Scheduler::pauseTarget(Node* target) {
  // Nothing to hold: timers scheduled later run normally.
  if (!hasTimers(target) || isTargetPaused(target)) return;
  held_.push_back(target);
}

void Scheduler::resumeTarget(Node* target) {
  held_.erase(std::remove(held_.begin(), held_.end(), target), held_.end());
}

bool Scheduler::isTargetPaused(const Node* target) const {
  return std::find(held_.begin(), held_.end(), target) != held_.end();
}

std::size_t Scheduler::getTimerCount() const {
  auto alive = [](const Timer& t) { return !t.dead; };
  return static_cast<std::size_t>(std::count_if(timers_.begin(), timers_.end(), alive) +
                                  std::count_if(updates_.begin(), updates_.end(), alive));
}

void Scheduler::runPass(std::vector<Timer>& timers, float dt) {
  // Timers added during the pass sit past `count` and start counting next frame.
  const std::size_t count = timers.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (timers[i].dead || (timers[i].bornFrame != 0 && timers[i].bornFrame == frame_)) continue;
    Node* target = timers[i].target;
    if (!target->isRunning() || isTargetPaused(target)) continue;
    const uint64_t id = timers[i].id;
    // Keep the node alive through its callback: it may remove or destroy itself.
    RefPtr<Node> keep(target);

    if (timers[i].isUpdate) {
      target->update(dt);
      continue;
    }
    timers[i].elapsed += dt;
    // A long frame fires a periodic timer once for each period it covered.
    while (i < timers.size() && timers[i].id == id && !timers[i].dead &&
           timers[i].elapsed + kDueEpsilon >= timers[i].due) {
      Timer& t = timers[i];
      const double fired = t.due;
      t.elapsed = fired > 0 ? std::max(0.0, t.elapsed - fired) : 0.0;
      t.due = t.interval;
      const bool last = t.remaining == 0;
      if (!last && t.remaining != SK_REPEAT_FOREVER) --t.remaining;
      // Interval 0 hands the frame's dt; a period hands the period.
      const float passed = fired > 0 ? static_cast<float>(fired) : dt;
      if (t.selector) {
        SEL_SCHEDULE selector = t.selector;
        (target->*selector)(passed);
      } else {
        std::function<void(float)> callback = t.callback;  // the call may unschedule it
        callback(passed);
      }
      // The vector may have grown during the call; find the timer again by position and id.
      if (i >= timers.size() || timers[i].id != id || timers[i].dead) break;
      if (last) {
        kill(timers[i]);
        break;
      }
      if (timers[i].due <= 0) break;  // every-frame timers fire once a frame
    }
  }
}

void Scheduler::beginFrame() {
  ++frame_;
  inFrame_ = true;
}

void Scheduler::update(float dt) {
  ++passDepth_;
  runPass(updates_, dt);
  runPass(timers_, dt);
  --passDepth_;
  if (passDepth_ == 0 && needsCompact_) compact();
}

void Scheduler::compact() {
  auto dead = [](const Timer& t) { return t.dead; };
  updates_.erase(std::remove_if(updates_.begin(), updates_.end(), dead), updates_.end());
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), dead), timers_.end());
  needsCompact_ = false;
}

}  // namespace stagekit
