#include "stagekit/Ref.h"

namespace stagekit {

namespace {
AutoreleasePool*& innermostPool() {
  static AutoreleasePool* innermost = nullptr;
  return innermost;
}
}  // namespace

void Ref::release() {
  if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::current().add(this);
  return this;
}

AutoreleasePool::AutoreleasePool() : outer_(innermostPool()) {
  innermostPool() = this;
}

AutoreleasePool::~AutoreleasePool() {
  drain();
  innermostPool() = outer_;
}

void AutoreleasePool::drain() {
  // Swap into a kept buffer so a steady frame allocates nothing.
  draining_.swap(objects_);
  for (Ref* object : draining_) object->release();
  draining_.clear();
}

AutoreleasePool& AutoreleasePool::current() {
  if (!innermostPool()) {
    // The fallback pool lives for the whole process, so create() works before any engine exists.
    static AutoreleasePool fallback;
    (void)fallback;
  }
  return *innermostPool();
}

}  // namespace stagekit
