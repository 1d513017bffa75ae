// What a finger can reach on the running screen, read from the scene graph: every menu item
// that its menu would take (visible with its ancestors, enabled, with a box) and every visible
// sprite under a node that listens for touches (the screens' own tap areas are pictures).
// Points are the centres of the boxes in design coordinates, kept when they lie on the screen.
#pragma once

#include <string>
#include <vector>

#include "stagekit/Geometry.h"

namespace stagekit {
class EventDispatcher;
class Node;
}  // namespace stagekit

namespace soak {

struct TouchTarget {
  stagekit::Vec2 point;
  // Kind and picture, for the event trail ("item play_btn.png", "sprite sign.png").
  std::string what;
  bool isMenuItem = false;
};

std::vector<TouchTarget> findTouchTargets(stagekit::Node* scene,
                                          const stagekit::EventDispatcher& dispatcher,
                                          const stagekit::Size& screen);

// The class names of the layers on the running screen (the screen and its popups), for the
// coverage summary.
std::vector<std::string> layerNames(stagekit::Node* scene);

}  // namespace soak
