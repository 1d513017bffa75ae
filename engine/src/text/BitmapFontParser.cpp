// The .fnt text reader.
#include <charconv>

#include "stagekit/BitmapFont.h"

namespace stagekit {

namespace {

// Both are views into the parsed text, valid only as long as that text is.
struct Field {
  std::string_view key, value;
};

// Splits `tag key=value key="quoted value" ...` into its tag and fields.
bool splitLine(std::string_view line, std::string_view& tag, std::vector<Field>& fields) {
  fields.clear();
  std::size_t i = 0;
  auto skipBlanks = [&] {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
  };
  skipBlanks();
  std::size_t start = i;
  while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
  // A blank line gives an empty tag and no fields, which the parser passes over.
  tag = line.substr(start, i - start);
  while (true) {
    skipBlanks();
    if (i >= line.size()) return true;
    start = i;
    while (i < line.size() && line[i] != '=' && line[i] != ' ' && line[i] != '\t') ++i;
    std::string_view key = line.substr(start, i - start);
    if (i >= line.size() || line[i] != '=') return false;  // a key without a value
    ++i;
    std::string_view value;
    // Quotes let a value hold blanks: `page id=0 file="my font.png"` gives id "0" and file "my
    // font.png". A missing closing quote fails the line.
    if (i < line.size() && line[i] == '"') {
      std::size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) return false;
      value = line.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      start = i;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
      value = line.substr(start, i - start);
    }
    fields.push_back({key, value});
  }
}

bool toInt(std::string_view text, long long& out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole text must be consumed, so "12px" and "1.5" are refused rather than read as 12 and 1.
  return ec == std::errc() && end == text.data() + text.size();
}

// Reads the integer fields a line needs; fails on a listed key whose value is not a number
// within +-2^24 (no font measure is larger).
class Reader {
 public:
  explicit Reader(const std::vector<Field>& fields) : fields_(fields) {}
  // An absent optional key leaves `out` alone, so the caller's initial value is the default. A key
  // that is present must be valid even when optional. If a key is repeated, the first one counts.
  bool get(std::string_view key, int& out, bool required) {
    for (const Field& f : fields_) {
      if (f.key != key) continue;
      long long v = 0;
      // The limit also keeps later sums such as x + width far inside an int: at most 2^25.
      if (!toInt(f.value, v) || v < -(1 << 24) || v > (1 << 24)) {
        bad_ = std::string(key);
        return false;
      }
      out = static_cast<int>(v);
      return true;
    }
    if (required) bad_ = std::string(key);
    return !required;
  }
  const std::string& bad() const { return bad_; }

 private:
  // A reference, so a Reader serves only until `fields` is refilled for the next line.
  const std::vector<Field>& fields_;
  std::string bad_;
};

}  // namespace

int BitmapFontData::kerning(uint32_t first, uint32_t second) const {
  if (kernings.empty()) return 0;
  // The pair is packed into one 64-bit key, first char in the upper half: 65 then 86 gives 65 *
  // 2^32 + 86. The order matters, so 86 then 65 is another entry.
  auto found = kernings.find((uint64_t{first} << 32) | second);
  return found == kernings.end() ? 0 : found->second;
}

