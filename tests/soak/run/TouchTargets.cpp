/*
 * Reads the scene graph in two separate walks, one gathering points to touch and one gathering
 * layer classes for the coverage summary. Both skip a hidden node with everything under it. Types
 * are collected as type indexes during the run and turned into readable names on request.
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

std::string className(std::type_index type) {
  const char* raw = type.name();
  int status = 0;
  // The demangler allocates its result with malloc, hence the free deleter; if it fails, the raw
  // name is used.
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(raw, nullptr, nullptr, &status), &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : raw;
  if (name.starts_with("stagekit::")) name.erase(0, 10);
  return name;
}

// A menu item answers with the picture of its normal image; a null or other node gives an empty
// string.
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
  std::vector<TouchTarget>& found;

  void add(Node* node, bool isItem) {
    const stagekit::Size& size = node->getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    const Vec2 centre = node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    // The centre decides: a box centred at x = -5 is dropped even if part of it shows.
    if (centre.x < 0 || centre.y < 0 || centre.x > screen.width || centre.y > screen.height) return;
    found.push_back({centre, node, isItem});
  }

  // Listening, once found, holds for the whole subtree, while the enabled state is replaced at
  // each nested menu.
  void visit(Node* node, bool underListener, bool inEnabledMenu) {
    if (!node->isVisible()) return;
    const bool listens = underListener || dispatcher.hasListenerForTarget(
                                              node, EventListener::Type::TOUCH_ONE_BY_ONE);
    auto* menu = dynamic_cast<stagekit::Menu*>(node);
    const bool enabledMenu = menu ? menu->isEnabled() : inEnabledMenu;
    if (auto* item = dynamic_cast<stagekit::MenuItem*>(node)) {
      if (enabledMenu && item->isEnabled()) add(item, true);
      return;  // an item's pictures are the item
    }
    // A sprite with its own listener counts too, as the flag already includes this node.
    if (listens && !menu && dynamic_cast<stagekit::Sprite*>(node)) add(node, false);
    for (Node* child : node->getChildren()) visit(child, listens, enabledMenu);
  }
};

// Looks at depths 0 to 3. The exact type is compared, so plain layers and colour layers are left
// out while classes derived from them are kept.
void collectLayers(Node* node, int depth, std::set<std::type_index>& seen) {
  if (depth > 3 || !node->isVisible()) return;
  if (dynamic_cast<stagekit::Layer*>(node) && !dynamic_cast<stagekit::Menu*>(node)) {
    const std::type_index type = typeid(*node);
    if (type != typeid(stagekit::Layer) && type != typeid(stagekit::LayerColor)) seen.insert(type);
  }
  for (Node* child : node->getChildren()) collectLayers(child, depth + 1, seen);
}

}  // namespace

void findTouchTargets(Node* scene, const stagekit::EventDispatcher& dispatcher,
                      const stagekit::Size& screen, std::vector<TouchTarget>& found) {
  found.clear();
  Walk walk{dispatcher, screen, found};
  // Starting with no enabled menu means an item outside a menu is not a target. A null scene
  // leaves the list empty.
  if (scene) walk.visit(scene, false, false);
}

std::string describe(const TouchTarget& target) {
  return std::string(target.isMenuItem ? "item " : "sprite ") + pictureOf(target.node);
}

void addLayerTypes(Node* scene, std::set<std::type_index>& seen) {
  if (scene) collectLayers(scene, 0, seen);
}

std::string layerName(std::type_index type) {
  return className(type);
}

}  // namespace soak
