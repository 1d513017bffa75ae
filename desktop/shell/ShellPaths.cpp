/*
 * Finds and checks folders through the error-code forms of std::filesystem, so a failed query
 * leads to a fallback answer instead of an exception. Folders that get a name appended directly
 * must end in a slash.
 */
#include "shell/ShellPaths.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace desktop {
namespace fs = std::filesystem;

namespace {

// An empty folder stays empty, since adding a slash would turn it into the root.
std::string withSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

std::string executableFolder() {
  std::error_code ec;
  // This link exists on Linux; where it cannot be read the result is empty, and
  // resourceSearchPaths then leaves out that candidate.
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return withSlash(self.parent_path().string());
}

std::vector<std::string> resourceSearchPaths(const std::string& executableFolder,
                                             const std::string& builtInResources) {
  std::vector<std::string> paths;
  std::vector<std::string> candidates;
  if (!executableFolder.empty()) candidates.push_back(withSlash(executableFolder) + "Resources/");
  if (!builtInResources.empty()) candidates.push_back(withSlash(builtInResources));
  for (const std::string& candidate : candidates) {
    std::error_code ec;
    if (!fs::is_directory(candidate, ec)) continue;
    // Comparing canonical forms makes two spellings of one folder, or a symbolic link to it, count
    // as a repeat; the first spelling is kept.
    fs::path canonical = fs::weakly_canonical(candidate, ec);
    bool repeat = std::any_of(paths.begin(), paths.end(), [&](const std::string& p) {
      std::error_code e;
      return fs::weakly_canonical(p, e) == canonical;
    });
    if (!repeat) paths.push_back(candidate);
  }
  return paths;
}

std::string folderOf(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Nothing is created here, so two calls without a save between them return the same name. Three
// digits is a minimum width: 999 is followed by 1000.
std::string nextScreenshotPath(const std::string& folder) {
  for (int n = 1;; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "screenshot-%03d.png", n);
    std::string path = folder + name;
    std::error_code ec;
    if (!fs::exists(path, ec)) return path;
  }
}

std::string writableFolderProblem(const std::string& folder) {
  std::error_code ec;
  // Walks from the folder up to the root. With a plain file at /tmp/a, the folder /tmp/a/b is
  // refused once the walk reaches /tmp/a.
  for (std::filesystem::path p = std::filesystem::absolute(folder, ec); !ec && !p.empty();
       p = p.parent_path()) {
    const auto status = std::filesystem::status(p, ec);
    if (ec) {
      ec.clear();  // absent: made later, once the folders above it are
    } else if (!std::filesystem::is_directory(status)) {
      return p.string() + " is not a folder";
    }
    // The root is its own parent, so without this the loop would never end.
    if (p == p.parent_path()) break;
  }
  return {};
}

std::string absoluteFolder(const std::string& folder) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(folder, ec);
  return ec ? folder : absolute.string();
}

}  // namespace desktop
