// Where the shell finds the asset pack and puts its screenshots.
#pragma once

#include <string>
#include <vector>

namespace desktop {

// The folder holding the running executable, with a trailing '/' ("" when unknown).
std::string executableFolder();

// The asset-pack folders to search, in order, each with a trailing '/': the Resources/ folder
// beside the executable, then the build's own pack; only those that exist, without repeats.
std::vector<std::string> resourceSearchPaths(const std::string& executableFolder,
                                             const std::string& builtInResources);

// The folder a path's file lives in, with a trailing '/' ("" for a bare name).
std::string folderOf(const std::string& path);

// Why `folder` cannot be the writable folder ("" when it can be, or can be made): it, or a
// folder above it, is something other than a folder (a file, say).
std::string writableFolderProblem(const std::string& folder);

// The folder as an absolute path, taken from the current folder when it is relative: the
// writable folder must be, since a relative name is looked up in the asset pack's folders.
// The folder as given when the current folder cannot be read.
std::string absoluteFolder(const std::string& folder);

// The first "screenshot-NNN.png" (from 001) not yet in `folder` (which ends with '/').
std::string nextScreenshotPath(const std::string& folder);

}  // namespace desktop
