// One entry of the picture manifest: a file name, its canvas size, how it is drawn and why
// its size is what it is.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"

namespace assetgen {

using Drawer = std::function<void(Canvas&)>;

struct Picture {
  std::string name;
  int width = 0;
  int height = 0;
  Drawer draw;
  // Why the size matters (hit areas, layouts, families); empty when it is free.
  std::string reason;
};

// The manifest, one table per family (assets/manifest/*.cpp).
std::vector<Picture> monkeyPictures();
std::vector<Picture> toolPictures();
std::vector<Picture> careCloseUpPictures();
std::vector<Picture> frameButtonPictures();
std::vector<Picture> foodPictures();
std::vector<Picture> clothesPictures();
std::vector<Picture> buttonPictures();
std::vector<Picture> panelPictures();
std::vector<Picture> backgroundPictures();
std::vector<Picture> miniGamePictures();
std::vector<Picture> portraitPictures();
std::vector<Picture> particleTexturePictures();

// Every picture of the pack, in a stable order.
std::vector<Picture> allPictures();

}  // namespace assetgen
