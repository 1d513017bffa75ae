/*
 * Walks the scene graph to find the points worth touching and the names of the layers on show.
 * Both walks stop at an invisible node, which hides everything below it. The touch walk passes two
 * facts down from parent to child: whether a touch listener sits above, and whether the
 * surrounding menu is enabled.
 */
#include "TouchTargets.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "stagekit/EventDispatcher.h"
#include "stagekit/Layer.h"
#include "stagekit/Menu.h"
#include "stagekit/Node.h"
#include "stagekit/Sprite.h"

namespace soak {
namespace {

using stagekit::EventListener;
using stagekit::Node;
using stagekit::Vec2;

// __cxa_demangle returns memory from malloc, hence the free deleter. If it fails, the raw type
// name is used. The 10 is the length of "stagekit::".
std::string className(const Node& node) {
  const char* raw = typeid(node).name();
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(raw, nullptr, nullptr, &status), &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : raw;
  if (name.starts_with("stagekit::")) name.erase(0, 10);
  return name;
}

// An item is named by its normal image. With no image or another kind of node the name is empty.
std::string pictureOf(Node* node) {
  if (auto* sprite = dynamic_cast<stagekit::Sprite*>(node)) return sprite->getPictureName();
  if (auto* item = dynamic_cast<stagekit::MenuItemSprite*>(node)) {
    return pictureOf(item->getNormalImage());
  }
  return {};
}

struct Walk {
  const stagekit::EventDispatcher& dispatcher;
  stagekit::Size screen;
  std::vector<TouchTarget> found;

  void add(Node* node, bool isItem) {
    const stagekit::Size& size = node->getContentSize();
    // A node without an area is skipped.
    if (size.width <= 0 || size.height <= 0) return;
    const Vec2 centre = node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    if (centre.x < 0 || centre.y < 0 || centre.x > screen.width || centre.y > screen.height) return;
    found.push_back({centre, std::string(isItem ? "item " : "sprite ") + pictureOf(node), isItem});
  }

  void visit(Node* node, bool underListener, bool inEnabledMenu) {
    if (!node->isVisible()) return;
    const bool listens = underListener || dispatcher.hasListenerForTarget(
                                              node, EventListener::Type::TOUCH_ONE_BY_ONE);
    auto* menu = dynamic_cast<stagekit::Menu*>(node);
    // The nearest menu decides. The walk starts with false, so an item outside any menu is not
    // reported.
    const bool enabledMenu = menu ? menu->isEnabled() : inEnabledMenu;
    if (auto* item = dynamic_cast<stagekit::MenuItem*>(node)) {
      if (enabledMenu && item->isEnabled()) add(item, true);
      return;  // an item's pictures are the item
    }
    // A listener on a node also covers the sprites beneath it, so a picture inside a listening
    // layer becomes a target.
    if (listens && !menu && dynamic_cast<stagekit::Sprite*>(node)) add(node, false);
    for (Node* child : node->getChildren()) visit(child, listens, enabledMenu);
  }
};

void collectLayers(Node* node, int depth, std::vector<std::string>& names) {
  if (depth > 3 || !node->isVisible()) return;
  // Menus are left out here, and plain layers below, as their names say nothing about which screen
  // is showing.
  if (dynamic_cast<stagekit::Layer*>(node) && !dynamic_cast<stagekit::Menu*>(node)) {
    const std::string name = className(*node);
    if (name != "Layer" && name != "LayerColor") names.push_back(name);
  }
  for (Node* child : node->getChildren()) collectLayers(child, depth + 1, names);
}

}  // namespace

std::vector<TouchTarget> findTouchTargets(Node* scene, const stagekit::EventDispatcher& dispatcher,
                                          const stagekit::Size& screen) {
  Walk walk{dispatcher, screen, {}};
  if (scene) walk.visit(scene, false, false);
  // A member of a local object is not moved out on its own, so without std::move the vector would
  // be copied.
  return std::move(walk.found);
}

std::vector<std::string> layerNames(Node* scene) {
  std::vector<std::string> names;
  if (scene) collectLayers(scene, 0, names);
  return names;
}

}  // namespace soak
