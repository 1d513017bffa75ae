#include "RunJoins.h"

#include <algorithm>

namespace stagekit::detail {

namespace {

bool apart(const Box& a, const Box& b) {
  return a.x1 + kRunJoinGap <= b.x0 || b.x1 + kRunJoinGap <= a.x0 || a.y1 + kRunJoinGap <= b.y0 ||
         b.y1 + kRunJoinGap <= a.y0;
}

Box unionOf(const Box* boxes, std::size_t count) {
  Box u = boxes[0];
  for (std::size_t i = 1; i < count; ++i) {
    u.x0 = std::min(u.x0, boxes[i].x0), u.y0 = std::min(u.y0, boxes[i].y0);
    u.x1 = std::max(u.x1, boxes[i].x1), u.y1 = std::max(u.y1, boxes[i].y1);
  }
  return u;
}

Box unite(const Box& a, const Box& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

}  // namespace

void joinRuns(const QuadRun* runs, std::size_t count, const Box* boxes, std::size_t* joinTo,
              Box* groupBoxes) {
  std::size_t budget = kRunJoinBudget;
  bool spent = false;  // then the remaining runs lead groups of their own
  for (std::size_t r = 0; r < count; ++r) {
    joinTo[r] = r;
    const QuadRun& run = runs[r];
    const Box* own = boxes + run.firstQuad;
    groupBoxes[r] = run.quadCount ? unionOf(own, run.quadCount) : Box{};
    if (run.quadCount == 0 || spent) continue;
    // The groups drawn before this run, latest first, until one of its texture and blend.
    for (std::size_t g = r; g-- > 0;) {
      if (joinTo[g] != g) continue;  // drawn with its leader, further back
      if (budget == 0) {
        spent = true;
        break;
      }
      --budget;
      if (runs[g].glName == run.glName && runs[g].blend == run.blend) {
        joinTo[r] = g;
        groupBoxes[g] = unite(groupBoxes[g], groupBoxes[r]);
        break;
      }
      // Passing group g: every quad of it must lie apart from every quad of this run.
      if (apart(groupBoxes[g], groupBoxes[r])) continue;
      bool meets = false;
      for (std::size_t m = g; m < r && !meets; ++m) {
        if (joinTo[m] != g) continue;
        const Box* theirs = boxes + runs[m].firstQuad;
        if (apart(groupBoxes[r], unionOf(theirs, runs[m].quadCount))) continue;
        const std::size_t cost = runs[m].quadCount * run.quadCount;
        if (cost > budget) {
          spent = meets = true;
          break;
        }
        budget -= cost;
        for (std::size_t i = 0; i < runs[m].quadCount && !meets; ++i) {
          for (std::size_t j = 0; j < run.quadCount && !meets; ++j) {
            meets = !apart(theirs[i], own[j]);
          }
        }
      }
      if (meets) break;
    }
  }
}

}  // namespace stagekit::detail