// On failure `out` is reset to an empty font and `error` says why, so no half-read font gets out.
// Lines are read in one pass; checks that need the whole file come after it.
bool parseBitmapFont(std::string_view text, BitmapFontData& out, std::string& error) {
  out = BitmapFontData();
  if (text.size() > kMaxBitmapFontBytes) {
    error = "bitmap font is larger than " + std::to_string(kMaxBitmapFontBytes) + " bytes";
    return false;
  }
  bool haveCommon = false;
  int pageCount = 0;
  int declaredChars = -1;  // "chars count=N", when the file says
  std::vector<Field> fields;
  std::vector<std::pair<uint32_t, BitmapGlyph>> chars;
  std::size_t lineNumber = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    // A last line without a newline has `end` at the text's size, so this steps past it and ends
    // the loop.
    pos = end + 1;
    ++lineNumber;
    std::string_view tag;
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(lineNumber) + ": " + why;
      out = BitmapFontData();
      return false;
    };
    if (!splitLine(line, tag, fields)) return fail("malformed key=value pair");
    Reader read(fields);
    if (tag == "common") {
      int pages = 1;
      if (!read.get("lineHeight", out.lineHeight, true) || !read.get("base", out.base, false) ||
          !read.get("scaleW", out.scaleW, true) || !read.get("scaleH", out.scaleH, true) ||
          !read.get("pages", pages, false)) {
        return fail("bad or missing \"" + read.bad() + "\" in common");
      }
      if (out.lineHeight <= 0) return fail("line height must be positive");
      if (out.scaleW <= 0 || out.scaleH <= 0) return fail("page size must be positive");
      if (pages < 1 || pages > kMaxBitmapFontPages) return fail("bad page count");
      pageCount = pages;
      // Sizes the page list, with empty names marking pages not yet described. This is why page
      // lines must come after common.
      out.pages.assign(static_cast<std::size_t>(pages), std::string());
      haveCommon = true;
    } else if (tag == "page") {
      if (!haveCommon) return fail("page before common");
      int id = -1;
      if (!read.get("id", id, true)) return fail("bad or missing page id");
      if (id < 0 || id >= pageCount) return fail("page id out of range");
      std::string_view file;
      for (const Field& f : fields) {
        if (f.key == "file") file = f.value;
      }
      if (file.empty()) return fail("page without a file");
      out.pages[static_cast<std::size_t>(id)] = std::string(file);
    } else if (tag == "char") {
      int id = -1;
      BitmapGlyph g;
      if (!read.get("id", id, true) || !read.get("x", g.x, false) || !read.get("y", g.y, false) ||
          !read.get("width", g.width, false) || !read.get("height", g.height, false) ||
          !read.get("xoffset", g.xoffset, false) || !read.get("yoffset", g.yoffset, false) ||
          !read.get("xadvance", g.xadvance, false) || !read.get("page", g.page, false)) {
        return fail("bad or missing \"" + read.bad() + "\" in char");
      }
      if (id < 0 || id > 0x10FFFF) return fail("char id out of range");
      if (g.width < 0 || g.height < 0 || g.x < 0 || g.y < 0) return fail("negative char cell");
      // Counts lines, repeated ids included, and so bounds memory at 65536 entries.
      if (chars.size() >= 0x10000) return fail("too many chars");
      // Held back rather than stored in out.glyphs, as common may still follow and the page size
      // is needed to check the cell.
      chars.emplace_back(static_cast<uint32_t>(id), g);
    } else if (tag == "chars") {
      if (!read.get("count", declaredChars, false)) return fail("bad \"count\" in chars");
    } else if (tag == "kerning") {
      int first = -1, second = -1, amount = 0;
      if (!read.get("first", first, true) || !read.get("second", second, true) ||
          !read.get("amount", amount, true)) {
        return fail("bad or missing \"" + read.bad() + "\" in kerning");
      }
      if (first < 0 || second < 0) return fail("kerning char out of range");
      if (out.kernings.size() >= 0x10000) return fail("too many kernings");
      out.kernings[(uint64_t(first) << 32) | uint32_t(second)] = amount;
    }
    // info, kernings and unknown tags carry nothing a label needs.
  }
  if (!haveCommon) {
    error = "no common line";
    out = BitmapFontData();
    return false;
  }
  // Only too few chars fail; more than declared are accepted, and without a count nothing is
  // compared.
  if (declaredChars >= 0 && chars.size() < static_cast<std::size_t>(declaredChars)) {
    // A file cut short at a line's end still parses; its own count tells.
    error = "declares " + std::to_string(declaredChars) + " chars but holds " +
            std::to_string(chars.size()) + " (cut short?)";
    out = BitmapFontData();
    return false;
  }
  for (std::size_t p = 0; p < out.pages.size(); ++p) {
    if (out.pages[p].empty()) {
      error = "page " + std::to_string(p) + " has no file";
      out = BitmapFontData();
      return false;
    }
  }
  // A cell may touch the page edge but not cross it: with scaleW 256, x 250 and width 6 end at 256
  // and pass, width 7 fails. For a repeated id the last cell stays.
  for (auto& [id, g] : chars) {
    if (g.page < 0 || g.page >= pageCount || g.x + g.width > out.scaleW ||
        g.y + g.height > out.scaleH) {
      error = "char " + std::to_string(id) + " lies outside its page";
      out = BitmapFontData();
      return false;
    }
    out.glyphs[id] = g;
  }
  return true;
}

}  // namespace stagekit
