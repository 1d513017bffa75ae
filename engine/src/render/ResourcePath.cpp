#include "ResourcePath.h"

#include <SDL2/SDL.h>
#include <sys/stat.h>

#include "stagekit/FileUtils.h"

namespace stagekit::detail {

namespace {
bool isRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string withSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}
}  // namespace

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
  if (!found.empty()) return found;
  if (name.front() == '/') return isRegularFile(name) ? name : std::string();
  for (const std::string& folder : folders.empty() ? defaultResourceFolders() : folders) {
    std::string path = withSlash(folder) + name;
    if (isRegularFile(path)) return path;
  }
  return {};
}

std::string folderOf(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace stagekit::detail
