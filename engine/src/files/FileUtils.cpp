// Search paths, the writable folder and reading files.
#include "stagekit/FileUtils.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "stagekit/Log.h"
#include "stagekit/PlistReader.h"

namespace stagekit {
namespace {

constexpr const char* kTag = "files";

// Null means that the built-in fallback serves. The pointer is only stored here, never deleted, so
// the installed object must outlive its use.
FileUtils* installed = nullptr;

// "res" becomes "res/" and "res/" stays as it is. An empty path stays empty, because a slash alone
// would turn it into the root folder.
std::string withTrailingSlash(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

// The error_code overload keeps a missing or unreachable path from throwing; it simply counts as
// not readable.
bool isReadableFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error) && ::access(path.c_str(), R_OK) == 0;
}

}  // namespace

FileUtils::FileUtils() = default;

FileUtils* FileUtils::getInstance() {
  static FileUtils fallback;
  return installed ? installed : &fallback;
}

// Passing null brings the fallback back.
void FileUtils::setInstance(FileUtils* files) {
  installed = files;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
  searchPaths_.clear();
  for (const std::string& path : paths) searchPaths_.push_back(withTrailingSlash(path));
  // Remembered paths were found through the old folders and could now name the wrong file.
  resolved_.clear();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
  std::string folder = withTrailingSlash(path);
  if (front) {
    // Folders are tried in order and the first match wins, so a folder at the front overrides
    // files of the same name further back.
    searchPaths_.insert(searchPaths_.begin(), folder);
  } else {
    searchPaths_.push_back(folder);
  }
  resolved_.clear();
}

// An absolute name is checked as it stands and ignores the folders. The result is empty when
// nothing readable is found.
std::string FileUtils::findInFolders(const std::string& name,
                                     const std::vector<std::string>& folders) {
  if (name.empty()) return {};
  if (name.front() == '/') return isReadableFile(name) ? name : std::string();
  for (const std::string& folder : folders) {
    std::string path = withTrailingSlash(folder) + name;
    if (isReadableFile(path)) return path;
  }
  return {};
}

// With the folders "a/" and "b/" and a file x.png only in the second, "x.png" gives "b/x.png".
// Without search paths a relative name is tried against the working directory.
std::string FileUtils::fullPathForFilename(const std::string& name) const {
  if (name.empty() || name.front() == '/') return findInFolders(name, {});

  auto cached = resolved_.find(name);
  if (cached != resolved_.end()) return cached->second;

  std::string path = searchPaths_.empty() ? (isReadableFile(name) ? name : std::string())
                                          : findInFolders(name, searchPaths_);
  // Misses are not remembered, so a file that is created later is still found.
  if (!path.empty()) resolved_.emplace(name, path);
  return path;
}

bool FileUtils::isFileExist(const std::string& name) const {
  return !fullPathForFilename(name).empty();
}

// Chooses the first usable base: an absolute data home, then the home folder, then the working
// directory. A home of "/home/u" gives "/home/u/.local/share/" followed by the game folder and a
// slash.
std::string FileUtils::defaultWritablePath(const char* xdgDataHome, const char* home) {
  // The XDG rules ignore a relative data home.
  if (xdgDataHome && xdgDataHome[0] == '/') {
    return withTrailingSlash(xdgDataHome) + kGameFolder + "/";
  }
  if (home && home[0] != '\0') return withTrailingSlash(home) + ".local/share/" + kGameFolder + "/";
  return std::string("./") + kGameFolder + "/";
}

// Creates the folder on demand. The path is returned even when that fails, so a caller still has
// to handle a failing write.
std::string FileUtils::getWritablePath() const {
  std::string path = writablePath_.empty()
                         ? defaultWritablePath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))
                         : writablePath_;
  std::error_code error;
  if (!std::filesystem::is_directory(path, error)) {
    // This call sets the error anew, so the check below sees only a failed creation and not what
    // the folder test left behind.
    std::filesystem::create_directories(path, error);
    if (error) {
      SK_LOGE(kTag, "cannot create the writable folder %s: %s", path.c_str(),
              error.message().c_str());
    }
  }
  return path;
}

// An empty path goes back to the default location. Any other is created at once, so a failure is
// logged here rather than at the first save.
void FileUtils::setWritablePath(const std::string& path) {
  writablePath_ = withTrailingSlash(path);
  if (!writablePath_.empty()) getWritablePath();
}

// An unresolved name reaches the reader as an empty path, which it reports as NOT_FOUND. Empty
// data can also come from an empty file; only the result tells the two apart.
ValueData FileUtils::getDataFromFile(const std::string& name, std::size_t maxBytes,
                                     FileRead* result) const {
  ValueData data;
  const FileRead read = readFileWithin(fullPathForFilename(name), maxBytes, data);
  if (result) *result = read;
  return data;
}

std::string FileUtils::getStringFromFile(const std::string& name, std::size_t maxBytes,
                                         FileRead* result) const {
  std::string text;
  const FileRead read = readFileWithin(fullPathForFilename(name), maxBytes, text);
  if (result) *result = read;
  return text;
}

// Each failure is logged here with its cause, so callers just return an empty value. The root may
// be used only after true.
bool FileUtils::readPlist(const std::string& name, Value& root) const {
  std::string path = fullPathForFilename(name);
  if (path.empty()) {
    SK_LOGE(kTag, "property list \"%s\" not found", name.c_str());
    return false;
  }
  std::string text;
  if (FileRead read = readFileWithin(path, PlistReader::kMaxDocumentBytes, text);
      read != FileRead::OK) {
    SK_LOGE(kTag, "property list %s %s", path.c_str(),
            describeFileRead(read, PlistReader::kMaxDocumentBytes).c_str());
    return false;
  }
  std::string reason;
  if (!PlistReader::parse(text, root, reason)) {
    SK_LOGE(kTag, "property list %s is malformed: %s", path.c_str(), reason.c_str());
    return false;
  }
  return true;
}

// An empty map stands for a failure as well as for an empty dictionary.
ValueMap FileUtils::getValueMapFromFile(const std::string& name) const {
  Value root;
  if (!readPlist(name, root)) return {};
  if (root.getType() != Value::Type::MAP) {
    SK_LOGE(kTag, "property list \"%s\" does not hold a dictionary", name.c_str());
    return {};
  }
  return std::move(root.asValueMap());
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& name) const {
  Value root;
  if (!readPlist(name, root)) return {};
  if (root.getType() != Value::Type::VECTOR) {
    SK_LOGE(kTag, "property list \"%s\" does not hold an array", name.c_str());
    return {};
  }
  return std::move(root.asValueVector());
}

}  // namespace stagekit
