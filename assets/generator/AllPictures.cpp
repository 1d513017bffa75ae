/*
 * Joins the picture tables of the families into one list, in the order the braces name them, so
 * reordering that list reorders the whole manifest.
 */
#include "Picture.h"

namespace assetgen {

std::vector<Picture> allPictures() {
  std::vector<Picture> all;
  for (auto family :
       {monkeyPictures, toolPictures, careCloseUpPictures, foodPictures, clothesPictures,
        buttonPictures, frameButtonPictures, panelPictures, backgroundPictures, miniGamePictures,
        portraitPictures, particleTexturePictures}) {
    std::vector<Picture> part = family();
    for (Picture& p : part) all.push_back(std::move(p));
  }
  return all;
}

}  // namespace assetgen
