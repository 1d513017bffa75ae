#include "shell/ViewMapping.h"

#include <algorithm>

namespace desktop {

void ViewMapping::setViewSize(float width, float height) {
  // A minimised window may report a zero size; keep the mapping invertible.
  view_ = {std::max(width, 1.0f), std::max(height, 1.0f)};
}

stagekit::Vec2 ViewMapping::designToView(stagekit::Vec2 design) const {
  return {design.x * view_.width / kDesignSize.width,
          (kDesignSize.height - design.y) * view_.height / kDesignSize.height};
}

stagekit::Vec2 ViewMapping::viewToDesign(stagekit::Vec2 view) const {
  return {view.x * kDesignSize.width / view_.width,
          kDesignSize.height - view.y * kDesignSize.height / view_.height};
}

}  // namespace desktop
