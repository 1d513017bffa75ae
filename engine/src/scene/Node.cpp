/*
 * Keeps the scene tree: each node places itself relative to its parent, owns its children through
 * reference counts and passes entering, leaving and drawing down to them. Children live in two
 * lists, one in the order they were added and one sorted for drawing, which is rebuilt on demand
 * once a dirty flag is set. Actions, timers and event listeners are not stored here; calls for
 * them go to the managers of the Director with this node as the target. Entering follows linking
 * to a running parent, and on removal exit and clean-up come before the link is cut.
 */
#include "stagekit/Node.h"

#include <algorithm>
#include <cmath>

#include "stagekit/ActionManager.h"
#include "stagekit/Director.h"
#include "stagekit/EventDispatcher.h"
#include "stagekit/Log.h"
#include "stagekit/Scene.h"
#include "stagekit/Touch.h"

namespace stagekit {

namespace {
// Arrival stamps order siblings of equal z; one counter for every node keeps them unique.
unsigned nextArrival() {
  // Also drawn on by reorderChild, so a moved child sorts after the siblings already at its z.
  static unsigned counter = 0;
  return ++counter;
}

// The place of `child` in a list, searched from the end: removals mostly take the newest
// children (clearing a node takes them from the back), so this stays short on long lists.
std::vector<Node*>::iterator findFromBack(std::vector<Node*>& list, const Node* child) {
  auto it = std::find(list.rbegin(), list.rend(), child);
  // The base of a reverse iterator is one past its element. In {A, B, C}, finding B gives a base
  // at C, and one step back is B.
  return it == list.rend() ? list.end() : std::prev(it.base());
}
}  // namespace

Node::Node() = default;

Node::~Node() {
  // Whatever still refers to this node by pointer lets go of it.
  if (Director* director = Director::getInstance()) {
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getActionManager()->removeAllActionsFromTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
  }
  for (Node* child : children_) {
    // A child that someone else still holds outlives this node, so its parent pointer is cleared
    // before the release.
    child->parent_ = nullptr;
    child->release();
  }
}

Node* Node::create() {
  return createAutoreleased<Node>();
}

bool Node::init() {
  return true;
}

Scheduler* Node::getScheduler() {
  Director* d = Director::getInstance();
  // Null when there is no Director, which is why the calls below test the manager before using it.
  return d ? d->getScheduler() : nullptr;
}

ActionManager* Node::getActionManager() {
  Director* d = Director::getInstance();
  return d ? d->getActionManager() : nullptr;
}

EventDispatcher* Node::getEventDispatcher() {
  Director* d = Director::getInstance();
  return d ? d->getEventDispatcher() : nullptr;
}

// --- Transform ---------------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
  position_ = position;
}

void Node::setAnchorPoint(const Vec2& anchor) {
  anchor_ = anchor;
}

