// Reading a whole file within a size limit: the one way the engine and the game read a file
// into memory. The size is checked before anything is read, and reading stops past the limit
// (a file that grows meanwhile is refused too), so no file, of any size, costs more memory than
// its reader's limit; a file too large for the memory left is refused like one that cannot be
// read, never by ending the game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace stagekit {

// What a bounded read found.
enum class FileRead {
  OK,             // read whole (it may be empty)
  NOT_FOUND,      // no file at the path
  NOT_A_FILE,     // a folder, a device or a pipe
  TOO_LARGE,      // more bytes than the limit
  OUT_OF_MEMORY,  // within the limit, but the memory for it could not be had
  UNREADABLE,     // no permission, or a read failed
};

// Reads the regular file at `path` into `out` when it holds at most `maxBytes`. `out` is
// empty unless the result is OK. Nothing is logged: the caller says what failed and what it
// does instead, with describeFileRead's words.
FileRead readFileWithin(const std::string& path, std::size_t maxBytes, std::string& out);
FileRead readFileWithin(const std::string& path, std::size_t maxBytes, std::vector<uint8_t>& out);

// What the file is, for a log line after its name: "is missing", "is larger than 16777216
// bytes", "is too large for the memory left", "cannot be read", ...
std::string describeFileRead(FileRead result, std::size_t maxBytes);

}  // namespace stagekit
