// Whole-file reads within a limit.
#include "stagekit/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <new>
#include <stdexcept>

namespace stagekit {
namespace {

// Closes a descriptor when the read ends, however it ends.
class Descriptor {
 public:
  // The object owns the descriptor from here on. A negative value from a failed open is accepted
  // and never closed.
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  // Copying is ruled out because two owners would close the same descriptor number twice.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

constexpr std::size_t kChunk = 64 * 1024;

// Fills a string or a byte vector. On every result but OK the buffer ends up empty, so a caller
// never sees part of a file.
template <class Buffer>
FileRead readInto(const std::string& path, std::size_t maxBytes, Buffer& out) {
  out.clear();
  if (path.empty()) return FileRead::NOT_FOUND;
  // Non-blocking, so a pipe put where a file should be cannot hold the open up.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.get() < 0)
    return errno == ENOENT || errno == ENOTDIR ? FileRead::NOT_FOUND : FileRead::UNREADABLE;
  struct stat info {};
  // Asks the open descriptor rather than the path, so the size and type belong to the very file
  // that is read below.
  if (::fstat(file.get(), &info) != 0) return FileRead::UNREADABLE;
  if (!S_ISREG(info.st_mode)) return FileRead::NOT_A_FILE;
  const auto size = static_cast<unsigned long long>(info.st_size);
  if (size > maxBytes) return FileRead::TOO_LARGE;
  // The buffer may reach one byte past the limit, which is how a growing file is caught. At
  // SIZE_MAX the addition would wrap to 0, so the limit itself is used.
  const std::size_t cap = maxBytes < SIZE_MAX ? maxBytes + 1 : maxBytes;
  try {
    // One byte more than the file holds, to see it end; more only when it grows meanwhile.
    out.resize(static_cast<std::size_t>(size) + 1);
    std::size_t filled = 0;
    for (;;) {
      // With a limit of 100 and a file of 10 bytes, the buffer starts at 11. If all 11 fill up, it
      // grows to min(11 + 65536, 101) = 101, and filling that gives TOO_LARGE.
      if (filled == out.size()) {
        if (filled > maxBytes) {
          out = Buffer();
          return FileRead::TOO_LARGE;
        }
        out.resize(std::min(filled + kChunk, cap));
      }
      const ssize_t got = ::read(file.get(), out.data() + filled, out.size() - filled);
      // A signal interrupted the read before any byte arrived, so it is tried again.
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        out = Buffer();
        return FileRead::UNREADABLE;
      }
      if (got == 0) break;
      filled += static_cast<std::size_t>(got);
    }
    out.resize(filled);
    return FileRead::OK;
  } catch (const std::bad_alloc&) {
    out = Buffer();
    return FileRead::OUT_OF_MEMORY;
  } catch (const std::length_error&) {
    out = Buffer();
    return FileRead::OUT_OF_MEMORY;
  }
}

}  // namespace

FileRead readFileWithin(const std::string& path, std::size_t maxBytes, std::string& out) {
  return readInto(path, maxBytes, out);
}

FileRead readFileWithin(const std::string& path, std::size_t maxBytes, std::vector<uint8_t>& out) {
  return readInto(path, maxBytes, out);
}

// The phrases are worded to follow a file's name, as in the log line of readPlist().
std::string describeFileRead(FileRead result, std::size_t maxBytes) {
  switch (result) {
    case FileRead::OK:
      return "was read";
    case FileRead::NOT_FOUND:
      return "is missing";
    case FileRead::NOT_A_FILE:
      return "is not a regular file";
    case FileRead::TOO_LARGE:
      return "is larger than " + std::to_string(maxBytes) + " bytes";
    case FileRead::OUT_OF_MEMORY:
      return "is too large for the memory left";
    case FileRead::UNREADABLE:
      return "cannot be read";
  }
  return "cannot be read";
}

}  // namespace stagekit
