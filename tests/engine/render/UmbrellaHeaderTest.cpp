// The umbrella header names every public engine header, so code that includes it
// sees the whole engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "stagekit/stagekit.h"

namespace {
// A file that cannot be opened gives an empty string rather than an error, so the caller has to
// check for that.
std::string readAll(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

TEST(UmbrellaHeaderTest, IncludesEveryPublicHeader) {
  const std::filesystem::path dir =
      std::filesystem::path(SK_SOURCE_DIR) / "engine/include/stagekit";
  const std::string umbrella = readAll(dir / "stagekit.h");
  ASSERT_FALSE(umbrella.empty());
  std::vector<std::string> missing;
  // The iterator does not go into subfolders, so just the headers directly in this folder are
  // compared.
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".h" || name == "stagekit.h") continue;
    // The folder prefix and closing quote tie the match to a whole file name, so a header whose
    // name merely ends in another's cannot pass for it.
    if (umbrella.find("#include \"stagekit/" + name + "\"") == std::string::npos)
      missing.push_back(name);
  }
  EXPECT_TRUE(missing.empty()) << "not in stagekit.h: " << ::testing::PrintToString(missing);
}
