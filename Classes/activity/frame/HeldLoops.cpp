/*
 * Remembers which loops were really playing when stopped, so that only those restart. The entries
 * point at the owner's id variables, which must outlive them.
 */
#include "activity/frame/HeldLoops.h"

#include "stagekit/AudioEngine.h"

using stagekit::AudioEngine;

void HeldLoops::hold(std::initializer_list<Loop> loops) {
  AudioEngine* audio = AudioEngine::getInstance();
  held_.clear();
  for (const Loop& loop : loops) {
    if (*loop.id == 0 || !audio->isEffectPlaying(*loop.id)) continue;
    audio->stopEffect(*loop.id);
    held_.push_back(loop);
  }
}

void HeldLoops::release() {
  AudioEngine* audio = AudioEngine::getInstance();
  for (const Loop& loop : held_) *loop.id = audio->playEffect(loop.sound, true);
  held_.clear();
}
