// Feeds arbitrary bytes through the property-list reader into the particle description reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "stagekit/ParticleConfig.h"
#include "stagekit/PlistReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  stagekit::Value root;
  std::string error;
  if (!stagekit::PlistReader::parse(text, root, error)) return 0;
  stagekit::ParticleConfig config;
  if (stagekit::parseParticleConfig(root.asValueMap(), config, error)) {
    (void)config.emissionRate();
  }
  return 0;
}
