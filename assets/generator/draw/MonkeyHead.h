// A small round head of the pack's monkey, for cards and buttons that show him in a scene.
#pragma once

#include "../Canvas.h"

namespace assetgen {

// The head of radius r centred at (cx, cy), ears included; `open` gives a cheering mouth.
void monkeyHead(Canvas& c, double cx, double cy, double r, bool open);

}  // namespace assetgen
