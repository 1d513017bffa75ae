// Preloaded into a program whose start-up is measured (LD_PRELOAD): the first
// SDL_GL_SwapWindow is passed on, the GL work finished, the monotonic clock read and written
// as nanoseconds to the file descriptor named by SK_FIRST_FRAME_FD, and the process ends at
// once. The same shim is preloaded into both programs of a comparison, so what it costs is
// on both sides, and neither side's tear-down is counted.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

typedef void (*SwapFunction)(void*);
typedef void (*FinishFunction)(void);

void SDL_GL_SwapWindow(void* window) {
  SwapFunction swap = (SwapFunction)dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
  if (swap) swap(window);
  FinishFunction finish = (FinishFunction)dlsym(RTLD_DEFAULT, "glFinish");
  if (finish) finish();
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  const char* fd = getenv("SK_FIRST_FRAME_FD");
  if (fd) {
    char line[32];
    int length = snprintf(line, sizeof line, "%lld\n",
                          (long long)now.tv_sec * 1000000000LL + (long long)now.tv_nsec);
    if (write(atoi(fd), line, (size_t)length) != length) _exit(3);
  }
  _exit(0);
}
