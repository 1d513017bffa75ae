/*
 * Delivers touches, keys and acceleration to listeners attached to nodes of the running scene,
 * front-most node first. A finger's listeners are settled when it goes down: those whose began
 * handler returns true claim it, and they alone get its later events. Handlers may add or remove
 * listeners in the middle of a dispatch, so each dispatch walks its own list, and a removal only
 * marks the listener until compact can drop it. Lists, touch objects and index entries are reused,
 * so that steady input need not allocate.
 */
#include "stagekit/EventDispatcher.h"

#include <algorithm>
#include <iterator>

#include "stagekit/Director.h"
#include "stagekit/Log.h"
#include "stagekit/Node.h"
#include "stagekit/Scene.h"
#include "stagekit/Touch.h"

namespace stagekit {

EventDispatcher::~EventDispatcher() {
  // Listeners may outlive the dispatcher in other hands; this clears their registered flag and
  // their node pointer.
  removeAllEventListeners();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  if (!listener || !node) {
    SK_LOGE("Events", "a listener needs a listener object and a node");
    return;
  }
  if (listener->isRegistered()) {
    SK_LOGE("Events", "a listener can be added only once");
    return;
  }
  listener->setAssociatedNode(node);
  listener->setRegistered(true);
  // A pause left from an earlier registration does not carry over.
  listener->setPaused(false);
  // The rising number decides the order among listeners of the same node.
  listener->setRegistrationOrder(nextOrder_++);
  listeners_.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  if (!listener || !listener->isRegistered()) return;
  // Clearing the flag silences the listener at once, even in a dispatch whose list already holds
  // it, because canHear is asked again before each call.
  listener->setRegistered(false);
  listener->setAssociatedNode(nullptr);
  removed_ = true;
  compact();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
  if (!node) return;
  for (auto& listener : listeners_) {
    if (listener->isRegistered() && listener->getAssociatedNode() == node) {
      listener->setRegistered(false);
      listener->setAssociatedNode(nullptr);
      removed_ = true;
    }
  }
  if (recursive) {
    // This node's loop over listeners_ must be finished by now: the calls for the children may run
    // compact, which erases from that list.
    for (Node* child : node->getChildren()) removeEventListenersForTarget(child, true);
  }
  compact();
}

void EventDispatcher::removeAllEventListeners() {
  for (auto& listener : listeners_) {
    listener->setRegistered(false);
    listener->setAssociatedNode(nullptr);
  }
  removed_ = true;
  compact();
}

void EventDispatcher::pauseEventListenersForTarget(Node* node) {
  for (auto& listener : listeners_) {
    if (listener->isRegistered() && listener->getAssociatedNode() == node) {
      // A paused listener stays registered and keeps the fingers it has claimed; canHear just
      // refuses it until it is resumed.
      listener->setPaused(true);
    }
  }
}

void EventDispatcher::resumeEventListenersForTarget(Node* node) {
  for (auto& listener : listeners_) {
    if (listener->isRegistered() && listener->getAssociatedNode() == node) {
      listener->setPaused(false);
    }
  }
}

// Counts flags rather than the list's size, because removed listeners can stay in the list until
// compact runs.
std::size_t EventDispatcher::getListenerCount() const {
  return static_cast<std::size_t>(
      std::count_if(listeners_.begin(), listeners_.end(),
                    [](const RefPtr<EventListener>& l) { return l->isRegistered(); }));
}

// Looser than canHear: a paused listener, or one whose node is not running, still counts.
bool EventDispatcher::hasListenerForTarget(const Node* node, EventListener::Type type) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const RefPtr<EventListener>& l) {
    return l->isRegistered() && l->isEnabled() && l->getType() == type &&
           l->getAssociatedNode() == node;
  });
}

// Asked when candidates are gathered and again just before each call, since an earlier handler may
// have removed, disabled or paused the listener or taken its node off the scene.
bool EventDispatcher::canHear(const EventListener& listener) const {
  Node* node = listener.getAssociatedNode();
  return listener.isRegistered() && listener.isEnabled() && !listener.isPaused() && node &&
         node->isRunning();
}

