// Feeds arbitrary bytes to the property-list reader and the point parser.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "stagekit/PlistReader.h"

namespace {

// Walks a parsed tree the way the game reads one: every string leaf as a point.
void visit(const stagekit::Value& value, int depth) {
  if (depth > stagekit::PlistReader::kMaxDepth + 1) __builtin_trap();
  switch (value.getType()) {
    case stagekit::Value::Type::MAP:
      for (const auto& [key, item] : value.asValueMap()) visit(item, depth + 1);
      break;
    case stagekit::Value::Type::VECTOR:
      for (const auto& item : value.asValueVector()) visit(item, depth + 1);
      break;
    case stagekit::Value::Type::STRING:
      stagekit::parsePoint(value.asString());
      break;
    default:
      value.asDouble();
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  stagekit::Value root;
  std::string error;
  if (stagekit::PlistReader::parse(text, root, error)) {
    visit(root, 0);
  } else if (!root.isNull() || error.empty()) {
    __builtin_trap();  // a rejected document must give no value and a reason
  }
  stagekit::parsePoint(text.substr(0, 64));
  return 0;
}
