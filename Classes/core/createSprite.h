// The sprite factory: a sprite of a picture, placed, scaled to the window when its parent is
// a layer, and added to the parent.
#pragma once

#include <string>

namespace stagekit {
class Node;
class Sprite;
}  // namespace stagekit

// Makes a sprite of the picture `file` (anchor at its centre) at (x, y), a position the
// caller has already scaled; gives it the per-axis scale (SX, SY) of the window when `parent`
// is a layer (any class derived from the engine's layer), else leaves its scale at 1; adds it
// to `parent` at z 0 and returns it. A missing picture gives the engine's placeholder sprite
// and a log line. Never null; with a null parent the sprite is logged and left unattached.
stagekit::Sprite* createSprite(stagekit::Node* parent, std::string file, float x, float y);
