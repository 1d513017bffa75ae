// The picture cache behind every sprite: names resolve to files, each file becomes one shared
// premultiplied texture. A whole PNG is only measured from its header when it is asked for and
// decoded on its first draw, so the first frame of a screen waits only for the pictures it
// shows; from the next frame on, the GL renderer lets the cache decode the others ahead, a few
// a frame, so a picture appearing later does not decode in its frame. Other files are decoded
// at once. A missing or broken picture gives a visible placeholder and one error line naming it
// (for a PNG broken inside, when it is decoded); the cache never returns null.
#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "stagekit/GLTexture.h"
#include "stagekit/Texture.h"

namespace stagekit {

class TextureCache : public TextureSource {
 public:
  // Folders searched for names when no FileUtils is installed; defaults to the asset pack.
  explicit TextureCache(std::vector<std::string> searchFolders = {});

  // The cache installed as the director's texture source, or null.
  static TextureCache* getInstance();

  // TextureSource: the cached texture for a name or path, loading it on first use.
  RefPtr<Texture> getTexture(const std::string& nameOrPath) override;
  // Loads (or finds) a texture; never null.
  GLTexture* addImage(const std::string& nameOrPath);
  // Caches a texture made elsewhere under a key (replaces any former entry).
  void addTexture(const std::string& key, GLTexture* texture);
  // The cached texture for a key, or null when it is not cached (does not load).
  GLTexture* getTextureForKey(const std::string& nameOrPath) const;
  // Forgets one texture; sprites that still show it keep it alive.
  void removeTextureForKey(const std::string& nameOrPath);
  void removeTexture(Texture* texture);
  // Forgets every texture (capture does this); live sprites keep theirs.
  void removeAllTextures();
  // TextureSource: forgets every texture that only the cache holds (no sprite, animation or
  // other owner): once decoded, its pixels and atlas place go with it.
  void removeUnusedTextures() override;
  std::size_t getCachedCount() const { return textures_.size(); }

  // Called once a frame is drawn: the first time nothing (that frame shows as soon as it can),
  // then pictures still waiting for their first draw are decoded in the order they were asked
  // for, until the frame's budget of pixels is spent (the first picture always goes).
  void decodeAhead();
  // True while some picture asked for has not been decoded ahead yet (it may be drawn before).
  bool hasPicturesWaiting() const { return !waiting_.empty(); }
  // The pixels decoded ahead in a frame (about 2 ms of decoding); 0 turns decoding ahead off,
  // leaving every picture to its first draw.
  static constexpr std::size_t kDecodeAheadPixels = 256 * 1024;
  void setDecodeAheadPixels(std::size_t pixels) { decodeAheadPixels_ = pixels; }

  // Replaces the fallback folders (used when no FileUtils is installed).
  void setSearchFolders(std::vector<std::string> folders) { folders_ = std::move(folders); }
  // The full path of a picture name, or empty when it is not found.
  std::string fullPathForName(const std::string& nameOrPath) const;

  // Notes a bitmap font that could not be read: true the first time for a name, so the font
  // reader reports each damaged .fnt once for as long as this cache lives, however many
  // labels ask for it.
  bool noteDamagedFont(const std::string& name) { return damagedFonts_.insert(name).second; }

 private:
  std::vector<std::string> folders_;
  std::unordered_map<std::string, RefPtr<GLTexture>> textures_;
  std::deque<RefPtr<GLTexture>> waiting_;  // measured, not decoded, oldest first
  std::size_t decodeAheadPixels_ = kDecodeAheadPixels;
  bool firstFrameDrawn_ = false;
  std::unordered_set<std::string> damagedFonts_;
};

}  // namespace stagekit
