/*
 * Loads SDL2_mixer at run time and fills a table of function pointers by symbol name, so that
 * callers go through the table rather than through linked symbols.
 */
#include "MixerLibrary.h"

#include <SDL_loadso.h>

namespace stagekit::detail {
namespace {

template <typename Function>
bool find(void* handle, const char* name, Function& function) {
  // The pointer type is deduced from the member passed in, so a member's declared signature must
  // match the library's function exactly; the cast checks nothing.
  function = reinterpret_cast<Function>(SDL_LoadFunction(handle, name));
  return function != nullptr;
}

}  // namespace

// The && chain stops at the first missing symbol and leaves the pointers after it unassigned, so
// the table may be called through only after a true result.
bool MixerLibrary::open() {
  handle = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
  if (!handle) return false;
  return find(handle, "Mix_Init", Init) && find(handle, "Mix_OpenAudio", OpenAudio) &&
         find(handle, "Mix_CloseAudio", CloseAudio) &&
         find(handle, "Mix_AllocateChannels", AllocateChannels) &&
         find(handle, "Mix_LoadWAV_RW", LoadWAV_RW) && find(handle, "Mix_FreeChunk", FreeChunk) &&
         find(handle, "Mix_PlayChannelTimed", PlayChannelTimed) &&
         find(handle, "Mix_HaltChannel", HaltChannel) && find(handle, "Mix_Pause", Pause) &&
         find(handle, "Mix_Resume", Resume) && find(handle, "Mix_Playing", Playing) &&
         find(handle, "Mix_Volume", Volume) && find(handle, "Mix_VolumeMusic", VolumeMusic) &&
         find(handle, "Mix_PauseMusic", PauseMusic) &&
         find(handle, "Mix_ResumeMusic", ResumeMusic) &&
         find(handle, "Mix_SetPanning", SetPanning) && find(handle, "Mix_GetChunk", GetChunk);
}

}  // namespace stagekit::detail
