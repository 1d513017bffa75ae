// Which of a frame's runs of quads may be drawn together (internal). A run is the quads queued
// in a row under one texture and blend function; the renderer binds a texture and sets a blend
// for each, and on a software rasteriser each such change costs about as much as drawing a
// small quad. Quads whose boxes are apart share no pixel, so drawing one before the other
// changes nothing: a run is drawn right after the last earlier run of the same texture and blend
// when every quad drawn between them lies apart from each of its quads.
#pragma once

#include <cstddef>
#include <cstdint>

#include "FillCuts.h"
#include "stagekit/Renderer.h"

namespace stagekit::detail {

struct QuadRun {
  uint32_t glName;  // what the run binds
  BlendFunc blend;
  std::size_t firstQuad;
  std::size_t quadCount;
};

// Boxes closer than this (target points) are taken to touch, so rounding in the projection can
// never make two quads reordered here meet on a pixel.
constexpr float kRunJoinGap = 1;
// Box comparisons spent on a queue at most, so a frame of thousands of quads does not pay more
// for the joins than they save.
constexpr std::size_t kRunJoinBudget = 8192;

// For `count` runs over `boxes` (one a quad, in drawing order), sets joinTo[r] to the run that
// run r is drawn with: r itself when it leads a group of its own, else the earlier run leading
// the group it joins (always a run of the same texture and blend). A group is drawn where its
// leader was, its runs in their order. `groupBoxes` is room for `count` boxes.
void joinRuns(const QuadRun* runs, std::size_t count, const Box* boxes, std::size_t* joinTo,
              Box* groupBoxes);

}  // namespace stagekit::detail
