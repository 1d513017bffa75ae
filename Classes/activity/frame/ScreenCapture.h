// The picture of the running activity screen without its frame buttons: the file
// "Image_Save.png" in the writable folder, which the share sheet sends and the portrait screen
// paints on.
//
// One recipe for every activity screen; only the nodes hidden during the render differ. The
// owner says which through `captureHideList`, asked at each capture (children of a hidden node
// vanish with it: the badge on the mini-game button). The capture runs inside the button's
// callback: the screen never shows a frame with those nodes missing, and the file is complete
// (written to a temporary file and renamed over the old one) before the call returns.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace stagekit {
class Node;
class Sprite;
}  // namespace stagekit

class ScreenCapture {
 public:
  static constexpr const char* kFileName = "Image_Save.png";

  // The full path of the capture in the writable folder.
  static std::string filePath();
  // Removes the capture file, so the screens that read it fall back to their own picture.
  static void removeFile();

  // A sprite of the capture as the file holds it now (any cached texture of the path is dropped
  // first, so a second visit never shows an earlier picture), unscaled; null with one log line
  // when the file is missing or cannot be decoded.
  static stagekit::Sprite* loadPicture();

  // Empties the texture cache, hides the nodes of `captureHideList`, draws the running scene
  // into a window-sized canvas, shows them again (then runs `afterRender`), and saves the
  // PNG: what the window shows, opaque everywhere (its alpha channel all 255). True when the file
  // was written; false with one error line (the former file then stays as it was).
  bool save() const;

  // The nodes to hide for the render; null entries are skipped.
  std::function<std::vector<stagekit::Node*>()> captureHideList;
  // Runs right after the hidden nodes are shown again (the dress-up screen hides some of its
  // locks again there).
  std::function<void()> afterRender;
};
