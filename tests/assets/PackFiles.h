// Reading the generated asset pack in tests: paths, file bytes, decoded pictures and plists.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "stagekit/Image.h"
#include "stagekit/PlistReader.h"
#include "stagekit/Ref.h"
#include "stagekit/Value.h"

namespace packfiles {

inline std::string path(const std::string& name) {
  return std::string(SK_RESOURCES_DIR) + "/" + name;
}

inline std::string read(const std::string& fullPath) {
  std::ifstream in(fullPath, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every name of assets/required_names.txt (comment lines skipped).
inline std::vector<std::string> requiredNames() {
  std::ifstream in(std::string(SK_SOURCE_DIR) + "/assets/required_names.txt");
  std::vector<std::string> names;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] != '#') names.push_back(line);
  }
  return names;
}

inline bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Decodes a picture of the pack through the engine's decoder; null when it does not decode.
inline stagekit::RefPtr<stagekit::Image> picture(const std::string& name) {
  stagekit::AutoreleasePool pool;
  std::string error;
  return stagekit::RefPtr<stagekit::Image>(stagekit::Image::createFromFile(path(name), &error));
}

// Parses a plist of the pack through the engine's reader; a null Value when it does not parse.
inline stagekit::Value plist(const std::string& name, std::string* error = nullptr) {
  stagekit::Value root;
  std::string e;
  stagekit::PlistReader::parse(read(path(name)), root, e);
  if (error) *error = e;
  return root;
}

// The largest and smallest alpha of a picture.
struct AlphaRange {
  int min = 255, max = 0;
};
inline AlphaRange alphaRange(const stagekit::Image& img) {
  AlphaRange r;
  const std::vector<uint8_t>& px = img.getData();
  for (size_t i = 3; i < px.size(); i += 4) {
    r.min = std::min<int>(r.min, px[i]);
    r.max = std::max<int>(r.max, px[i]);
  }
  return r;
}

}  // namespace packfiles