namespace {
// The largest size_t, which no count of drawn nodes reaches, marks a listener whose node the scene
// walk has not met.
constexpr std::size_t kUnranked = static_cast<std::size_t>(-1);
// Ended fingers' touch objects and index entries kept for the next ones, at most.
constexpr std::size_t kSpareTouches = 16;
}  // namespace

// Orders candidates by their node, so the scene walk finds a node's listeners by a binary search.
struct EventDispatcher::ByNode {
  static const Node* of(const Ranked& r) { return r.listener->getAssociatedNode(); }
  // std::less gives a consistent order for unrelated pointers, which the plain < operator does not
  // promise.
  bool operator()(const Ranked& a, const Ranked& b) const {
    return std::less<const Node*>()(of(a), of(b));
  }
  // equal_range compares an entry with a bare node in both directions, hence this overload and the
  // next.
  bool operator()(const Ranked& a, const Node* b) const {
    return std::less<const Node*>()(of(a), b);
  }
  bool operator()(const Node* a, const Ranked& b) const {
    return std::less<const Node*>()(a, of(b));
  }
};

// Walks the tree in the order it is drawn and writes each node's number into its listeners'
// entries. ranked_ must already be sorted by node. For a node with one child at z -1 and one at z
// 0, the first child gets 0, the node 1 and the second child 2, so the second child is the first
// to hear.
void EventDispatcher::rankDrawOrder(Node* node) {
  // Drawing order: negative z children, the node, then the rest.
  const std::vector<Node*>& children = node->getChildrenInDrawOrder();
  std::size_t i = 0;
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
    rankDrawOrder(children[i]);
  }
  // A node without listeners takes a number too; only the order of the numbers matters.
  const std::size_t rank = drawCount_++;
  auto [first, last] = std::equal_range(ranked_.begin(), ranked_.end(), node, ByNode{});
  for (auto it = first; it != last; ++it) it->rank = rank;
  for (; i < children.size(); ++i) rankDrawOrder(children[i]);
}

// Fills out with the listeners of one type that can hear now, front-most first, and leaves it
// empty when no scene runs. The order is worked out anew for each event, so changes to the tree or
// to z order count at once.
void EventDispatcher::orderedListeners(EventListener::Type type,
                                       std::vector<RefPtr<EventListener>>& out) {
  out.clear();
  Director* director = Director::getInstance();
  Scene* scene = director ? director->getRunningScene() : nullptr;
  if (!scene) return;
  // Shared scratch space, needed only until out is filled. No handler runs before then, so a
  // dispatch started from a handler may reuse it.
  ranked_.clear();
  for (auto& listener : listeners_) {
    if (listener->getType() == type && canHear(*listener)) {
      ranked_.push_back({listener.get(), kUnranked});
    }
  }
  if (ranked_.empty()) return;
  std::sort(ranked_.begin(), ranked_.end(), ByNode{});
  drawCount_ = 0;
  rankDrawOrder(scene);
  // Not in the running scene: not heard.
  ranked_.erase(std::remove_if(ranked_.begin(), ranked_.end(),
                               [](const Ranked& r) { return r.rank == kUnranked; }),
                ranked_.end());
  // Front-most (drawn last) first; one node's listeners in the order they were added (the
  // registration numbers are unique, so this order is total and needs no stable sort).
  std::sort(ranked_.begin(), ranked_.end(), [](const Ranked& a, const Ranked& b) {
    if (a.rank != b.rank) return a.rank > b.rank;
    return a.listener->getRegistrationOrder() < b.listener->getRegistrationOrder();
  });
  // out holds references, so a listener removed by a handler stays alive until the dispatch gives
  // its list back.
  for (const Ranked& r : ranked_) out.emplace_back(r.listener);
}

// Hands out an empty list that keeps its old capacity. Several may be out at once, because a
// handler can start another dispatch.
std::vector<RefPtr<EventListener>> EventDispatcher::takeList() {
  if (spareLists_.empty()) return {};
  std::vector<RefPtr<EventListener>> list = std::move(spareLists_.back());
  spareLists_.pop_back();
  return list;
}

