// An InputSink that writes down what reaches it, one line an input, for easy comparison.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "shell/InputSink.h"

namespace desktop::test {

class RecordingSink : public InputSink {
 public:
  void touchBegan(int id, stagekit::Vec2 p) override { touch("began", id, p); }
  void touchMoved(int id, stagekit::Vec2 p) override { touch("moved", id, p); }
  void touchEnded(int id, stagekit::Vec2 p) override { touch("ended", id, p); }
  void touchCancelled(int id, stagekit::Vec2 p) override { touch("cancelled", id, p); }
  void keyReleased(int code) override { lines.push_back("key " + std::to_string(code)); }
  void acceleration(double x, double y, double z, double t) override {
    char text[96];
    std::snprintf(text, sizeof text, "accel %.3g %.3g %.3g @%.3g", x, y, z, t);
    lines.emplace_back(text);
  }

  // Takes what was recorded so far.
  std::vector<std::string> take() {
    std::vector<std::string> taken;
    taken.swap(lines);
    return taken;
  }

  std::vector<std::string> lines;

 private:
  void touch(const char* phase, int id, stagekit::Vec2 p) {
    char text[96];
    std::snprintf(text, sizeof text, "%s %d %g,%g", phase, id, p.x, p.y);
    lines.emplace_back(text);
  }
};

}  // namespace desktop::test
