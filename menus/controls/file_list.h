// Names of the data folder's files through the engine's list, sorted.
#pragma once

#include <string>
#include <vector>

namespace menus {

struct FileEntry {
  std::string name;  // without the extension
  int size = 0;
  int time = 0;
};

// `dir` as the start of its files' paths: with a slash at its end, unless it
// is empty (the data folder itself).
std::string FolderPrefix(const std::string& dir);

// Whether `key` is a sort key: "name", "size", "time", or one of them with
// "r" before it for the reverse order.
bool IsSortKey(const std::string& key);

// The names in `dir` with the extension `ext` ("/" lists sub-directories),
// sorted by `sort` (names compare without regard to case and break ties;
// anything but a sort key sorts by name).
std::vector<FileEntry> ListDataFiles(const std::string& dir, const std::string& ext,
                                     const std::string& sort);

}  // namespace menus
