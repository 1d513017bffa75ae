// The scene-graph node: a transform, a look (visibility, opacity, tint), an identity (tag,
// name, z) and children; the owner of its timers, actions and input listeners.
//
// Geometry. Positions are in the parent's space, in design points, y up. The anchor point is a
// fraction of the content size: the point of the node put at its position, and the pivot of its
// rotation and scale. Rotation is in degrees; positive turns clockwise on screen. A node that
// ignores its anchor for position (layers, scenes, menus) puts its lower-left corner at its
// position and still rotates and scales about its anchor.
//
// Drawing order. Children draw by local z, equal z in the order they were added (the later
// above); negative z draws before the node's own content. setLocalZOrder on a live child puts it
// after the others of its new z.
//
// Life. addChild to a running parent enters the child (onEnter); removing it exits it (onExit)
// and, with clean-up, stops its actions and timers (cleanup). A node's timers, actions and
// listeners work only while it is running (in the running scene). Opacity does not cascade.
//
// Safety. Every callback into game code (timers, actions, touch, menu and key handlers) keeps
// its node alive for the call, so a handler may remove or destroy its own node or an ancestor.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "stagekit/Color.h"
#include "stagekit/Geometry.h"
#include "stagekit/Ref.h"
#include "stagekit/Scheduler.h"

namespace stagekit {

class Action;
class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Touch;

class Node : public Ref {
 public:
  // Tag of a node nobody tagged.
  static constexpr int INVALID_TAG = -1;

  // An empty node at (0, 0) with anchor (0, 0) and no size.
  static Node* create();
  virtual bool init();

  // --- Transform ---------------------------------------------------------------------------
  virtual void setPosition(const Vec2& position);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  const Vec2& getPosition() const { return position_; }
  void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
  void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }

  // Anchor as a fraction of the content size ((0.5, 0.5) is the centre).
  virtual void setAnchorPoint(const Vec2& anchor);
  const Vec2& getAnchorPoint() const { return anchor_; }
  // The anchor in points of the content size.
  Vec2 getAnchorPointInPoints() const;

  virtual void setContentSize(const Size& size);
  const Size& getContentSize() const { return contentSize_; }

