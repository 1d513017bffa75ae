// XML property lists into Value trees, through pugixml.
#include "stagekit/PlistReader.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <cstring>

namespace stagekit {
namespace {

// The four characters XML counts as white space, tested without the C locale. Trimming, base64
// decoding and the stray-text checks share this one definition.
bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The result is a view into the caller's storage, so it must not outlive that text. Text made only
// of blanks comes back empty.
std::string_view trim(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool isBlankText(std::string_view text) {
  return trim(text).empty();
}

// Parses the whole of `text` as a number of type T (a leading '+' allowed).
template <class T>
bool parseNumber(std::string_view text, T& out) {
  // std::from_chars skips no leading white space, so the blanks around a value such as "\n 12 "
  // have to go first.
  text = trim(text);
  // std::from_chars refuses a leading '+', so it is dropped here. The look at text[1] keeps "+-5"
  // from being read as -5, and a lone "+" stays in place and fails below.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  if (text.empty()) return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  // Both tests are needed: "12px" parses without an error but stops after two characters, while a
  // number too large for T consumes its digits and reports an error.
  return error == std::errc() && end == text.data() + text.size();
}

int base64Digit(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Decodes base64 text, ignoring blanks; padding is optional but nothing may follow it.
bool decodeBase64(std::string_view text, ValueData& out) {
  // Only the lowest bitCount bits are still waiting for output; older ones drift up and are masked
  // off. "TW" gives digits 19 and 22, so bits is 1238 with 12 bits held; shifting right by 4
  // yields byte 77 and leaves 4 bits for the next digit.
  unsigned bits = 0;
  int bitCount = 0;
  bool padded = false;
  for (char c : text) {
    if (isBlank(c)) continue;
    if (c == '=') {
      padded = true;
      continue;
    }
    int digit = base64Digit(c);
    if (digit < 0 || padded) return false;
    bits = (bits << 6) | static_cast<unsigned>(digit);
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      out.push_back(static_cast<uint8_t>((bits >> bitCount) & 0xFF));
    }
  }
  // Six leftover bits cannot come from whole bytes.
  return bitCount < 6;
}

// Walks the element tree recursively. Each method returns false on failure, and callers pass that
// straight up, so the message set at the point of failure is the one the caller of parse sees. The
// output value is assigned only on success, which is why a half-read container never leaks out.
class Converter {
 public:
  explicit Converter(std::string& error) : error_(error) {}

  // `depth` counts the containers already around this node. Containers are entered with depth + 1,
  // while leaves add nothing. Element names are matched exactly, case included.
  bool convert(const pugi::xml_node& node, Value& out, int depth) {
    const char* name = node.name();
    if (std::strcmp(name, "dict") == 0) return convertDict(node, out, depth + 1);
    if (std::strcmp(name, "array") == 0) return convertArray(node, out, depth + 1);
    std::string text;
    if (!leafText(node, text)) return false;
    // A date stays as its text and is not checked, and neither kind is trimmed, so blanks inside a
    // <string> survive.
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0) {
      out = Value(std::move(text));
    } else if (std::strcmp(name, "integer") == 0) {
      int64_t number = 0;
      if (!parseNumber(text, number)) return fail("bad <integer> \"" + text + "\"");
      out = Value(number);
    } else if (std::strcmp(name, "real") == 0) {
      double number = 0;
      if (!parseNumber(text, number)) return fail("bad <real> \"" + text + "\"");
      out = Value(number);
    } else if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
      if (!isBlankText(text)) return fail(std::string("text inside <") + name + ">");
      // Just two names reach this line, so the first letter is enough to tell them apart.
      out = Value(name[0] == 't');
    } else if (std::strcmp(name, "data") == 0) {
      ValueData bytes;
      if (!decodeBase64(text, bytes)) return fail("bad base64 in <data>");
      out = Value(std::move(bytes));
    } else {
      return fail(std::string("unexpected element <") + name + ">");
    }
    return true;
  }

  // Returns false so that a caller can record the reason and leave in one statement. It is public
  // because PlistReader::parse reports its own structural errors through it.
  bool fail(std::string reason) {
    error_ = std::move(reason);
    return false;
  }

 private:
  // The outermost container has depth 1, so exactly kMaxDepth nested containers pass. Testing
  // before the children are visited keeps the recursion, and with it the stack, bounded.
  bool checkDepth(int depth) {
    if (depth <= PlistReader::kMaxDepth) return true;
    return fail("nesting deeper than " + std::to_string(PlistReader::kMaxDepth) + " containers");
  }

  // The text of a leaf element; false when it holds elements.
  bool leafText(const pugi::xml_node& node, std::string& text) {
    // One text may be split over several nodes: a<![CDATA[b]]>c arrives as three and is joined to
    // "abc". The text is appended, so the caller must pass in an empty string.
    for (pugi::xml_node child : node.children()) {
      if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
        text += child.value();
      } else if (child.type() == pugi::node_element) {
        return fail(std::string("element <") + child.name() + "> inside <" + node.name() + ">");
      }
    }
    return true;
  }