void EventDispatcher::giveBack(std::vector<RefPtr<EventListener>>&& list) {
  // Drops the references but keeps the capacity for the next taker.
  list.clear();
  spareLists_.push_back(std::move(list));
}

EventDispatcher::ActiveTouch* EventDispatcher::findTouch(int id) {
  auto it = touches_.find(id);
  return it == touches_.end() ? nullptr : &it->second;
}

// Adds the change to the claimed-finger count of each claimant: +1 when the finger is claimed, -1
// when it ends. dispatchTouchBegan reads that count for listeners that take one touch at a time.
void EventDispatcher::tally(const ActiveTouch& touch, int change) {
  for (const auto& listener : touch.claimants) {
    auto* touchListener = static_cast<EventListenerTouchOneByOne*>(listener.get());
    touchListener->setClaimedTouchCount(touchListener->getClaimedTouchCount() + change);
  }
}

void EventDispatcher::dispatchTouchBegan(int id, const Vec2& location, const Vec2& view) {
  if (findTouch(id)) dispatchTouchCancelled(id, location, view);  // a finger cannot begin twice
  RefPtr<Touch> touch = freshTouch(id, location);
  touch->setLocationInView(view);
  std::vector<RefPtr<EventListener>> claimants = takeList();
  EventTouch event(EventTouch::EventCode::BEGAN);
  ++dispatchDepth_;
  std::vector<RefPtr<EventListener>> listeners = takeList();
  orderedListeners(EventListener::Type::TOUCH_ONE_BY_ONE, listeners);
  for (auto& listener : listeners) {
    auto* touchListener = static_cast<EventListenerTouchOneByOne*>(listener.get());
    if (!canHear(*touchListener) || !touchListener->onTouchBegan) continue;
    // A listener busy with one finger is passed over, and this finger is offered to those behind
    // it.
    if (touchListener->isOneTouchAtATime() && touchListener->getClaimedTouchCount() > 0) continue;
    // Keeps the node alive if the handler removes it from the scene.
    RefPtr<Node> node(touchListener->getAssociatedNode());
    event.setCurrentTarget(node.get());
    // Called through a copy, so the handler may replace or clear onTouchBegan while it runs.
    auto began = touchListener->onTouchBegan;
    if (began(touch.get(), &event)) {
      claimants.push_back(listener);
      // A claimant that swallows hides the finger from everything behind it. One that does not
      // lets the search go on, so a finger can have several claimants.
      if (touchListener->isSwallowTouches()) break;
    }
    if (event.isStopped()) break;
  }
  --dispatchDepth_;
  // An unclaimed finger is not entered in touches_, so its later moves and its end find nothing in
  // deliver and are ignored.
  if (!claimants.empty()) {
    auto entry = touches_.end();
    if (spareEntries_.empty()) {
      entry = touches_.emplace(id, ActiveTouch{}).first;
    } else {
      // A spare map node gets the new id as its key and is put back in, which saves the allocation
      // a fresh entry would need.
      auto node = std::move(spareEntries_.back());
      spareEntries_.pop_back();
      node.key() = id;
      entry = touches_.insert(std::move(node)).position;
    }
    ActiveTouch& active = entry->second;
    active.touch = touch;
    active.claimants = std::move(claimants);
    // Finger ids come round again; this number tells one touch from a later one with the same id.
    active.sequence = nextTouch_++;
    tally(active, +1);
  } else {
    giveBack(std::move(claimants));
    if (touch->getReferenceCount() == 1 && spareTouches_.size() < kSpareTouches) {
      spareTouches_.push_back(std::move(touch));
    }
  }
  // Runs after the claimants are stored, so a listener removed during the loop is cut from them as
  // well.
  compact();
  giveBack(std::move(listeners));
}

