/*
 * Turns the engine's file list into sorted entries that own their strings. ListDataFiles copies
 * the usable names, asks for size and time, cuts off the extension, gives the engine's list back
 * and only then sorts.
 */
#include "menus/controls/file_list.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "menus/core/engine.h"
#include "menus/core/text_case.h"

namespace menus {

namespace {}  // namespace

std::string FolderPrefix(const std::string& dir) {
  return dir.empty() || dir.back() == '/' ? dir : dir + "/";
}

bool IsSortKey(const std::string& key) {
  const std::string k = Lower(key);
  return k == "name" || k == "size" || k == "time" || k == "rname" || k == "rsize" || k == "rtime";
}

std::vector<FileEntry> ListDataFiles(const std::string& dir, const std::string& ext,
                                     const std::string& sort) {
  std::vector<FileEntry> entries;
  int count = 0;
  engine::FileList list = engine::ListFiles(dir.c_str(), ext.c_str(), &count);
  if (list == nullptr) {
    return entries;
  }
  for (int i = 0; i < count; ++i) {
    // Names go into cvars and from there into command lines: one that could
    // end a line or a command, or open a quote, is left out.
    if (list[i] == nullptr || std::strpbrk(list[i], ";\"\r\n") != nullptr) {
      continue;
    }
    FileEntry entry;
    entry.name = list[i];
    // Sub-directories keep size and time 0, so any key sorts them by name.
    if (ext != "/") {
      engine::FileInfo((FolderPrefix(dir) + entry.name).c_str(), &entry.size, &entry.time);
      // "c.DEM" listed with ".dem" becomes "c"; the file's facts are read first, since that needs
      // the full name.
      if (entry.name.size() >= ext.size() &&
          Lower(entry.name.substr(entry.name.size() - ext.size())) == Lower(ext)) {
        entry.name.resize(entry.name.size() - ext.size());
      }
    }
    entries.push_back(entry);
  }
  engine::FreeFileList(list);
  std::string key = IsSortKey(sort) ? Lower(sort) : "name";
  const bool reverse = key[0] == 'r';
  if (reverse) {
    key.erase(0, 1);
  }
  std::stable_sort(entries.begin(), entries.end(), [&](const FileEntry& a, const FileEntry& b) {
    // Swapping the two sides keeps the comparison strict, as the sort requires; negating the
    // result would make equal entries come before each other.
    const FileEntry& x = reverse ? b : a;
    const FileEntry& y = reverse ? a : b;
    if (key == "size" && x.size != y.size) {
      return x.size < y.size;
    }
    if (key == "time" && x.time != y.time) {
      return x.time < y.time;
    }
    return Lower(x.name) < Lower(y.name);
  });
  return entries;
}

}  // namespace menus