  // False when a container holds text other than blanks.
  bool onlyBlanks(const pugi::xml_node& child, const char* container) {
    if (child.type() != pugi::node_pcdata && child.type() != pugi::node_cdata) return true;
    if (isBlankText(child.value())) return true;
    return fail(std::string("stray text inside <") + container + ">");
  }

  // Children must alternate between <key> and a value element. `haveKey` says which is due next:
  // it is set once a key is read and cleared once its value is stored.
  bool convertDict(const pugi::xml_node& node, Value& out, int depth) {
    if (!checkDepth(depth)) return false;
    ValueMap map;
    std::string key;
    bool haveKey = false;
    for (pugi::xml_node child : node.children()) {
      if (child.type() != pugi::node_element) {
        if (!onlyBlanks(child, "dict")) return false;
        continue;
      }
      if (!haveKey) {
        if (std::strcmp(child.name(), "key") != 0) {
          return fail(std::string("<") + child.name() + "> without a <key> in <dict>");
        }
        // leafText appends, so without this the previous pair's key would become a prefix of this
        // one.
        key.clear();
        if (!leafText(child, key)) return false;
        haveKey = true;
        continue;
      }
      if (std::strcmp(child.name(), "key") == 0) return fail("<key> \"" + key + "\" has no value");
      Value value;
      if (!convert(child, value, depth)) return false;
      // When a key is repeated, the later value replaces the earlier one.
      map[key] = std::move(value);
      haveKey = false;
    }
    // The loop notices a missing value only when another <key> follows; this catches a key that
    // ends the dict.
    if (haveKey) return fail("<key> \"" + key + "\" has no value");
    out = Value(std::move(map));
    return true;
  }

  bool convertArray(const pugi::xml_node& node, Value& out, int depth) {
    if (!checkDepth(depth)) return false;
    ValueVector items;
    for (pugi::xml_node child : node.children()) {
      if (child.type() != pugi::node_element) {
        if (!onlyBlanks(child, "array")) return false;
        continue;
      }
      Value value;
      if (!convert(child, value, depth)) return false;
      items.push_back(std::move(value));
    }
    out = Value(std::move(items));
    return true;
  }

  std::string& error_;
};

}  // namespace

// `root` is reset at the start and assigned only after the whole tree has been converted, so on
// failure it holds a default Value and `error` the reason.
bool PlistReader::parse(std::string_view document, Value& root, std::string& error) {
  root = Value();
  if (document.size() > kMaxDocumentBytes) {
    error = "document larger than " + std::to_string(kMaxDocumentBytes) + " bytes";
    return false;
  }
  if (isBlankText(document)) {
    error = "empty document";
    return false;
  }
  // The xml_node handles used below point into this document, so it has to live until the
  // conversion is done.
  pugi::xml_document xml;
  // The extra flag keeps a blank text node only when it is its parent's sole child. <string>
  // </string> thus keeps its space, while the indentation between elements is dropped.
  pugi::xml_parse_result parsed =
      xml.load_buffer(document.data(), document.size(),
                      pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_auto);
  if (!parsed) {
    error = std::string("XML error at byte ") + std::to_string(parsed.offset) + ": " +
            parsed.description();
    return false;
  }

  Converter converter(error);
  pugi::xml_node plist;
  for (pugi::xml_node child : xml.children()) {
    if (child.type() == pugi::node_element) {
      if (plist) return converter.fail("more than one root element");
      plist = child;
    } else if (!isBlankText(child.value())) {
      return converter.fail("text outside the root element");
    }
  }
  if (!plist || std::strcmp(plist.name(), "plist") != 0) {
    return converter.fail("the root element is not <plist>");
  }

  pugi::xml_node value;
  for (pugi::xml_node child : plist.children()) {
    if (child.type() == pugi::node_element) {
      if (value) return converter.fail("more than one value inside <plist>");
      value = child;
    } else if (!isBlankText(child.value())) {
      return converter.fail("stray text inside <plist>");
    }
  }
  if (!value) return converter.fail("<plist> holds no value");

  Value result;
  // Depth starts at 0 because <plist> itself does not count as a container.
  if (!converter.convert(value, result, 0)) return false;
  root = std::move(result);
  return true;
}

// Reads text such as "{3, -4.5}" into x = 3 and y = -4.5. On failure it returns a default Vec2, so
// a caller that must tell this from a real point passes `valid`, which may be null. Nested braces
// and a third number fail, as parseNumber must consume each side of the first comma completely.
Vec2 parsePoint(std::string_view text, bool* valid) {
  if (valid) *valid = false;
  text = trim(text);
  if (text.size() < 2 || text.front() != '{' || text.back() != '}') return {};
  text = text.substr(1, text.size() - 2);
  std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return {};
  float x = 0;
  float y = 0;
  if (!parseNumber(text.substr(0, comma), x) || !parseNumber(text.substr(comma + 1), y)) return {};
  // std::from_chars also accepts "inf" and "nan", which are no use as coordinates.
  if (!std::isfinite(x) || !std::isfinite(y)) return {};
  if (valid) *valid = true;
  return {x, y};
}

}  // namespace stagekit
