#include "menus/controls/file_list.h"

#include <algorithm>
#include <cctype>

#include "menus/core/engine.h"

namespace menus {

namespace {

std::string Lower(std::string s) {
  for (char& c : s) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return s;
}

}  // namespace

std::vector<FileEntry> ListDataFiles(const std::string& dir, const std::string& ext,
                                     const std::string& sort) {
  std::vector<FileEntry> entries;
  int count = 0;
  engine::FileList list = engine::ListFiles(dir.c_str(), ext.c_str(), &count);
  if (list == nullptr) {
    return entries;
  }
  for (int i = 0; i < count; ++i) {
    if (list[i] == nullptr) {
      continue;
    }
    std::string name = list[i];
    if (ext != "/" && name.size() >= ext.size() &&
        Lower(name.substr(name.size() - ext.size())) == Lower(ext)) {
      name.resize(name.size() - ext.size());
    }
    entries.push_back({name});
  }
  engine::FreeFileList(list);
  const bool reverse = Lower(sort) == "rname";
  std::stable_sort(entries.begin(), entries.end(),
                   [reverse](const FileEntry& a, const FileEntry& b) {
                     return reverse ? Lower(b.name) < Lower(a.name) : Lower(a.name) < Lower(b.name);
                   });
  return entries;
}

}  // namespace menus
