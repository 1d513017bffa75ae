#include "FontFileCheck.h"

#include <cstdint>
#include <fstream>
#include <vector>

#include "stagekit/FontLibrary.h"

namespace stagekit::detail {
namespace {

constexpr uint32_t tag(const char (&t)[5]) {
  return static_cast<uint32_t>(static_cast<uint8_t>(t[0])) << 24 |
         static_cast<uint32_t>(static_cast<uint8_t>(t[1])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(t[2])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(t[3]));
}

constexpr uint32_t kCollection = tag("ttcf");
// The versions a single face's offset table starts with: TrueType outlines, CFF outlines, and
// the two older Apple tags.
constexpr uint32_t kFaceVersions[] = {0x00010000u, tag("OTTO"), tag("true"), tag("typ1")};

// Big-endian reads from a file of known size; a read past the end fails.
class FontBytes {
 public:
  explicit FontBytes(const std::string& path) : in_(path, std::ios::binary) {
    if (in_) {
      in_.seekg(0, std::ios::end);
      size_ = static_cast<uint64_t>(in_.tellg());
    }
  }
  bool opened() const { return static_cast<bool>(in_); }
  uint64_t size() const { return size_; }

  // `count` bytes at `offset`, false when they are not all in the file.
  bool read(uint64_t offset, std::size_t count, std::vector<uint8_t>& out) {
    if (offset + count > size_) return false;
    out.resize(count);
    in_.seekg(static_cast<std::streamoff>(offset));
    in_.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(count));
    return static_cast<bool>(in_);
  }

 private:
  std::ifstream in_;
  uint64_t size_ = 0;
};

uint32_t u32(const std::vector<uint8_t>& b, std::size_t at) {
  return static_cast<uint32_t>(b[at]) << 24 | static_cast<uint32_t>(b[at + 1]) << 16 |
         static_cast<uint32_t>(b[at + 2]) << 8 | static_cast<uint32_t>(b[at + 3]);
}

uint16_t u16(const std::vector<uint8_t>& b, std::size_t at) {
  return static_cast<uint16_t>(b[at] << 8 | b[at + 1]);
}

std::string tagText(uint32_t t) {
  std::string text;
  for (int shift = 24; shift >= 0; shift -= 8) {
    const char c = static_cast<char>((t >> shift) & 0xFF);
    text += c >= ' ' && c <= '~' ? c : '?';
  }
  return text;
}

bool isFaceVersion(uint32_t version) {
  for (uint32_t known : kFaceVersions) {
    if (version == known) return true;
  }
  return false;
}

// The damage of the face whose offset table starts at `at` ("" when its tables fit).
std::string faceDamage(FontBytes& file, uint64_t at) {
  std::vector<uint8_t> bytes;
  if (!file.read(at, 12, bytes)) return "cut short inside its table directory";
  if (!isFaceVersion(u32(bytes, 0))) return "a face of the collection is not a font";
  const uint16_t tables = u16(bytes, 4);
  if (!file.read(at + 12, std::size_t{16} * tables, bytes)) {
    return "cut short inside its table directory";
  }
  for (std::size_t i = 0; i < tables; ++i) {
    const uint64_t offset = u32(bytes, i * 16 + 8);
    const uint64_t end = offset + u32(bytes, i * 16 + 12);
    if (end > file.size()) {
      return "cut short: its table \"" + tagText(u32(bytes, i * 16)) + "\" ends at byte " +
             std::to_string(end) + " of " + std::to_string(file.size());
    }
  }
  return "";
}

}  // namespace

std::string fontFileDamage(const std::string& path) {
  FontBytes file(path);
  std::vector<uint8_t> head;
  if (file.opened() && file.size() > kMaxFontFileBytes) {
    return "larger than " + std::to_string(kMaxFontFileBytes) + " bytes";
  }
  if (!file.opened() || !file.read(0, 4, head)) return "";
  const uint32_t version = u32(head, 0);
  if (isFaceVersion(version)) return faceDamage(file, 0);
  if (version != kCollection) return "";
  // A collection: its header, then each face's offset table where the header says.
  if (!file.read(8, 4, head)) return "cut short inside its table directory";
  const uint32_t faces = u32(head, 0);
  if (!file.read(12, std::size_t{4} * faces, head)) return "cut short inside its table directory";
  for (std::size_t i = 0; i < faces; ++i) {
    if (std::string why = faceDamage(file, u32(head, i * 4)); !why.empty()) return why;
  }
  return "";
}

}  // namespace stagekit::detail
