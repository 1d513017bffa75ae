// The XML property-list reader: documents into Value trees, and "{x,y}" point texts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "stagekit/Geometry.h"
#include "stagekit/Value.h"

namespace stagekit {

// Reads XML property lists: <plist> holding one value among dict, array, string, integer,
// real, true, false, date (kept as its text) and data (base64, into ValueData). Keys of a dict
// are unique (a repeated key keeps its last value). Numbers are checked: an integer must be a
// whole number within 64 bits, a real a decimal number; anything else makes the document
// malformed. Anything unexpected (an unknown element, a key without a value, stray text, bad
// base64, several root values) is rejected: the document gives no value at all.
//
// Bounds, so hostile files cost little: documents above kMaxDocumentBytes and nesting deeper
// than kMaxDepth containers are rejected.
class PlistReader {
 public:
  static constexpr std::size_t kMaxDocumentBytes = 16 * 1024 * 1024;
  static constexpr int kMaxDepth = 64;

  // Parses a document into `root`; on failure returns false, leaves `root` null and puts a
  // one-line reason in `error`.
  static bool parse(std::string_view document, Value& root, std::string& error);
};

// Parses a point text "{x,y}" (blanks allowed around the numbers, e.g. "{ 12.5, -40 }").
// Returns (0, 0) and sets *valid to false when the text is not such a point.
Vec2 parsePoint(std::string_view text, bool* valid = nullptr);

}  // namespace stagekit
