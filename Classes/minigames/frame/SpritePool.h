// Sprites a game brings into play again and again (ledges, hurdles, balloons, jellies, shots),
// kept by the game layer: a sprite out of play is given back and the next one taken is that
// sprite made new again, so bringing one builds nothing once the pool holds as many as were
// ever out at once. Fill it at the game's creation with what a run can have out.
//
// A game whose spent sprites stay children until it ends (parked, as the balloons are) gives
// nothing back: it fills its pools for a whole run, and `makeRoomFor` has its layer and the
// engine make room for all of them at once, so a run's last sprite still builds nothing.
//
// A sprite taken is as one just made from its picture: at the origin, anchor in the middle,
// scale 1, no rotation, shown, opaque, white, no tag, name or user data, z 0, not flipped, the
// usual blend, the whole picture, no actions, timers or children, not paused. Giving one back
// takes it out of its parent with its actions and timers. The pool owns every sprite it made
// until it goes with the game layer; what a sprite carries beyond a sprite (a physics body) is
// the game's to clear.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "stagekit/Log.h"
#include "stagekit/Ref.h"
#include "stagekit/Sprite.h"

// Puts `sprite` back as a sprite just made from `picture` (see above).
void resetToNewSprite(stagekit::Sprite& sprite, const std::string& picture);
// Adds `sprite` to `room` and starts an action on it; `leaveRoom` takes it out again, with it.
void enterRoom(stagekit::Node& room, stagekit::Sprite& sprite);
void leaveRoom(stagekit::Sprite& sprite);

template <class S = stagekit::Sprite>
class SpritePool {
 public:
  // Makes sprites of `picture` until `count` are kept, so a run's first ones build nothing.
  void fill(std::size_t count, const std::string& picture) {
    made_.reserve(count);
    free_.reserve(count);
    while (made_.size() < count) {
      S* sprite = make(picture);
      if (!sprite) return;
      free_.push_back(sprite);
    }
  }

  // The same, the sprites showing `pictures` in turn, so every one of them is read now.
  template <std::size_t N>
  void fill(std::size_t count, const std::array<std::string, N>& pictures) {
    made_.reserve(count);
    free_.reserve(count);
    for (std::size_t i = made_.size(); i < count; ++i) {
      S* sprite = make(pictures[i % N]);
      if (!sprite) return;
      free_.push_back(sprite);
    }
  }

  // A sprite of `picture` as a new one: one given back, or else a new one. Null only when no
  // sprite can be made.
  S* take(const std::string& picture) {
    if (free_.empty()) return make(picture);
    S* sprite = free_.back();
    free_.pop_back();
    resetToNewSprite(*sprite, picture);
    return sprite;
  }

  // Takes a sprite out of play (out of its parent, its actions and timers stopped) and, when
  // this pool made it, keeps it for a later take. A sprite already given back is left alone,
  // with a log line.
  void give(S* sprite) {
    if (!sprite) return;
    if (std::find(free_.begin(), free_.end(), sprite) != free_.end()) {
      SK_LOGE("SpritePool", "a sprite given back twice; it stays given back once");
      return;
    }
    const stagekit::RefPtr<S> hold(sprite);
    if (sprite->getParent()) {
      sprite->removeFromParentAndCleanup(true);
    } else {
      sprite->cleanup();
    }
    const bool ours = std::any_of(made_.begin(), made_.end(),
                                  [sprite](const stagekit::RefPtr<S>& s) { return s == sprite; });
    if (ours) free_.push_back(sprite);
  }

  // Every sprite kept for a take comes into `room` and starts an action (see `makeRoomFor`),
  // and goes out again.
  void enter(stagekit::Node& room) {
    for (S* sprite : free_) enterRoom(room, *sprite);
  }
  void leave() {
    for (S* sprite : free_) leaveRoom(*sprite);
  }

  // Sprites made so far, and of them those kept for a take.
  std::size_t size() const { return made_.size(); }
  std::size_t idle() const { return free_.size(); }

 private:
  S* make(const std::string& picture) {
    S* sprite = stagekit::createAutoreleased<S>();
    if (!sprite) return nullptr;
    sprite->initWithFile(picture);
    made_.emplace_back(sprite);
    // Room for every sprite to be given back, so giving never allocates.
    if (free_.capacity() < made_.capacity()) free_.reserve(made_.capacity());
    return sprite;
  }

  std::vector<stagekit::RefPtr<S>> made_;
  std::vector<S*> free_;
};

// Brings every sprite kept by `pools` into `room` at once, each running an action, then takes
// them out again: `room`'s list of children and the engine's list of nodes running actions
// keep the room they grew to, so as many more can come into play without either growing.
template <class... Pools>
void makeRoomFor(stagekit::Node& room, Pools&... pools) {
  (pools.enter(room), ...);
  (pools.leave(), ...);
}
