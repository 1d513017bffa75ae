// Files: search paths, name resolution, the writable folder, reading files and property lists.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "stagekit/FileRead.h"
#include "stagekit/Value.h"

namespace stagekit {

// Resolves the names the game asks for against an ordered list of folders and reads files.
// The desktop writable folder is $XDG_DATA_HOME/<game>/, else ~/.local/share/<game>/, made
// when missing; setWritablePath() overrides it (the shell's --data-dir, tests' temp folders).
// Folder paths are returned with a trailing '/', so a file's path is folder + name.
class FileUtils {
 public:
  // The game's folder name under the data home.
  static constexpr const char* kGameFolder = "monkey-care";

  FileUtils();
  virtual ~FileUtils() = default;
  FileUtils(const FileUtils&) = delete;
  FileUtils& operator=(const FileUtils&) = delete;

  // Replaces the whole list of folders searched, in order.
  void setSearchPaths(const std::vector<std::string>& paths);
  // Appends one folder to the list (or puts it first).
  void addSearchPath(const std::string& path, bool front = false);
  // The folders searched, each with a trailing '/'.
  const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

  // The full path of the first readable regular file `name` found in the search folders (an
  // absolute name is taken as it is; with no search folders a name is tried as given);
  // "" when not found.
  virtual std::string fullPathForFilename(const std::string& name) const;
  // True when the name resolves to a readable regular file.
  bool isFileExist(const std::string& name) const;
  // The path of `name` in the first of `folders` (with or without a trailing '/') holding it
  // as a readable regular file; an absolute name is taken as it is; "" when not found. The
  // rule fullPathForFilename applies to the search folders, for callers with folders of their
  // own.
  static std::string findInFolders(const std::string& name,
                                   const std::vector<std::string>& folders);

  // The writable folder, with a trailing '/', created when missing.
  virtual std::string getWritablePath() const;
  // Overrides the writable folder (created when missing); "" restores the default.
  void setWritablePath(const std::string& path);

  // The bytes of a file by name or path when it holds at most `maxBytes` (see FileRead.h: the
  // size is checked before anything is read); empty otherwise. Not logged: callers report the
  // failure in their own words. `result` tells an empty file from a failure, and which.
  ValueData getDataFromFile(const std::string& name, std::size_t maxBytes,
                            FileRead* result = nullptr) const;
  std::string getStringFromFile(const std::string& name, std::size_t maxBytes,
                                FileRead* result = nullptr) const;

  // Reads an XML property list whose root is a dictionary (resp. an array). A missing, empty,
  // oversized or malformed file, or one with another root, logs one error naming the file and
  // gives an empty result.
  ValueMap getValueMapFromFile(const std::string& name) const;
  ValueVector getValueVectorFromFile(const std::string& name) const;

  // Forgets the remembered resolutions (a file added to or removed from a search folder).
  void purgeCachedEntries() const { resolved_.clear(); }

  // The installed instance; a default one (search list empty, default writable folder) when
  // the host has installed none.
  static FileUtils* getInstance();
  // Installs the instance game code reaches (not owned; null restores the default one).
  static void setInstance(FileUtils* files);

  // The default desktop writable folder for a given environment lookup (exposed for tests).
  static std::string defaultWritablePath(const char* xdgDataHome, const char* home);

 private:
  // Reads a property list's root value; false (logged) on any failure.
  bool readPlist(const std::string& name, Value& root) const;

  std::vector<std::string> searchPaths_;
  std::string writablePath_;
  // Names already resolved (hits only, so a file that appears later is still found).
  mutable std::unordered_map<std::string, std::string> resolved_;
};

}  // namespace stagekit
