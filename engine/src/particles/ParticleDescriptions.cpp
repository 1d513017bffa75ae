/*
 * Parses each particle description once and keeps it under the name it was asked for, together
 * with the path of its texture. The returned pointer refers to an object that stays owned here.
 */
#include "stagekit/ParticleDescriptions.h"

#include "../render/ResourcePath.h"
#include "stagekit/FileUtils.h"
#include "stagekit/Log.h"

namespace stagekit {

const ParticleDescriptions::Description* ParticleDescriptions::find(const std::string& plistFile) {
  auto known = read_.find(plistFile);
  if (known != read_.end()) return known->second.get();
  // The empty slot is entered before anything can fail. A failed name thus stays known as null,
  // and later calls return at once without reading or logging again.
  std::unique_ptr<Description>& slot = read_[plistFile];
  const std::string path = detail::resolveResource(plistFile);
  if (path.empty()) {
    SK_LOGE("ParticleSystem", "particle description \"%s\" not found", plistFile.c_str());
    return nullptr;
  }
  ValueMap values = FileUtils::getInstance()->getValueMapFromFile(path);
  if (values.empty()) return nullptr;  // the reader has logged why
  auto description = std::make_unique<Description>();
  std::string error;
  if (!parseParticleConfig(values, description->config, error)) {
    SK_LOGE("ParticleSystem", "particle description \"%s\" is malformed: %s", plistFile.c_str(),
            error.c_str());
    return nullptr;
  }
  const std::string& texture = description->config.textureFileName;
  if (!texture.empty()) {
    description->texturePath = texture.front() == '/' ? texture : detail::folderOf(path) + texture;
  }
  slot = std::move(description);
  return slot.get();
}

}  // namespace stagekit
