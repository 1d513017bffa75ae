// Screen capture: the running scene drawn into a window-sized canvas with chosen nodes hidden
// for the moment of drawing, read back upright and saved as a PNG with alpha, or flattened
// over black into the opaque picture the window shows.
#pragma once

#include <string>
#include <vector>

#include "stagekit/Image.h"
#include "stagekit/Node.h"

namespace stagekit {

// Draws the running scene into a canvas of the window's design size with `hidden` made
// invisible (their former visibility is restored before returning) and returns the picture
// upright; null when no scene runs.
RefPtr<Image> captureScene(const std::vector<Node*>& hidden = {});

// Captures as above and saves the PNG: a relative name goes into the writable folder, an
// absolute path is used as it is; the former file survives a failed save. Returns success.
bool captureSceneToFile(const std::string& fileName, const std::vector<Node*>& hidden = {});

// Makes every pixel of `picture` opaque, its colour the picture's over black. The window clears
// to opaque black, so this is what it shows of a capture: where a node erased what lay under
// it, black, not a transparent hole.
void flattenOverBlack(Image& picture);

// Captures the whole scene as captureSceneToFile does, flattened over black first: the picture
// the window shows. Returns success.
bool captureWindowToFile(const std::string& fileName);

}  // namespace stagekit
