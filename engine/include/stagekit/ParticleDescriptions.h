// The particle descriptions read so far in a run, by the name a system was made with: a file is
// found, read and checked once, and every later system made from it (a burst at each shot or
// pop) takes the values already parsed. The director keeps one for its run.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "stagekit/ParticleConfig.h"

namespace stagekit {

class ParticleDescriptions {
 public:
  struct Description {
    ParticleConfig config;
    std::string texturePath;  // the texture's name or path as the texture source takes it
  };

  // The description of `plistFile`, read now the first time; null when it is missing or
  // malformed (logged the first time only).
  const Description* find(const std::string& plistFile);

 private:
  // Null for a file that could not be read: it is not tried again.
  std::unordered_map<std::string, std::unique_ptr<Description>> read_;
};

}  // namespace stagekit
