// Hands input to listeners: touches by scene-graph priority, keys and accelerometer readings to
// every listener that can hear them.
//
// Priority. Touch listeners are asked front-most node first: the order is the reverse of the
// drawing order of the running scene (children by z then arrival, negative z behind the
// parent); listeners of one node in the order they were added. A listener is skipped while it
// is disabled, paused (its node's pause()), or its node is not running.
//
// Claiming. Began returns whether the listener claims the touch; only claimants get moved,
// ended and cancelled for that touch id; a swallowing claimant stops the touch from reaching
// listeners behind it, a non-swallowing one lets it go on. Several fingers are told apart by id.
// A listener set to one touch at a time is passed over for a new finger while it holds one.
//
// Cost. A touch costs the same however many other fingers are down or came before it in the
// frame: fingers are found by id in a hash map, listeners ranked through one walk of the scene.
//
// Safety. Listeners and nodes may be added or removed from inside a handler: a removed listener
// hears nothing more, one added during a dispatch hears the next event. The listener and its
// node are kept alive for each call.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "stagekit/Event.h"
#include "stagekit/EventListener.h"
#include "stagekit/Geometry.h"
#include "stagekit/Ref.h"
#include "stagekit/Touch.h"

namespace stagekit {

class Node;
class Touch;

class EventDispatcher {
 public:
  EventDispatcher() = default;
  ~EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // Binds a listener to a node (the dispatcher retains it). A listener can be added once.
  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  void removeEventListener(EventListener* listener);
  // Removes every listener bound to the node (and, when asked, to its subtree).
  void removeEventListenersForTarget(Node* node, bool recursive = false);
  void removeAllEventListeners();
  // Pauses / resumes the listeners bound to the node now (what pause()/resume() do).
  void pauseEventListenersForTarget(Node* node);
  void resumeEventListenersForTarget(Node* node);

  // Dispatches one touch phase for a finger, location in design points (view: window pixels).
  void dispatchTouchBegan(int id, const Vec2& location, const Vec2& view);
  void dispatchTouchMoved(int id, const Vec2& location, const Vec2& view);
  void dispatchTouchEnded(int id, const Vec2& location, const Vec2& view);
  void dispatchTouchCancelled(int id, const Vec2& location, const Vec2& view);
  // Dispatches a key press or release to every keyboard listener that can hear it.
  void dispatchKey(EventKeyboard::KeyCode code, bool pressed);
  // Dispatches an accelerometer reading.
  void dispatchAcceleration(const Acceleration& acceleration);

  // Forgets every finger in contact (the claimants get cancelled when they can still hear).
  void cancelAllTouches();

  // Listeners registered (for tests).
  std::size_t getListenerCount() const;
  // True when a registered, enabled listener of the type is bound to the node (for tests and
  // input generators that look for what can be touched).
  bool hasListenerForTarget(const Node* node, EventListener::Type type) const;
  // Fingers in contact now.
  std::size_t getActiveTouchCount() const { return touches_.size(); }

 private:
  struct ActiveTouch {
    RefPtr<Touch> touch;
    std::vector<RefPtr<EventListener>> claimants;  // in the order they claimed
    unsigned long sequence = 0;                    // order of the began
  };
  bool canHear(const EventListener& listener) const;
  // A listener that can hear and the place of its node in the drawing order.
  struct Ranked {
    EventListener* listener;
    std::size_t rank;
  };
  struct ByNode;
  // Listeners of one type that can hear now, front-most node first, into `out`.
  void orderedListeners(EventListener::Type type, std::vector<RefPtr<EventListener>>& out);
  // Gives the candidates' nodes their place in the drawing order, walking the scene once.
  void rankDrawOrder(Node* node);
  // Lists for the listeners a dispatch calls, reused (a dispatch may run inside another), so
  // that input arriving every frame (moves, tilts) allocates nothing once warmed up.
  std::vector<RefPtr<EventListener>> takeList();
  void giveBack(std::vector<RefPtr<EventListener>>&& list);
  ActiveTouch* findTouch(int id);
  // Counts a finger on or off its claimants' tallies.
  static void tally(const ActiveTouch& touch, int change);
  void deliver(EventTouch::EventCode code, int id, const Vec2& location, const Vec2& view);
  void compact();

  std::vector<RefPtr<EventListener>> listeners_;
  std::unordered_map<int, ActiveTouch> touches_;
  std::vector<Ranked> ranked_;  // the candidates of the dispatch being ordered
  std::vector<std::vector<RefPtr<EventListener>>> spareLists_;
  // What ended fingers leave behind, reused by the next ones so a tap allocates nothing once
  // warmed up: their touch objects (taken again only when nothing else still holds one) and
  // the index entries of the touch map.
  std::vector<RefPtr<Touch>> spareTouches_;
  std::vector<std::unordered_map<int, ActiveTouch>::node_type> spareEntries_;
  // A touch object for a finger that begins: a spare one set anew, or a new one.
  RefPtr<Touch> freshTouch(int id, const Vec2& location);
  // Forgets an ended finger, keeping what it leaves for the next ones.
  void forget(int id);
  std::size_t drawCount_ = 0;
  unsigned long nextTouch_ = 1;
  unsigned long nextOrder_ = 1;
  int dispatchDepth_ = 0;
  bool removed_ = false;  // a listener was removed since the last compact()
};

}  // namespace stagekit
