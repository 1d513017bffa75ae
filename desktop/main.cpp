// The desktop executable: reads the command line, makes the game's application object and
// hands both to the shell.
#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "core/Natives.h"
#include "shell/CommandLine.h"
#include "shell/DesktopShell.h"
#include "stagekit/Log.h"

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Every screen decodes pictures of megabytes and frees them when it is left, from the main
  // thread and the GL driver's threads. With glibc's defaults each thread's arena keeps what it
  // freed and the threshold for mapping a large block on its own rises with each one freed, so
  // freed pictures stay resident between smaller blocks and the size climbs screen after
  // screen; one arena and a fixed threshold give large blocks back to the system when freed.
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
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
  return shell.run(app);
}
