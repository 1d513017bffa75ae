#include "shell/HeapPolicy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace desktop {

namespace {
// Large enough that nothing the start-up frees at the heap's top is given back.
constexpr int kStartUpTrimBytes = 256 * 1024 * 1024;
}  // namespace

void useStartUpHeapPolicy() {
#if defined(__GLIBC__)
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  mallopt(M_TRIM_THRESHOLD, kStartUpTrimBytes);
#endif
}

void useSteadyHeapPolicy() {
#if defined(__GLIBC__)
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(kSteadyTrimBytes));
#endif
}

}  // namespace desktop
