// SDL2_mixer, opened when the first sound is wanted rather than linked: it and its codec
// libraries are most of the shared libraries the game loads beyond SDL2 and GLES 2, and no
// sound plays in the first frame.
#pragma once

#include <SDL_mixer.h>

namespace stagekit::detail {

struct MixerLibrary {
  int (*Init)(int);
  int (*OpenAudio)(int, Uint16, int, int);
  void (*CloseAudio)();
  int (*AllocateChannels)(int);
  Mix_Chunk* (*LoadWAV_RW)(SDL_RWops*, int);
  void (*FreeChunk)(Mix_Chunk*);
  int (*PlayChannelTimed)(int, Mix_Chunk*, int, int);
  int (*HaltChannel)(int);
  void (*Pause)(int);
  void (*Resume)(int);
  int (*Playing)(int);
  int (*Volume)(int, int);
  int (*VolumeMusic)(int);
  void (*PauseMusic)();
  void (*ResumeMusic)();
  int (*SetPanning)(int, Uint8, Uint8);
  Mix_Chunk* (*GetChunk)(int);
  void* handle = nullptr;

  // Opens the library and finds every function; false (with the reason in SDL_GetError) when
  // the library or one of them is missing. It stays loaded until the process ends, as a linked
  // library would: its codec libraries keep memory of their own until then.
  bool open();
};

}  // namespace stagekit::detail
