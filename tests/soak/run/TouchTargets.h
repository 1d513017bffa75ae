// What a finger can reach on the running screen, read from the scene graph: every menu item
// that its menu would take (visible with its ancestors, enabled, with a box) and every visible
// sprite under a node that listens for touches (the screens' own tap areas are pictures).
// Points are the centres of the boxes in design coordinates, kept when they lie on the screen.
#pragma once

#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "stagekit/Geometry.h"

namespace stagekit {
class EventDispatcher;
class Node;
}  // namespace stagekit

namespace soak {

struct TouchTarget {
  stagekit::Vec2 point;
  // The item or sprite, valid until the scene next steps (an event is drawn before it plays).
  stagekit::Node* node = nullptr;
  bool isMenuItem = false;
};

// Fills `found` (emptied first; its storage is reused from event to event).
void findTouchTargets(stagekit::Node* scene, const stagekit::EventDispatcher& dispatcher,
                      const stagekit::Size& screen, std::vector<TouchTarget>& found);

// Kind and picture of a target, for the event trail ("item play_btn.png", "sprite sign.png").
// Made only for the target an event aims at, not for every target of every screen.
std::string describe(const TouchTarget& target);

// Adds the classes of the layers on the running screen (the screen and its popups) to `seen`,
// for the coverage summary; their names are made once, at the end (layerName).
void addLayerTypes(stagekit::Node* scene, std::set<std::type_index>& seen);
// The class name of a type addLayerTypes found ("HelloWorld", "MiniGame_LevelScreen").
std::string layerName(std::type_index type);

}  // namespace soak
