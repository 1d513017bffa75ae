#include "stagekit/Scheduler.h"

#include <algorithm>

#include "stagekit/Node.h"

namespace stagekit {

namespace {
// Slack under which counted time reaches a due time (float rounding of summed frame steps).
constexpr double kDueEpsilon = 1e-6;
// Between frames, dead timers are dropped from the run lists only once there are this many and
// they outnumber the living: each clean-up then costs the same however many timers exist.
constexpr std::size_t kCompactFloor = 64;
// At most this many spent timers and target entries are kept for reuse.
constexpr std::size_t kSpareFloor = 64;
// Room for a key's characters in a timer made up front (the keys the screens use are shorter).
constexpr std::size_t kKeyRoom = 40;
// Room for the live timers of a target entry when it is made (a monkey's owner has up to six
// at once), so that a target's list grows only past that; a spare entry keeps its room.
constexpr std::size_t kLiveRoom = 8;
}  // namespace

Scheduler::Scheduler() {
  // Spent-timer storage made up front, so a moment with more one-off timers pending than ever
  // before takes spares rather than allocating.
  spareTimers_.reserve(kSpareFloor);
  for (std::size_t i = 0; i < kSpareFloor / 2; ++i) {
    spareTimers_.push_back(std::make_unique<Timer>());
    spareTimers_.back()->key.reserve(kKeyRoom);
  }
  spareTargets_.reserve(kSpareFloor);
}
Scheduler::~Scheduler() = default;

Scheduler::Timer* Scheduler::find(const Node* target, SEL_SCHEDULE selector,
                                  const std::string* key) const {
  auto entry = byTarget_.find(target);
  if (entry == byTarget_.end()) return nullptr;
  for (Timer* t : entry->second.live) {
    if (t->isUpdate) continue;
    if (key ? (!t->selector && t->key == *key) : t->selector == selector) return t;
  }
  return nullptr;
}

Scheduler::Timer& Scheduler::fresh() {
  if (spareTimers_.empty()) {
    filling_ = std::make_unique<Timer>();
    filling_->key.reserve(kKeyRoom);  // every timer has the room, so any spare takes any key
    return *filling_;
  }
  // A spent timer's storage (its key's room with it) goes to the next timer, so a screen that
  // schedules one-off timers over and over allocates nothing once warmed up.
  filling_ = std::move(spareTimers_.back());
  spareTimers_.pop_back();
  Timer& t = *filling_;
  t.target = nullptr;
  t.selector = nullptr;
  t.key.clear();
  t.callback = nullptr;
  t.isUpdate = false;
  t.interval = t.due = t.elapsed = 0;
  t.remaining = 0;
  t.bornFrame = 0;
  t.dead = false;
  t.calling = false;
  return t;
}

void Scheduler::add() {
  std::unique_ptr<Timer> owned = std::move(filling_);
  owned->bornFrame = inFrame_ ? frame_ : 0;
  auto entry = byTarget_.find(owned->target);
  if (entry == byTarget_.end()) {
    if (spareTargets_.empty()) {
      entry = byTarget_.emplace(owned->target, TargetTimers{}).first;
      entry->second.live.reserve(kLiveRoom);
    } else {
      // The index node (and live list) of a target whose timers all ended, reused.
      TargetIndex::node_type node = std::move(spareTargets_.back());
      spareTargets_.pop_back();
      node.key() = owned->target;
      node.mapped().live.clear();
      node.mapped().held = false;
      entry = byTarget_.insert(std::move(node)).position;
    }
  }
  entry->second.live.push_back(owned.get());
  ++liveCount_;
  std::vector<std::unique_ptr<Timer>>& list = owned->isUpdate ? updates_ : timers_;
  list.push_back(std::move(owned));
}

void Scheduler::kill(Timer& timer) {
  if (timer.dead) return;
  timer.dead = true;
  --liveCount_;
  ++deadCount_;
  auto entry = byTarget_.find(timer.target);
  if (entry != byTarget_.end()) {
    std::vector<Timer*>& live = entry->second.live;
    live.erase(std::remove(live.begin(), live.end(), &timer), live.end());
    // Nothing left to hold: forget the pause so a later timer runs normally.
    if (live.empty()) {
      if (spareTargets_.size() < kSpareFloor) {
        spareTargets_.push_back(byTarget_.extract(entry));
      } else {
        byTarget_.erase(entry);
      }
    }
  }
  // The callable dies last: its captures may own nodes whose destructors call back in here.
  // A callable that is running (it unscheduled itself) is released by runPass once it returns.
  if (!timer.calling) releaseCallback(timer);
  compactIfWorthIt();
}

void Scheduler::releaseCallback(Timer& timer) {
  std::function<void(float)> dying = std::move(timer.callback);
  timer.callback = nullptr;
}

void Scheduler::armAndAdd(Timer& timer, float interval, unsigned repeat, float delay) {
  const double period = std::max(0.0f, interval);
  timer.interval = period;
  timer.due = delay > 0 ? delay : period;
  timer.remaining = repeat;
  add();
}

void Scheduler::schedule(SEL_SCHEDULE selector, Node* target, float interval, unsigned repeat,
                         float delay) {
  if (!selector || !target) return;
  if (Timer* pending = find(target, selector, nullptr)) {
    pending->interval = std::max(0.0f, interval);
    return;
  }
  Timer& t = fresh();
  t.target = target;
  t.selector = selector;
  armAndAdd(t, interval, repeat, delay);
}

void Scheduler::schedule(const std::function<void(float)>& callback, Node* target, float interval,
                         unsigned repeat, float delay, const std::string& key) {
  if (!callback || !target) return;
  if (Timer* pending = find(target, nullptr, &key)) {
    pending->interval = std::max(0.0f, interval);
    return;
  }
  Timer& t = fresh();
  t.target = target;
  t.key = key;
  t.callback = callback;
  armAndAdd(t, interval, repeat, delay);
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
  Timer& t = fresh();
  t.target = target;
  t.isUpdate = true;
  t.remaining = SK_REPEAT_FOREVER;
  add();
}

void Scheduler::unscheduleUpdate(Node* target) {
  auto entry = byTarget_.find(target);
  if (entry == byTarget_.end()) return;
  for (Timer* t : entry->second.live) {
    if (t->isUpdate) {
      kill(*t);  // may erase the entry: stop looking
      return;
    }
  }
}

bool Scheduler::isUpdateScheduled(const Node* target) const {
  auto entry = byTarget_.find(target);
  if (entry == byTarget_.end()) return false;
  const std::vector<Timer*>& live = entry->second.live;
  return std::any_of(live.begin(), live.end(), [](const Timer* t) { return t->isUpdate; });
}

void Scheduler::unscheduleAllForTarget(Node* target) {
  if (!target) return;
  auto entry = byTarget_.find(target);
  if (entry == byTarget_.end()) return;
  // Take the list first: each kill edits the entry, and the last one erases it.
  std::vector<Timer*> live = entry->second.live;
  ++passDepth_;  // defer compaction until every timer of the target is marked
  for (Timer* t : live) kill(*t);
  --passDepth_;
  compactIfWorthIt();
}

void Scheduler::reserve(std::size_t targets) {
  const std::size_t room = std::min(targets, kSpareFloor);
  while (spareTimers_.size() < room) {
    spareTimers_.push_back(std::make_unique<Timer>());
    spareTimers_.back()->key.reserve(kKeyRoom);
  }
  // An entry is made in a map of its own and taken out of it as a spare (no target is filed).
  while (spareTargets_.size() < room) {
    TargetIndex scratch;
    auto entry = scratch.emplace(nullptr, TargetTimers{}).first;
    entry->second.live.reserve(kLiveRoom);
    spareTargets_.push_back(scratch.extract(entry));
  }
  byTarget_.reserve(byTarget_.size() + room);
  updates_.reserve(updates_.size() + room);
  timers_.reserve(timers_.size() + room);
}

void Scheduler::pauseTarget(Node* target) {
  // Nothing to hold: timers scheduled later run normally.
  auto entry = byTarget_.find(target);
  if (entry != byTarget_.end()) entry->second.held = true;
}

void Scheduler::resumeTarget(Node* target) {
  auto entry = byTarget_.find(target);
  if (entry != byTarget_.end()) entry->second.held = false;
}

bool Scheduler::isTargetPaused(const Node* target) const {
  auto entry = byTarget_.find(target);
  return entry != byTarget_.end() && entry->second.held;
}

std::size_t Scheduler::getTimerCount() const {
  return liveCount_;
}

void Scheduler::runPass(std::vector<std::unique_ptr<Timer>>& timers, float dt) {
  // Timers added during the pass sit past `count` and start counting next frame. No timer moves
  // or dies during a pass (compaction waits for its end), so a reference stays good across the
  // calls it makes.
  const std::size_t count = timers.size();
  for (std::size_t i = 0; i < count; ++i) {
    Timer& t = *timers[i];
    if (t.dead || (t.bornFrame != 0 && t.bornFrame == frame_)) continue;
    Node* target = t.target;
    if (!target->isRunning() || isTargetPaused(target)) continue;
    // Keep the node alive through its callback: it may remove or destroy itself.
    RefPtr<Node> keep(target);

    if (t.isUpdate) {
      target->update(dt);
      continue;
    }
    t.elapsed += dt;
    // A long frame fires a periodic timer once for each period it covered.
    while (!t.dead && t.elapsed + kDueEpsilon >= t.due) {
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
        // Called in place, not copied (a copy of a callable with captures allocates): a kill
        // during the call leaves the callable alone, and it is released here once it returns.
        t.calling = true;
        t.callback(passed);
        t.calling = false;
        if (t.dead) releaseCallback(t);
      }
      if (t.dead) break;
      if (last) {
        kill(t);
        break;
      }
      if (t.due <= 0) break;  // every-frame timers fire once a frame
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
  if (passDepth_ == 0 && deadCount_ > 0) compact();
}

void Scheduler::compactIfWorthIt() {
  if (passDepth_ == 0 && deadCount_ >= kCompactFloor && deadCount_ > liveCount_) compact();
}

void Scheduler::compact() {
  // Order-keeping removal; a dead timer's storage is kept for the next timers, up to a floor.
  auto sweep = [this](std::vector<std::unique_ptr<Timer>>& list) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (!list[i]->dead) {
        if (kept != i) list[kept] = std::move(list[i]);
        ++kept;
      } else if (spareTimers_.size() < kSpareFloor) {
        spareTimers_.push_back(std::move(list[i]));
      } else {
        list[i].reset();
      }
    }
    list.resize(kept);
  };
  sweep(updates_);
  sweep(timers_);
  deadCount_ = 0;
}

}  // namespace stagekit
