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
  listener->setPaused(false);
  listener->setRegistrationOrder(nextOrder_++);
  listeners_.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  if (!listener || !listener->isRegistered()) return;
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

std::size_t EventDispatcher::getListenerCount() const {
  return static_cast<std::size_t>(
      std::count_if(listeners_.begin(), listeners_.end(),
                    [](const RefPtr<EventListener>& l) { return l->isRegistered(); }));
}

bool EventDispatcher::hasListenerForTarget(const Node* node, EventListener::Type type) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const RefPtr<EventListener>& l) {
    return l->isRegistered() && l->isEnabled() && l->getType() == type &&
           l->getAssociatedNode() == node;
  });
}

bool EventDispatcher::canHear(const EventListener& listener) const {
  Node* node = listener.getAssociatedNode();
  return listener.isRegistered() && listener.isEnabled() && !listener.isPaused() && node &&
         node->isRunning();
}

void EventDispatcher::collectDrawOrder(Node* node) {
  // Drawing order: negative z children, the node, then the rest.
  const std::vector<Node*>& children = node->getChildrenInDrawOrder();
  std::size_t i = 0;
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
    collectDrawOrder(children[i]);
  }
  drawRank_[node] = drawCount_++;
  for (; i < children.size(); ++i) collectDrawOrder(children[i]);
}

std::vector<RefPtr<EventListener>> EventDispatcher::orderedListeners(EventListener::Type type) {
  std::vector<RefPtr<EventListener>> result;
  Director* director = Director::getInstance();
  Scene* scene = director ? director->getRunningScene() : nullptr;
  if (!scene) return result;
  drawRank_.clear();
  drawCount_ = 0;
  collectDrawOrder(scene);
  struct Ranked {
    EventListener* listener;
    std::size_t rank;
  };
  std::vector<Ranked> ranked;
  for (auto& listener : listeners_) {
    if (listener->getType() != type || !canHear(*listener)) continue;
    auto it = drawRank_.find(listener->getAssociatedNode());
    if (it == drawRank_.end()) continue;  // not in the running scene
    ranked.push_back({listener.get(), it->second});
  }
  // Front-most (drawn last) first; one node's listeners in the order they were added.
  std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    if (a.rank != b.rank) return a.rank > b.rank;
    return a.listener->getRegistrationOrder() < b.listener->getRegistrationOrder();
  });
  result.reserve(ranked.size());
  for (const Ranked& r : ranked) result.emplace_back(r.listener);
  return result;
}

EventDispatcher::ActiveTouch* EventDispatcher::findTouch(int id) {
  auto it = touches_.find(id);
  return it == touches_.end() ? nullptr : &it->second;
}

void EventDispatcher::tally(const ActiveTouch& touch, int change) {
  for (const auto& listener : touch.claimants) {
    auto* touchListener = static_cast<EventListenerTouchOneByOne*>(listener.get());
    touchListener->setClaimedTouchCount(touchListener->getClaimedTouchCount() + change);
  }
}

void EventDispatcher::dispatchTouchBegan(int id, const Vec2& location, const Vec2& view) {
  if (findTouch(id)) dispatchTouchCancelled(id, location, view);  // a finger cannot begin twice
  RefPtr<Touch> touch(Touch::create(id, location));
  touch->setLocationInView(view);
  std::vector<RefPtr<EventListener>> claimants;
  EventTouch event(EventTouch::EventCode::BEGAN);
  ++dispatchDepth_;
  for (auto& listener : orderedListeners(EventListener::Type::TOUCH_ONE_BY_ONE)) {
    auto* touchListener = static_cast<EventListenerTouchOneByOne*>(listener.get());
    if (!canHear(*touchListener) || !touchListener->onTouchBegan) continue;
    if (touchListener->isOneTouchAtATime() && touchListener->getClaimedTouchCount() > 0) continue;
    RefPtr<Node> node(touchListener->getAssociatedNode());
    event.setCurrentTarget(node.get());
    auto began = touchListener->onTouchBegan;
    if (began(touch.get(), &event)) {
      claimants.push_back(listener);
      if (touchListener->isSwallowTouches()) break;
    }
    if (event.isStopped()) break;
  }
  --dispatchDepth_;
  if (!claimants.empty()) {
    ActiveTouch& active = touches_[id] = {touch, std::move(claimants), nextTouch_++};
    tally(active, +1);
  }
  compact();
}

void EventDispatcher::deliver(EventTouch::EventCode code, int id, const Vec2& location,
                              const Vec2& view) {
  ActiveTouch* active = findTouch(id);
  if (!active) return;
  RefPtr<Touch> touch = active->touch;
  std::vector<RefPtr<EventListener>> claimants = active->claimants;
  const bool last = code != EventTouch::EventCode::MOVED;
  if (last) {
    tally(*active, -1);
    touches_.erase(id);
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
      case EventTouch::EventCode::BEGAN:
        break;
    }
    if (handler) handler(touch.get(), &event);
    if (event.isStopped()) break;
  }
  --dispatchDepth_;
  compact();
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
  order.reserve(touches_.size());
  for (const auto& [id, t] : touches_) order.emplace_back(t.sequence, id);
  std::sort(order.begin(), order.end());
  for (const auto& [sequence, id] : order) {
    ActiveTouch* active = findTouch(id);
    if (!active || active->sequence != sequence) continue;
    RefPtr<Touch> touch = active->touch;
    deliver(EventTouch::EventCode::CANCELLED, id, touch->getLocation(), touch->getLocationInView());
  }
}

void EventDispatcher::dispatchKey(EventKeyboard::KeyCode code, bool pressed) {
  EventKeyboard event(code, pressed);
  ++dispatchDepth_;
  for (auto& listener : orderedListeners(EventListener::Type::KEYBOARD)) {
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
}

void EventDispatcher::dispatchAcceleration(const Acceleration& acceleration) {
  EventAcceleration event(acceleration);
  ++dispatchDepth_;
  for (auto& listener : orderedListeners(EventListener::Type::ACCELERATION)) {
    auto* accListener = static_cast<EventListenerAcceleration*>(listener.get());
    if (!canHear(*accListener) || !accListener->onAccelerationEvent) continue;
    RefPtr<Node> node(accListener->getAssociatedNode());
    event.setCurrentTarget(node.get());
    auto handler = accListener->onAccelerationEvent;
    handler(event.getAcceleration(), &event);
    if (event.isStopped()) break;
  }
  --dispatchDepth_;
  compact();
}

void EventDispatcher::compact() {
  if (dispatchDepth_ > 0 || !removed_) return;
  removed_ = false;
  // Released only once the lists are consistent: a listener's handlers may own nodes whose
  // destructors call back in here.
  std::vector<RefPtr<EventListener>> dropped;
  auto registered = [](const RefPtr<EventListener>& l) { return l->isRegistered(); };
  auto split = std::stable_partition(listeners_.begin(), listeners_.end(), registered);
  std::move(split, listeners_.end(), std::back_inserter(dropped));
  listeners_.erase(split, listeners_.end());
  for (auto& [id, t] : touches_) {
    auto keep = std::stable_partition(t.claimants.begin(), t.claimants.end(), registered);
    std::move(keep, t.claimants.end(), std::back_inserter(dropped));
    t.claimants.erase(keep, t.claimants.end());
  }
}

}  // namespace stagekit
