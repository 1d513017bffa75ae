// Converts between design points (768 x 1024, y up) and view points (window pixels, y down)
// under the exact-fit policy: each axis is stretched on its own to fill the window.
#pragma once

#include "stagekit/Geometry.h"

namespace desktop {

class ViewMapping {
 public:
  static constexpr stagekit::Size kDesignSize{768, 1024};

  ViewMapping(float viewWidth, float viewHeight) { setViewSize(viewWidth, viewHeight); }

  // The window's size in the units of its mouse and touch coordinates.
  void setViewSize(float width, float height);
  stagekit::Size getViewSize() const { return view_; }

  // The view point (pixels from the top-left) showing a design point.
  stagekit::Vec2 designToView(stagekit::Vec2 design) const;
  // The design point shown at a view point.
  stagekit::Vec2 viewToDesign(stagekit::Vec2 view) const;

 private:
  stagekit::Size view_;
};

}  // namespace desktop
