// The desktop executable's heap: kept through the start-up, given back from the first frame on.
#include "shell/HeapPolicy.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
// Bytes of the main arena taken from the system, and how many of them are free.
std::size_t heapBytes() {
  return mallinfo2().arena;
}
std::size_t freeHeapBytes() {
  return mallinfo2().fordblks;
}

TEST(HeapPolicy, TheStartUpKeepsTheHeapsFreeTopAndFromTheFirstFrameOnItGoesBack) {
  desktop::useStartUpHeapPolicy();
  constexpr std::size_t kBlock = 100 * 1024;  // under the mapping threshold: on the heap
  // More than the heap has free, so the last 8 MB at least are new at its top.
  const std::size_t kBlocks = freeHeapBytes() / kBlock + 80;
  const std::size_t before = heapBytes();
  std::vector<void*> blocks;
  for (std::size_t i = 0; i < kBlocks; ++i) {
    blocks.push_back(std::malloc(kBlock));
    std::memset(blocks.back(), 1, kBlock);
  }
  const std::size_t grown = heapBytes();
  ASSERT_GE(grown, before + 80 * kBlock);
  for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) std::free(*it);
  EXPECT_GE(heapBytes(), grown) << "the start-up gave its freed heap back";

  desktop::useSteadyHeapPolicy();
  void* last = std::malloc(kBlock);
  std::free(last);  // the next free at the top gives back what lies free there
  EXPECT_LT(heapBytes(), grown - 40 * kBlock) << "the freed heap stayed after it";
}

TEST(HeapPolicy, ALargeBlockIsMappedOnItsOwnAndGoesBackWhenFreed) {
  for (void (*policy)() : {desktop::useStartUpHeapPolicy, desktop::useSteadyHeapPolicy}) {
    policy();
    const std::size_t mapped = mallinfo2().hblkhd;
    // Larger than all the heap has free, so no free block of the heap can take it.
    const std::size_t size = freeHeapBytes() + 3 * 1024 * 1024;
    void* picture = std::malloc(size);
    std::memset(picture, 1, size);
    EXPECT_GE(mallinfo2().hblkhd, mapped + size);
    std::free(picture);
    EXPECT_EQ(mallinfo2().hblkhd, mapped);
  }
}
#endif

}  // namespace
