// How the desktop executable's heap hands memory back to the system (glibc's allocator).
//
// Every screen decodes pictures of megabytes and frees them when it is left, from the main
// thread and the GL driver's threads. With glibc's defaults each thread's arena keeps what it
// freed and the threshold for mapping a large block on its own rises with each one freed, so
// freed pictures stay resident between smaller blocks and the size climbs screen after screen:
// one arena and a fixed threshold give large blocks back to the system when they are freed.
//
// The same fixed settings also shrink the heap whenever 128 KiB lie free at its top, and the
// start-up (the GL driver compiling the shader program, most of all) frees and grows the heap
// again and again: each shrink is a system call and each regrowth faults its pages in anew,
// about 1,900 page faults before the first frame. Until the first frame is shown the heap keeps
// what was freed at its top; from then on it is given back as before.
#pragma once

#include <cstddef>

namespace desktop {

// The heap's top is given back once this much of it lies free (the steady policy).
inline constexpr std::size_t kSteadyTrimBytes = 128 * 1024;

// One arena, a block of 128 KiB or more mapped on its own, and the heap's free top kept: for
// the start-up, before anything is allocated.
void useStartUpHeapPolicy();
// From the first frame shown on: the heap's free top beyond kSteadyTrimBytes goes back.
void useSteadyHeapPolicy();

}  // namespace desktop
