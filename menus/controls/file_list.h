// Names of the data folder's files through the engine's list, sorted.
#pragma once

#include <string>
#include <vector>

namespace menus {

struct FileEntry {
  std::string name;  // without the extension
};

enum class FileSort { kName, kReverseName };

// The names in `dir` with the extension `ext`, sorted by `sort` ("name" or
// "rname"; names compare without regard to case).
std::vector<FileEntry> ListDataFiles(const std::string& dir, const std::string& ext,
                                     const std::string& sort);

}  // namespace menus
