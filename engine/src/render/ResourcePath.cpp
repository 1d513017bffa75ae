/*
 * Turns resource names into absolute paths and save names into paths in the writable folder.
 * Lookup asks FileUtils first, then a folder list; the default list is built once, on first use.
 */
#include "ResourcePath.h"

#include <SDL2/SDL.h>

#include <filesystem>
#include <system_error>

#include "stagekit/FileUtils.h"

namespace stagekit::detail {

const std::vector<std::string>& defaultResourceFolders() {
  static const std::vector<std::string> folders = [] {
    std::vector<std::string> list;
    if (char* base = SDL_GetBasePath()) {
      list.push_back(std::string(base) + "Resources/");
      SDL_free(base);
    }
    list.push_back("Resources/");
    return list;
  }();
  return folders;
}

std::string resolveResource(const std::string& name, const std::vector<std::string>& folders) {
  if (name.empty()) return {};
  std::string found = FileUtils::getInstance()->fullPathForFilename(name);
  // An absolute name is never joined to the folders: it is found as it stands or not at all.
  if (found.empty() && name.front() != '/') {
    found = FileUtils::findInFolders(name, folders.empty() ? defaultResourceFolders() : folders);
  }
  if (found.empty() || found.front() == '/') return found;
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(found, error);
  // When the path cannot be made absolute, the relative one that was found is still returned.
  return error ? found : absolute.string();
}

std::string savePathFor(const std::string& fileName) {
  if (!fileName.empty() && fileName.front() == '/') return fileName;
  return FileUtils::getInstance()->getWritablePath() + fileName;
}

std::string folderOf(const std::string& path) {
  auto slash = path.rfind('/');
  // "fonts/a.png" gives "fonts/".
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace stagekit::detail
