// Per-node timers: every frame, every N seconds, or once after a delay.
//
// Keys. A node holds at most one timer per operation. An operation is either a member function
// `void Class::method(float dt)` named by SK_SCHEDULE_SELECTOR(Class::method), or a callable
// registered under a string key; the key (selector or string) is what identifies the timer.
// The per-frame update (Node::update) is a timer of its own.
//
// Rules.
// - A periodic timer first fires one full period after it was scheduled (or after its delay),
//   then every period; a long frame fires it once for each period it covered. Interval 0 means
//   every frame, with the frame's dt.
// - Scheduling an operation that is still pending changes only its period: its due time, its
//   repeat count, the time it has counted and its callable stay. So a pending one-shot fires at
//   the time it was first set for, and a periodic timer keeps its phase. Unscheduling first gives
//   a fresh countdown; unscheduling what is not pending does nothing.
// - A one-shot (or a timer's last repeat) is removed after its operation returns, so the
//   operation cannot re-arm itself by scheduling its own key; it can unschedule and schedule.
// - A node's timers count time only while the node is running (in the running scene) and not
//   held by a pause, so a timer set while a screen is being created counts from when the screen
//   starts running.
// - Pause holds the timers a node has at that moment; a timer scheduled on a paused node that
//   held no timers runs normally. Resume releases them.
// - Each frame runs the per-frame updates first (in the order they were scheduled), then the
//   other timers in the order they were made. A timer made during a frame (in an input handler,
//   an action's call-back or another timer) starts counting on the next frame; one made between
//   frames counts from the next frame too.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace stagekit {

class Ref;
class Node;

// A member operation taking the elapsed time in seconds.
using SEL_SCHEDULE = void (Ref::*)(float);

}  // namespace stagekit

// Names a member operation `void Class::method(float)` as a timer key.
#define SK_SCHEDULE_SELECTOR(_SELECTOR) static_cast<::stagekit::SEL_SCHEDULE>(&_SELECTOR)
// Repeat count of a timer that runs until unscheduled.
#define SK_REPEAT_FOREVER (UINT_MAX - 1)

namespace stagekit {

class Scheduler {
 public:
  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Schedules (or re-periods) a member operation of `target`: first call after `delay` when it is
  // above 0, else after `interval`; then `repeat` further calls (SK_REPEAT_FOREVER: endless).
  void schedule(SEL_SCHEDULE selector, Node* target, float interval, unsigned repeat, float delay);
  // The same for a callable under a string key.
  void schedule(const std::function<void(float)>& callback, Node* target, float interval,
                unsigned repeat, float delay, const std::string& key);
  void unschedule(SEL_SCHEDULE selector, Node* target);
  void unschedule(const std::string& key, Node* target);
  bool isScheduled(SEL_SCHEDULE selector, const Node* target) const;
  bool isScheduled(const std::string& key, const Node* target) const;

  // Calls target->update(dt) every frame; a second call does nothing.
  void scheduleUpdate(Node* target);
  void unscheduleUpdate(Node* target);
  bool isUpdateScheduled(const Node* target) const;

  // Removes every timer of a target, its update included.
  void unscheduleAllForTarget(Node* target);

  // Makes room ahead for `targets` (up to 64) more targets with a timer each than there are
  // now, so that a moment with that many more (a flurry of bursts, each with its update) builds
  // nothing: spare timers and target entries, and room in the lists that file them.
  void reserve(std::size_t targets);

  // Holds / releases the timers a target has now.
  void pauseTarget(Node* target);
  void resumeTarget(Node* target);
  // True when the target has timers and they are held.
  bool isTargetPaused(const Node* target) const;

  // Advances every active timer by dt seconds and calls what is due.
  void update(float dt);
  // Brackets one frame (the director calls these): timers made inside wait for the next frame.
  void beginFrame();
  void endFrame() { inFrame_ = false; }

  // Number of live timers (updates included), for tests.
  std::size_t getTimerCount() const;

 private:
  struct Timer {
    Node* target = nullptr;
    SEL_SCHEDULE selector = nullptr;
    std::string key;
    std::function<void(float)> callback;
    bool isUpdate = false;
    double interval = 0;     // period after the first call
    double due = 0;          // time to count before the next call
    double elapsed = 0;      // time counted towards `due`
    unsigned remaining = 0;  // calls left after the next one (SK_REPEAT_FOREVER: endless)
    uint64_t bornFrame = 0;  // frame during which it was made (0: between frames)
    bool dead = false;
    bool calling = false;  // its callable is running: a kill leaves the callable to the caller
  };
  // What one target has: its live timers (few, so a key is found by a short scan of its own)
  // and whether a pause holds them. The entry goes with the target's last timer, and the hold
  // with it.
  struct TargetTimers {
    std::vector<Timer*> live;
    bool held = false;
  };

  Timer* find(const Node* target, SEL_SCHEDULE selector, const std::string* key) const;
  // A cleared timer to fill in (a spent one's storage when there is one); add() then files it.
  Timer& fresh();
  void add();
  // Sets the period, the first due time and the repeat count, then adds the timer.
  void armAndAdd(Timer& timer, float interval, unsigned repeat, float delay);
  void kill(Timer& timer);
  // Destroys a dead timer's callable (its captures may call back into the scheduler).
  static void releaseCallback(Timer& timer);
  void runPass(std::vector<std::unique_ptr<Timer>>& timers, float dt);
  // Drops dead timers from the run lists: after a frame's passes, or between frames once the
  // dead outnumber the living, so a clean-up never walks the lists for its own timers.
  void compactIfWorthIt();
  void compact();

  // Run order: per-frame updates in the order they were scheduled, other timers in the order
  // they were made. A Timer stays at one address until compaction, which never runs in a pass.
  std::vector<std::unique_ptr<Timer>> updates_;
  std::vector<std::unique_ptr<Timer>> timers_;
  using TargetIndex = std::unordered_map<const Node*, TargetTimers>;
  TargetIndex byTarget_;
  // What spent timers and targets leave behind, reused by the next ones; and the timer being
  // filled in between fresh() and add().
  std::vector<std::unique_ptr<Timer>> spareTimers_;
  std::vector<TargetIndex::node_type> spareTargets_;
  std::unique_ptr<Timer> filling_;
  std::size_t liveCount_ = 0;
  std::size_t deadCount_ = 0;
  uint64_t frame_ = 0;
  bool inFrame_ = false;
  int passDepth_ = 0;
};

}  // namespace stagekit
