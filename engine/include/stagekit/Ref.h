// Intrusive reference counting shared by every engine object, and the autorelease pool
// that turns "made by create()" into "owned by whoever retains it before the frame ends".
#pragma once

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace stagekit {

// Base of every reference-counted engine object. A new object starts with one reference.
class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;

  // Adds one reference.
  void retain() { ++referenceCount_; }
  // Drops one reference; the object is destroyed when the count reaches zero.
  void release();
  // Hands the creator's reference to the current autorelease pool (released at frame end).
  Ref* autorelease();
  // Returns the number of references held.
  unsigned getReferenceCount() const { return referenceCount_; }

 protected:
  Ref() = default;
  virtual ~Ref() = default;

 private:
  unsigned referenceCount_ = 1;
};

// Holds references until drain(); the director drains the current pool once a frame.
class AutoreleasePool {
 public:
  AutoreleasePool();
  ~AutoreleasePool();
  AutoreleasePool(const AutoreleasePool&) = delete;
  AutoreleasePool& operator=(const AutoreleasePool&) = delete;

  // Adds one reference to release at the next drain.
  void add(Ref* object) { objects_.push_back(object); }
  // Releases every reference added so far (objects added while draining wait for the next drain).
  void drain();
  // Returns how many references wait for the next drain.
  std::size_t size() const { return objects_.size(); }

  // The innermost live pool; one always exists (a process-wide fallback pool).
  static AutoreleasePool& current();

 private:
  std::vector<Ref*> objects_;
  std::vector<Ref*> draining_;
  AutoreleasePool* outer_ = nullptr;
};

// Owning smart pointer over a Ref: retains on copy and on adoption of a raw pointer.
template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(std::nullptr_t) {}
  RefPtr(T* object) : object_(object) {  // NOLINT: implicit on purpose, like a raw pointer
    if (object_) object_->retain();
  }
  RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
  RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <class U>
  RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
  ~RefPtr() { reset(); }

  RefPtr& operator=(RefPtr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  // Drops the held reference.
  void reset() {
    if (object_) std::exchange(object_, nullptr)->release();
  }
  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  bool operator==(const RefPtr& other) const { return object_ == other.object_; }
  bool operator==(const T* other) const { return object_ == other; }

 private:
  T* object_ = nullptr;
};

// Makes an autoreleased object, or returns null when its init() fails.
// Every create() of the engine and the game goes through here.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
  T* object = new (std::nothrow) T();
  if (!object) return nullptr;
  if (!object->init(std::forward<Args>(args)...)) {
    object->release();
    return nullptr;
  }
  object->autorelease();
  return object;
}

}  // namespace stagekit

// Declares `static Type* create()` for a class with `bool init()`.
#define SK_CREATE_FUNC(Type)                       \
  static Type* create() {                          \
    return ::stagekit::createAutoreleased<Type>(); \
  }