  // Uniform scale sets both axes; getScale returns the x scale.
  virtual void setScale(float scale);
  void setScale(float scaleX, float scaleY);
  virtual void setScaleX(float scaleX);
  virtual void setScaleY(float scaleY);
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }

  // Degrees; positive turns clockwise on screen.
  virtual void setRotation(float degrees);
  float getRotation() const { return rotation_; }

  // When true the position is the lower-left corner (layers, scenes and menus).
  void setIgnoreAnchorPointForPosition(bool ignore);
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorForPosition_; }

  // --- Look ----------------------------------------------------------------------------------
  virtual void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }
  // 0 (transparent) to 255 (opaque); applies to this node only, never to its children.
  virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
  uint8_t getOpacity() const { return opacity_; }
  // A tint multiplied into the node's colour (white: none); this node only.
  virtual void setColor(const Color3B& color) { color_ = color; }
  const Color3B& getColor() const { return color_; }

  // --- Identity and order --------------------------------------------------------------------
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }
  // Changes the z among the siblings; the node then draws after the others of that z.
  virtual void setLocalZOrder(int z);
  int getLocalZOrder() const { return localZOrder_; }
  // Arrival stamp that orders siblings of equal z (larger draws later).
  unsigned getOrderOfArrival() const { return orderOfArrival_; }

  // --- Children ------------------------------------------------------------------------------
  // Adds a child (z 0, or the given z, tag or name). A child already in a parent is refused with
  // an error in the log. Adding to a running node enters the child at once.
  virtual void addChild(Node* child);
  virtual void addChild(Node* child, int localZOrder);
  virtual void addChild(Node* child, int localZOrder, int tag);
  virtual void addChild(Node* child, int localZOrder, const std::string& name);
  // The first child, in the order children were added, with this tag / name (tags are not
  // unique); null when there is none. Direct children only.
  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;
  template <class T>
  T* getChildByTag(int tag) const {
    return dynamic_cast<T*>(getChildByTag(tag));
  }
  // Children in the order they were added.
  const std::vector<Node*>& getChildren() const { return children_; }
  std::size_t getChildrenCount() const { return children_.size(); }
  Node* getParent() const { return parent_; }

  // Removes a child; with clean-up its actions and timers (and its subtree's) stop for good.
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeChildByName(const std::string& name, bool cleanup = true);
  void removeAllChildren() { removeAllChildrenWithCleanup(true); }
  virtual void removeAllChildrenWithCleanup(bool cleanup);
  void removeFromParent() { removeFromParentAndCleanup(true); }
  virtual void removeFromParentAndCleanup(bool cleanup);
  // Moves a child to a new z (same as child->setLocalZOrder(z)).
  virtual void reorderChild(Node* child, int localZOrder);

  // --- Geometry queries -------------------------------------------------------------------------
  // Maps node points to the parent's space.
  AffineTransform getNodeToParentTransform() const;
  AffineTransform getParentToNodeTransform() const;
  // Maps node points to world (scene) space through every ancestor.
  AffineTransform getNodeToWorldTransform() const;
  AffineTransform getWorldToNodeTransform() const;
  // The axis-aligned box, in the parent's space, of (0, 0, content size) under the node-to-parent
  // transform. A node scaled to 0 has an empty box, which contains and meets nothing.
  Rect getBoundingBox() const;
  // World point to node point, and back; the AR forms measure from the anchor point.
  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
  // A touch's location (design points) in this node's space.
  Vec2 convertTouchToNodeSpace(const Touch* touch) const;
  Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;

  // --- Actions ---------------------------------------------------------------------------------
  // Starts an action on this node (its start values are taken now) and returns it. Several
  // actions on one node update in the order they were started.
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  // Stops the first running action with this tag.
  void stopActionByTag(int tag);
  // Stops every running action with this tag.
  void stopAllActionsByTag(int tag);
  Action* getActionByTag(int tag) const;
  // Top-level actions started on this node and not yet finished (a sequence counts as one).
  std::size_t getNumberOfRunningActions() const;

  // --- Timers (see Scheduler.h for the rules) ---------------------------------------------------
  // Calls update(dt) every frame.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float dt) { (void)dt; }
  // Member operations, keyed by their pointer to member (SK_SCHEDULE_SELECTOR(Class::method)).
  // Every frame:
  void schedule(SEL_SCHEDULE selector) { schedule(selector, 0.0f, SK_REPEAT_FOREVER, 0.0f); }
  // Every `interval` seconds (0: every frame), the first call one period after scheduling:
  void schedule(SEL_SCHEDULE selector, float interval) {
    schedule(selector, interval, SK_REPEAT_FOREVER, 0.0f);
  }
  // First call after `delay` (0: one period), then `repeat` more calls every `interval`:
  void schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay);
  // One call after `delay` seconds (0: on the next timer pass).
  void scheduleOnce(SEL_SCHEDULE selector, float delay);
  void unschedule(SEL_SCHEDULE selector);
  bool isScheduled(SEL_SCHEDULE selector) const;
  // The same with a callable keyed by a name unique within this node.
  void schedule(const std::function<void(float)>& callback, const std::string& key) {
    schedule(callback, 0.0f, SK_REPEAT_FOREVER, 0.0f, key);
  }
  void schedule(const std::function<void(float)>& callback, float interval,
                const std::string& key) {
    schedule(callback, interval, SK_REPEAT_FOREVER, 0.0f, key);
  }
  void schedule(const std::function<void(float)>& callback, float interval, unsigned repeat,
                float delay, const std::string& key);
  void scheduleOnce(const std::function<void(float)>& callback, float delay,
                    const std::string& key);
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;
  // Removes every timer of this node, the per-frame update included.
  void unscheduleAllCallbacks();

  // --- Pause and life ------------------------------------------------------------------------
  // Holds this node's timers, running actions and input listeners (not its children's);
  // resume releases them with the time they had already run. What is started on a paused node
  // that held nothing of that kind runs normally (see Scheduler.h and ActionManager.h).
  virtual void pause();
  virtual void resume();
  // True between pause() and resume().
  bool isPaused() const { return paused_; }
  // True while the node is in the running scene (between onEnter and onExit).
  bool isRunning() const { return running_; }
  // Called when the node (with its subtree) enters or leaves the running scene.
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish() {}
  virtual void onExitTransitionDidStart() {}
  virtual void onExit();
  // Stops the actions and timers of this node and its subtree for good.
  virtual void cleanup();
  // The scene this node hangs in, or null.
  Scene* getScene() const;

  // --- Drawing -------------------------------------------------------------------------------
  // Draws the subtree: children of negative z, then this node's content, then the rest.
  virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
  // Draws the subtree now through the director's renderer, in the node's parent's space: the
  // node's own position, scale and rotation apply, its ancestors' do not (the parent is taken
  // to stand at the origin). This is how nodes are drawn into a render texture between its
  // begin() and end(), whether or not they hang in the scene; nothing without a director.
  void visit();
  // Emits this node's own content in world design coordinates (nothing for a plain node).
  virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    (void)renderer, (void)nodeToWorld;
  }
  // Sorts children by (z, arrival) when an addition or z change left them unsorted.
  void sortAllChildren();
  // Children sorted in drawing order (sorts first when needed).
  const std::vector<Node*>& getChildrenInDrawOrder();

  // --- Engine services -------------------------------------------------------------------------
  // The live director's scheduler, action manager and event dispatcher (null without one).
  static Scheduler* getScheduler();
  static ActionManager* getActionManager();
  static EventDispatcher* getEventDispatcher();

  // An opaque value the game may hang on a node.
  void setUserData(void* data) { userData_ = data; }
  void* getUserData() const { return userData_; }

 public:
  Node();

 protected:
  ~Node() override;

  // Appends a child with its z; shared by the addChild forms.
  void insertChild(Node* child, int localZOrder);
  // Retain-safe walk used by onEnter/onExit/cleanup.
  template <class F>
  void forEachChild(F&& f);

 private:
  Vec2 position_;
  Vec2 anchor_;
  Size contentSize_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  bool ignoreAnchorForPosition_ = false;

  bool visible_ = true;
  uint8_t opacity_ = 255;
  Color3B color_ = Color3B::WHITE;

  int tag_ = INVALID_TAG;
  std::string name_;
  int localZOrder_ = 0;
  unsigned orderOfArrival_ = 0;

  Node* parent_ = nullptr;
  std::vector<Node*> children_;   // retained; in the order added
  std::vector<Node*> drawOrder_;  // same nodes sorted by (z, arrival)
  bool drawOrderDirty_ = false;

  bool running_ = false;
  bool paused_ = false;
  void* userData_ = nullptr;
};

}  // namespace stagekit
