// A tiny stand-in for the game when the build has none: a coloured square that follows the
// touch and rolls with the tilt; the back key ends the run. It shows the shell works.
#pragma once

#include "stagekit/Application.h"

namespace desktop {

class DemoApplication : public stagekit::Application {
 public:
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};

}  // namespace desktop