// The common path for moved, ended and cancelled. Only the finger's claimants are called, in the
// order they claimed it, and an id nobody claimed is ignored.
void EventDispatcher::deliver(EventTouch::EventCode code, int id, const Vec2& location,
                              const Vec2& view) {
  ActiveTouch* active = findTouch(id);
  if (!active) return;
  // Keeps the touch alive once forget has cleared the entry.
  RefPtr<Touch> touch = active->touch;
  // A copy: handlers may end this finger or others meanwhile.
  std::vector<RefPtr<EventListener>> claimants = takeList();
  claimants.assign(active->claimants.begin(), active->claimants.end());
  const bool last = code != EventTouch::EventCode::MOVED;
  if (last) {
    // The entry goes before any handler runs: one that calls cancelAllTouches does not end this
    // finger twice, and a listener limited to one touch is free again. The tally must come first,
    // because forget gives the claimant list away and leaves active unusable.
    tally(*active, -1);
    forget(id);
  }
  if (location != touch->getLocation() || code == EventTouch::EventCode::MOVED) {
    touch->moveTo(location, view);
  }
  EventTouch event(code);
  ++dispatchDepth_;
  for (auto& listener : claimants) {
    auto* touchListener = static_cast<EventListenerTouchOneByOne*>(listener.get());
    if (!canHear(*touchListener)) continue;
    RefPtr<Node> node(touchListener->getAssociatedNode());
    event.setCurrentTarget(node.get());
    // A copy, so a handler may replace itself on the listener while it runs.
    std::function<void(Touch*, Event*)> handler;
    switch (code) {
      case EventTouch::EventCode::MOVED:
        handler = touchListener->onTouchMoved;
        break;
      case EventTouch::EventCode::ENDED:
        handler = touchListener->onTouchEnded;
        break;
      case EventTouch::EventCode::CANCELLED:
        handler = touchListener->onTouchCancelled;
        break;
      // The three callers never pass this code; beginnings go through dispatchTouchBegan.
      case EventTouch::EventCode::BEGAN:
        break;
    }
    if (handler) handler(touch.get(), &event);
    if (event.isStopped()) break;
  }
  --dispatchDepth_;
  compact();
  giveBack(std::move(claimants));
  // An ended finger's touch is kept for the next one, unless a handler still holds it.
  if (last && touch->getReferenceCount() == 1 && spareTouches_.size() < kSpareTouches) {
    spareTouches_.push_back(std::move(touch));
  }
}

// Takes a spare touch that nobody else refers to and sets it up again, or creates one when no
// spare is fit.
RefPtr<Touch> EventDispatcher::freshTouch(int id, const Vec2& location) {
  while (!spareTouches_.empty()) {
    RefPtr<Touch> touch = std::move(spareTouches_.back());
    spareTouches_.pop_back();
    if (touch->getReferenceCount() != 1) continue;  // held elsewhere since: left to its holder
    touch->init(id, location);
    return touch;
  }
  return RefPtr<Touch>(Touch::create(id, location));
}

void EventDispatcher::forget(int id) {
  auto entry = touches_.find(id);
  if (entry == touches_.end()) return;
  // The list and the touch leave the entry first, so a spare entry keeps no listener or touch
  // alive.
  giveBack(std::move(entry->second.claimants));
  entry->second.touch.reset();
  if (spareEntries_.size() < kSpareTouches) {
    // extract unlinks the map node without freeing it, ready for dispatchTouchBegan to use under
    // another id.
    spareEntries_.push_back(touches_.extract(entry));
  } else {
    touches_.erase(entry);
  }
}

void EventDispatcher::dispatchTouchMoved(int id, const Vec2& location, const Vec2& view) {
  deliver(EventTouch::EventCode::MOVED, id, location, view);
}

void EventDispatcher::dispatchTouchEnded(int id, const Vec2& location, const Vec2& view) {
  deliver(EventTouch::EventCode::ENDED, id, location, view);
}

void EventDispatcher::dispatchTouchCancelled(int id, const Vec2& location, const Vec2& view) {
  deliver(EventTouch::EventCode::CANCELLED, id, location, view);
}