Vec2 Node::getAnchorPointInPoints() const {
  // The anchor is a fraction of the content size: (0.5, 0.5) of 200 x 100 is the point (100, 50).
  return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

void Node::setContentSize(const Size& size) {
  contentSize_ = size;
}

void Node::setScale(float scale) {
  setScaleX(scale);
  setScaleY(scale);
}

void Node::setScale(float scaleX, float scaleY) {
  setScaleX(scaleX);
  setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) {
  scaleX_ = scaleX;
}
void Node::setScaleY(float scaleY) {
  scaleY_ = scaleY;
}
void Node::setRotation(float degrees) {
  rotation_ = degrees;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
  ignoreAnchorForPosition_ = ignore;
}

AffineTransform Node::getNodeToParentTransform() const {
  // Clockwise rotation by r, scale (sx, sy), about the anchor; then put the anchor (or, for
  // nodes that ignore it, the lower-left corner) at the position.
  const float radians = degreesToRadians(rotation_);
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  AffineTransform t;
  // Points map as x' = a*x + c*y + tx and y' = b*x + d*y + ty. At 90 degrees and scale 1, a = 0, b
  // = -1, c = 1 and d = 0, so (1, 0) goes to (0, -1): clockwise with y pointing up.
  t.a = scaleX_ * c;
  t.b = -scaleX_ * s;
  t.c = scaleY_ * s;
  t.d = scaleY_ * c;
  const Vec2 ap = getAnchorPointInPoints();
  Vec2 origin = position_;
  if (ignoreAnchorForPosition_) origin += ap;
  // Subtracts where rotation and scale alone would take the anchor, so the anchor lands on origin.
  // For size 100 x 50, anchor (0.5, 0.5), position (200, 100) and scale 2, tx = 200 - 100 = 100
  // and ty = 100 - 50 = 50. With the anchor ignored, origin is (250, 125) and the offset becomes
  // (150, 75): scaling is still about the anchor.
  t.tx = origin.x - (t.a * ap.x + t.c * ap.y);
  t.ty = origin.y - (t.b * ap.x + t.d * ap.y);
  return t;
}

AffineTransform Node::getParentToNodeTransform() const {
  return getNodeToParentTransform().invert();
}

AffineTransform Node::getNodeToWorldTransform() const {
  AffineTransform t = getNodeToParentTransform();
  // The nearest parent comes first, since each step takes the result one level further out.
  // Nothing is cached, so the cost grows with the depth of the node.
  for (const Node* p = parent_; p; p = p->parent_) t = t.concat(p->getNodeToParentTransform());
  return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
  return getNodeToWorldTransform().invert();
}

Rect Node::getBoundingBox() const {
  // In the parent's coordinates, and from this node's own content size only; children that reach
  // outside it do not widen the box.
  return getNodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
  return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
  return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
  // Measured from the anchor instead of the lower-left corner: with the anchor at (100, 50), the
  // node point (30, 10) becomes (-70, -40).
  return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
  return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
  return touch ? convertToNodeSpace(touch->getLocation()) : Vec2::ZERO;
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
  return touch ? convertToNodeSpaceAR(touch->getLocation()) : Vec2::ZERO;
}

// --- Children ----------------------------------------------------------------------------------

void Node::addChild(Node* child) {
  // The null test is needed here because the z is read before insertChild can report a null child.
  addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
  insertChild(child, localZOrder);
}

// A child that already has a parent is refused by insertChild, so its tag is left as it was.
void Node::addChild(Node* child, int localZOrder, int tag) {
  // The tag is set before entering, so onEnter code already sees it.
  if (child && !child->parent_) child->tag_ = tag;
  insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
  if (child && !child->parent_) child->name_ = name;
  insertChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
  if (!child) {
    SK_LOGE("Node", "addChild: the child is null");
    return;
  }
  if (child->parent_ || child == this) {
    SK_LOGE("Node", "addChild: the child already has a parent");
    return;
  }
  // The reference held by children_; removeChild or the destructor gives it back.
  child->retain();
  children_.push_back(child);
  child->parent_ = this;
  child->localZOrder_ = localZOrder;
  child->orderOfArrival_ = nextArrival();
  drawOrderDirty_ = true;
  // Comes last, so that code run on entering finds the child fully linked, with its parent, z and
  // stamp set.
  if (running_) child->onEnter();
}

Node* Node::getChildByTag(int tag) const {
  // Direct children only, in the order they were added; the first match wins when several share a
  // tag.
  for (Node* child : children_) {
    if (child->tag_ == tag) return child;
  }
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  for (Node* child : children_) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
  auto it = findFromBack(children_, child);
  if (it == children_.end()) return;
  // Hold the child until it is out of every list: exit and clean-up may run game code.
  RefPtr<Node> keep(child);
  // Exit and clean-up run while the child is still linked, so they can still reach its parent.
  if (child->running_) child->onExit();
  if (cleanup) child->cleanup();
  it = findFromBack(children_, child);  // the list may have changed
  // A callback may have removed the child already; stopping here keeps its reference from being
  // released twice.
  if (it == children_.end()) return;
  children_.erase(it);
  auto drawIt = findFromBack(drawOrder_, child);
  // A child added since the last sort is not in this list yet. Erasing keeps the others in order,
  // so no new sort is needed.
  if (drawIt != drawOrder_.end()) drawOrder_.erase(drawIt);
  child->parent_ = nullptr;
  child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) {
    removeChild(child, cleanup);
  } else {
    SK_LOGW("Node", "removeChildByTag: no child with tag %d", tag);
  }
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
  if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
  while (!children_.empty()) removeChild(children_.back(), cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
  // The parent may have held the last reference, so this node may be gone when the call returns.
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int localZOrder) {
  if (!child || child->parent_ != this) return;
  child->localZOrder_ = localZOrder;
  // The new stamp moves the child even when z stays the same: with A (stamp 1) and B (stamp 2)
  // both at 0, reordering A to 0 draws it after B.
  child->orderOfArrival_ = nextArrival();
  drawOrderDirty_ = true;
}

void Node::setLocalZOrder(int z) {
  if (parent_) {
    // Goes through the parent because its draw order has to be marked for sorting.
    parent_->reorderChild(this, z);
  } else {
    localZOrder_ = z;
  }
}

void Node::sortAllChildren() {
  if (!drawOrderDirty_ && drawOrder_.size() == children_.size()) return;
  // As much room as the children have, so the draw order grows only when the children did.
  drawOrder_.reserve(children_.capacity());
  // children_ itself stays in the order of adding; only this copy is sorted.
  drawOrder_ = children_;
  // Arrival numbers are unique, so this order is total and an in-place sort gives what a stable
  // one would, without the stable sort's scratch buffer (an allocation whenever a child comes).
  std::sort(drawOrder_.begin(), drawOrder_.end(), [](const Node* a, const Node* b) {
    if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
    return a->orderOfArrival_ < b->orderOfArrival_;
  });
  drawOrderDirty_ = false;
}

const std::vector<Node*>& Node::getChildrenInDrawOrder() {
  sortAllChildren();
  // Refers to the member itself, so its contents change with later sorts and removals.
  return drawOrder_;
}

Scene* Node::getScene() const {
  const Node* top = this;
  while (top->parent_) top = top->parent_;
  // Null when the topmost node is not a Scene, as in a tree not yet put into one.
  return dynamic_cast<Scene*>(const_cast<Node*>(top));
}

// --- Actions -----------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
  ActionManager* manager = getActionManager();
  if (!action) {
    SK_LOGE("Node", "runAction: the action is null");
    return nullptr;
  }
  if (!manager) {
    SK_LOGE("Node", "runAction: no director is running");
    // The action is handed back without having been started.
    return action;
  }
  manager->addAction(action, this);
  return action;
}

