#include "AllocationCount.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> gAllocations{0};

constexpr int kStackDepth = 40;
void* gStack[kStackDepth];
int gStackDepth = 0;
std::atomic<bool> gKeeping{false};
}  // namespace

namespace allocation_test {

long allocationCount() {
  return gAllocations.load();
}

void keepFirstStack() {
  void* warm[1];
  backtrace(warm, 1);  // its first call loads the unwinder, which allocates
  gStackDepth = 0;
  gKeeping = true;
}

void printKeptStack() {
  gKeeping = false;
  if (gStackDepth > 0) backtrace_symbols_fd(gStack, gStackDepth, STDERR_FILENO);
}

}  // namespace allocation_test

// The replacements, every form that takes its memory from the plain one (so nothing allocated
// here is freed by a library's own operator delete, nor the other way round); malloc underneath,
// so a sanitizer's allocator still watches every block. The aligned forms are left alone.
void* operator new(std::size_t size) {
  ++gAllocations;
  if (gKeeping.exchange(false)) gStackDepth = backtrace(gStack, kStackDepth);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return ::operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return ::operator new(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return ::operator new(size, std::nothrow);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
