// The game's file system: files below one data folder. Paths that would leave
// the folder are refused as missing files.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class DataFolder {
 public:
  explicit DataFolder(std::filesystem::path root);

  // The file's path below the folder, or nothing when it is missing or lies
  // outside the folder.
  std::optional<std::filesystem::path> Resolve(std::string_view path) const;
  std::optional<std::string> Read(std::string_view path) const;
  // Names in a directory with an extension ("/" for sub-directories, "" for
  // all files), sorted.
  std::vector<std::string> List(std::string_view dir, std::string_view ext) const;
  const std::filesystem::path& Root() const { return root_; }
  // A file that exists only in memory, found before the folder's own files
  // (for fuzzing and tests that need no disk).
  void AddMemoryFile(std::string path, std::string text);

 private:
  std::filesystem::path root_;
  std::map<std::string, std::string> memoryFiles_;
};

// The engine-side buffers handed out by `LoadFile` and `ListFiles`.
class FileBuffers {
 public:
  // A zero-terminated copy of `text`.
  char* Hold(const std::string& text);
  bool Release(void* buffer);
  char** HoldList(const std::vector<std::string>& names);
  bool ReleaseList(char** list);
  std::size_t Outstanding() const { return files_.size() + lists_.size(); }

 private:
  struct List {
    std::vector<std::string> names;
    std::vector<char*> pointers;
  };
  std::map<const void*, std::unique_ptr<char[]>> files_;
  std::map<const void*, std::unique_ptr<List>> lists_;
};

}  // namespace host