void Node::stopAllActions() {
  if (ActionManager* m = getActionManager()) m->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
  // The manager gets only the action, not this node, unlike the calls by tag.
  if (ActionManager* m = getActionManager()) m->removeAction(action);
}

void Node::stopActionByTag(int tag) {
  if (ActionManager* m = getActionManager()) m->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
  if (ActionManager* m = getActionManager()) m->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
  ActionManager* m = getActionManager();
  return m ? m->getActionByTag(tag, this) : nullptr;
}

std::size_t Node::getNumberOfRunningActions() const {
  ActionManager* m = getActionManager();
  return m ? m->getNumberOfRunningActionsInTarget(this) : 0;
}

// --- Timers ------------------------------------------------------------------------------------

void Node::scheduleUpdate() {
  if (Scheduler* s = getScheduler()) s->scheduleUpdate(this);
}

void Node::unscheduleUpdate() {
  if (Scheduler* s = getScheduler()) s->unscheduleUpdate(this);
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay) {
  if (Scheduler* s = getScheduler()) s->schedule(selector, this, interval, repeat, delay);
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) {
  schedule(selector, 0.0f, 0, delay);
}

void Node::unschedule(SEL_SCHEDULE selector) {
  if (Scheduler* s = getScheduler()) s->unschedule(selector, this);
}

bool Node::isScheduled(SEL_SCHEDULE selector) const {
  Scheduler* s = getScheduler();
  return s && s->isScheduled(selector, this);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned repeat,
                    float delay, const std::string& key) {
  // Function objects cannot be compared, so the key is what unschedule and isScheduled find the
  // callback by.
  if (Scheduler* s = getScheduler()) s->schedule(callback, this, interval, repeat, delay, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay,
                        const std::string& key) {
  schedule(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
  if (Scheduler* s = getScheduler()) s->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
  Scheduler* s = getScheduler();
  return s && s->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
  if (Scheduler* s = getScheduler()) s->unscheduleAllForTarget(this);
}

// --- Pause and life ----------------------------------------------------------------------------

void Node::pause() {
  // Concerns this node alone; its children keep running.
  paused_ = true;
  if (Scheduler* s = getScheduler()) s->pauseTarget(this);
  if (ActionManager* m = getActionManager()) m->pauseTarget(this);
  if (EventDispatcher* e = getEventDispatcher()) e->pauseEventListenersForTarget(this);
}

void Node::resume() {
  paused_ = false;
  if (Scheduler* s = getScheduler()) s->resumeTarget(this);
  if (ActionManager* m = getActionManager()) m->resumeTarget(this);
  if (EventDispatcher* e = getEventDispatcher()) e->resumeEventListenersForTarget(this);
}

template <class F>
void Node::forEachChild(F&& f) {
  // Index walk with a held reference: a callback may add or remove children.
  for (std::size_t i = 0; i < children_.size(); ++i) {
    RefPtr<Node> child(children_[i]);
    f(child.get());
  }
}

void Node::onEnter() {
  // Set before the walk, so a child added during it is entered at once by insertChild; the test
  // below then keeps it from entering twice.
  running_ = true;
  forEachChild([](Node* child) {
    if (!child->running_) child->onEnter();
  });
}

void Node::onExit() {
  // Cleared first, so a child added while leaving is not entered.
  running_ = false;
  forEachChild([](Node* child) {
    if (child->running_) child->onExit();
  });
}

void Node::cleanup() {
  // Stops actions and timers through the whole subtree; event listeners stay until the destructor
  // removes them.
  stopAllActions();
  unscheduleAllCallbacks();
  forEachChild([](Node* child) { child->cleanup(); });
}

// --- Drawing -----------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
  // Hides the whole subtree, since the children are visited only from here.
  if (!visible_) return;
  const AffineTransform toWorld = getNodeToParentTransform().concat(parentToWorld);
  sortAllChildren();
  std::size_t i = 0;
  // Children below 0 are drawn behind this node and the rest in front: with z of -1, 0 and 2 the
  // order is -1, the node itself, 0, 2. Both loops share one index, so the second goes on where
  // the first stopped.
  for (; i < drawOrder_.size() && drawOrder_[i]->localZOrder_ < 0; ++i) {
    drawOrder_[i]->visit(renderer, toWorld);
  }
  draw(renderer, toWorld);
  for (; i < drawOrder_.size(); ++i) drawOrder_[i]->visit(renderer, toWorld);
}

void Node::visit() {
  Director* director = Director::getInstance();
  Renderer* renderer = director ? director->getRenderer() : nullptr;
  // Starts from the identity, so the transforms of this node's parents are not applied. This suits
  // drawing a node into a RenderTexture between begin and end.
  if (renderer) visit(*renderer, AffineTransform::IDENTITY);
}

}  // namespace stagekit
