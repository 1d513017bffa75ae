// The desktop executable: reads the command line, makes the game's application object and
// hands both to the shell.
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "core/Natives.h"
#include "shell/CommandLine.h"
#include "shell/DesktopShell.h"
#include "shell/HeapPolicy.h"
#include "stagekit/Log.h"

int main(int argc, char** argv) {
  desktop::useStartUpHeapPolicy();
  std::string program = argc > 0 ? argv[0] : "desktop";
  desktop::CommandLineResult parsed =
      desktop::parseCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  if (!parsed.ok) {
    std::fprintf(stderr, "%s: %s\n\n%s", program.c_str(), parsed.error.c_str(),
                 desktop::usageText(program).c_str());
    return desktop::kExitUsage;
  }
  if (parsed.options.help) {
    std::fputs(desktop::usageText(program).c_str(), stdout);
    return desktop::kExitOk;
  }

  desktop::NativeTable natives;
  natives.setFallback(runNativeFromCommandLine);
  // The same start line the phone's library load writes, so both starts read alike in the log.
  SK_LOGD("main", "JNI_OnLoad: creating the application object");
  AppDelegate app;
  desktop::DesktopShell shell(std::move(parsed.options), std::move(natives));
  shell.setFirstFrameShown(desktop::useSteadyHeapPolicy);
  return shell.run(app);
}
