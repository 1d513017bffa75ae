/*
 * Puts its own random source, date and host bridge in the process-wide slots, then drives a
 * Director frame by frame. The window, picture source and renderer in use are held here as well as
 * in the director, so restart() can hand them to a new one. Input helpers turn design points into
 * view points, queue the event and step, so the event has had its frame when the call returns. The
 * searches walk the tree under a given root or the running scene.
 */
#include "support/Harness.h"

#include <cmath>

#include "stagekit/Node.h"
#include "stagekit/Scene.h"

namespace stagekit::test {

Harness::Harness()
    : previousRandom_(Random::getInstance()),
      previousDate_(LocalDate::getInstance()),
      previousBridge_(HostBridge::getInstance()),
      textureSource_(&textures_),
      activeRenderer_(&renderer_) {
  // The former instances were read in the initialiser list, before these calls replace them.
  Random::setInstance(&random_);
  LocalDate::setInstance(&date_);
  HostBridge::setInstance(&bridge_);
  restart();
}

Harness::~Harness() {
  // Cleanups run while the director and the installed services are still in place. The director
  // goes next, so scenes ending with it still meet the harness's services, and only then do the
  // former ones return.
  for (auto it = cleanups_.rbegin(); it != cleanups_.rend(); ++it) (*it)();
  director_.reset();
  HostBridge::setInstance(previousBridge_);
  Random::setInstance(previousRandom_);
  LocalDate::setInstance(previousDate_);
}

void Harness::restart() {
  // Ends the old director before the new one is constructed; the assignment below alone would have
  // both alive at once. Elapsed seconds and cleanups carry over.
  director_.reset();
  director_ = std::make_unique<Director>();
  director_->setFrameSize(window_.width, window_.height);
  director_->setDesignResolutionSize(window_.width, window_.height, ResolutionPolicy::EXACT_FIT);
  director_->setTextureSource(textureSource_);
  director_->setRenderer(activeRenderer_);
}

void Harness::setWindow(Size size) {
  window_ = size;
  director_->setFrameSize(size.width, size.height);
  director_->setDesignResolutionSize(size.width, size.height, ResolutionPolicy::EXACT_FIT);
}

void Harness::setTextureSource(TextureSource* source) {
  textureSource_ = source ? source : &textures_;
  director_->setTextureSource(textureSource_);
}

void Harness::setRenderer(Renderer* renderer) {
  activeRenderer_ = renderer ? renderer : &renderer_;
  director_->setRenderer(activeRenderer_);
}

Scene* Harness::runScene(Node* root) {
  if (!root) return nullptr;
  Scene* scene = dynamic_cast<Scene*>(root);
  if (!scene) {
    scene = Scene::create();
    scene->addChild(root);
  }
  // Only the replace path steps, so a second scene adds one frame to elapsed() and the first adds
  // none.
  if (!director_->getRunningScene()) {
    director_->runWithScene(scene);
  } else {
    director_->replaceScene(scene);
    step();
  }
  return scene;
}

Scene* Harness::runningScene() const {
  return director_->getRunningScene();
}

void Harness::step(float dt) {
  director_->step(dt);
  // Added after the step, so code running inside a frame reads the time at which that frame began.
  seconds_ += dt;
}

void Harness::advanceFrames(int frames) {
  for (int i = 0; i < frames; ++i) step();
}

void Harness::advanceSeconds(float seconds) {
  advanceFrames(framesFor(seconds));
}

Vec2 Harness::toView(float x, float y) const {
  return director_->convertToUI(Vec2(x, y));
}

void Harness::touchDown(float x, float y, int id) {
  director_->queueTouchBegan(id, toView(x, y));
  step();
}

void Harness::touchMove(float x, float y, int id) {
  director_->queueTouchMoved(id, toView(x, y));
  step();
}

void Harness::touchUp(float x, float y, int id) {
  director_->queueTouchEnded(id, toView(x, y));
  step();
}

void Harness::touchCancel(float x, float y, int id) {
  director_->queueTouchCancelled(id, toView(x, y));
  step();
}

void Harness::tap(float x, float y, int id) {
  touchDown(x, y, id);
  touchUp(x, y, id);
}

void Harness::drag(const std::vector<Vec2>& points, float seconds, int id) {
  if (points.empty()) return;
  touchDown(points.front().x, points.front().y, id);
  const int moves = static_cast<int>(points.size()) - 1;
  // At least one frame per move, even when the span is shorter: four points over 0 s still take
  // three move frames.
  const int frames = std::max(moves, framesFor(seconds));
  // Spread the moves evenly over the frames; each move is heard in its own frame.
  int done = 0;
  for (int f = 1; f <= frames && moves > 0; ++f) {
    // Three moves over six frames give due = 0, 1, 1, 2, 2, 3, so the moves fall in frames 2, 4
    // and 6. As frames is at least moves, due rises by at most one a frame and no point is
    // skipped.
    const int due = static_cast<int>(static_cast<long>(f) * moves / frames);
    if (due > done) {
      done = due;
      touchMove(points[static_cast<std::size_t>(done)].x, points[static_cast<std::size_t>(done)].y,
                id);
    } else {
      step();
    }
  }
  touchUp(points.back().x, points.back().y, id);
}

void Harness::pressBack() {
  releaseKey(6);
}

void Harness::releaseKey(int keyCode) {
  director_->queueKeyReleased(keyCode);
  step();
}

void Harness::tilt(double x, double y, double z) {
  director_->queueAcceleration(x, y, z, seconds_);
  step();
}

namespace {
// Tests each node before its descendants; the starting node itself is not tested. With firstOnly,
// the check at the top of the loop stops the remaining siblings once a deeper call has found a
// match.
template <class Match>
void walk(Node* node, const Match& match, std::vector<Node*>& out, bool firstOnly) {
  for (Node* child : node->getChildren()) {
    if (firstOnly && !out.empty()) return;
    if (match(child)) out.push_back(child);
    if (firstOnly && !out.empty()) return;
    walk(child, match, out, firstOnly);
  }
}
}  // namespace

Node* Harness::findByTag(int tag, Node* root) const {
  Node* start = root ? root : runningScene();
  if (!start) return nullptr;
  std::vector<Node*> out;
  walk(
      start, [tag](Node* n) { return n->getTag() == tag; }, out, true);
  return out.empty() ? nullptr : out.front();
}

Node* Harness::findByName(const std::string& name, Node* root) const {
  Node* start = root ? root : runningScene();
  if (!start) return nullptr;
  std::vector<Node*> out;
  walk(
      start, [&name](Node* n) { return n->getName() == name; }, out, true);
  return out.empty() ? nullptr : out.front();
}

std::vector<Node*> Harness::findAllByTag(int tag, Node* root) const {
  std::vector<Node*> out;
  Node* start = root ? root : runningScene();
  // With no root and no running scene the result is an empty list.
  if (start)
    walk(
        start, [tag](Node* n) { return n->getTag() == tag; }, out, false);
  return out;
}

}  // namespace stagekit::test