void EventDispatcher::cancelAllTouches() {
  // Oldest finger first; a handler may end other fingers meanwhile.
  std::vector<std::pair<unsigned long, int>> order;
  // The walk uses a snapshot of sequence and id, because each delivery removes an entry from
  // touches_. Pairs sort by sequence first, which puts the oldest touch in front.
  order.reserve(touches_.size());
  for (const auto& [id, t] : touches_) order.emplace_back(t.sequence, id);
  std::sort(order.begin(), order.end());
  for (const auto& [sequence, id] : order) {
    ActiveTouch* active = findTouch(id);
    // If a handler ended finger 3 and a new finger 3 went down meanwhile, the id is found but the
    // sequence differs, and the new touch is left alone.
    if (!active || active->sequence != sequence) continue;
    RefPtr<Touch> touch = active->touch;
    deliver(EventTouch::EventCode::CANCELLED, id, touch->getLocation(), touch->getLocationInView());
  }
}

// Nothing is claimed here: a press and its release each go to whoever can hear at that moment,
// front-most first, until a handler stops the event. A listener may therefore get a release
// without having had the press.
void EventDispatcher::dispatchKey(EventKeyboard::KeyCode code, bool pressed) {
  EventKeyboard event(code, pressed);
  ++dispatchDepth_;
  std::vector<RefPtr<EventListener>> listeners = takeList();
  orderedListeners(EventListener::Type::KEYBOARD, listeners);
  for (auto& listener : listeners) {
    auto* keyListener = static_cast<EventListenerKeyboard*>(listener.get());
    if (!canHear(*keyListener)) continue;
    auto handler = pressed ? keyListener->onKeyPressed : keyListener->onKeyReleased;
    if (!handler) continue;
    RefPtr<Node> node(keyListener->getAssociatedNode());
    event.setCurrentTarget(node.get());
    handler(code, &event);
    if (event.isStopped()) break;
  }
  --dispatchDepth_;
  compact();
  giveBack(std::move(listeners));
}

void EventDispatcher::dispatchAcceleration(const Acceleration& acceleration) {
  EventAcceleration event(acceleration);
  ++dispatchDepth_;
  std::vector<RefPtr<EventListener>> listeners = takeList();
  orderedListeners(EventListener::Type::ACCELERATION, listeners);
  for (auto& listener : listeners) {
    auto* accListener = static_cast<EventListenerAcceleration*>(listener.get());
    if (!canHear(*accListener) || !accListener->onAccelerationEvent) continue;
    RefPtr<Node> node(accListener->getAssociatedNode());
    event.setCurrentTarget(node.get());
    // Copied for the same reason as the other handlers: it may be reassigned from inside the call.
    auto handler = accListener->onAccelerationEvent;
    handler(event.getAcceleration(), &event);
    if (event.isStopped()) break;
  }
  --dispatchDepth_;
  compact();
  giveBack(std::move(listeners));
}

// Drops the listeners marked as removed. In nested dispatches the inner calls return at once, and
// the outermost does the work when it finishes.
void EventDispatcher::compact() {
  if (dispatchDepth_ > 0 || !removed_) return;
  // Cleared before the work, so a removal set off by the releases at the end marks the list anew
  // and is not lost.
  removed_ = false;
  // Released only once the lists are consistent: a listener's handlers may own nodes whose
  // destructors call back in here.
  std::vector<RefPtr<EventListener>> dropped;
  auto registered = [](const RefPtr<EventListener>& l) { return l->isRegistered(); };
  // A partition rather than remove_if, because the removed entries must stay whole to be moved
  // into dropped. The stable form keeps the remaining listeners in the order they were added.
  auto split = std::stable_partition(listeners_.begin(), listeners_.end(), registered);
  std::move(split, listeners_.end(), std::back_inserter(dropped));
  listeners_.erase(split, listeners_.end());
  // A removed listener must not hear the rest of a finger it had claimed. An entry left without
  // claimants stays until its finger ends.
  for (auto& [id, t] : touches_) {
    auto keep = std::stable_partition(t.claimants.begin(), t.claimants.end(), registered);
    std::move(keep, t.claimants.end(), std::back_inserter(dropped));
    t.claimants.erase(keep, t.claimants.end());
  }
}

}  // namespace stagekit
