// Name-to-file resolution shared by textures, fonts and particle descriptions, and where saved
// pictures go (internal).
#pragma once

#include <string>
#include <vector>

namespace stagekit::detail {

// The folders tried when FileUtils does not find a name: "Resources/" beside the executable
// and under the current folder.
const std::vector<std::string>& defaultResourceFolders();

// The absolute path of a resource: as FileUtils resolves it, else the first of `folders` (or
// the default folders when empty) holding it; "" when not found. Absolute, so the path can be
// handed to FileUtils again (to read it) whatever its search folders are.
std::string resolveResource(const std::string& name, const std::vector<std::string>& folders = {});

// Where a picture saved under `fileName` goes: an absolute name as it is, else the name in
// the writable folder.
std::string savePathFor(const std::string& fileName);

// The folder part of a path including its trailing '/', or "" for a bare name.
std::string folderOf(const std::string& path);

}  // namespace stagekit::detail
