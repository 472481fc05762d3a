#include "host/data_folder.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#ifdef __linux__
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#endif

#include "host/memory_listing.h"
#include "host/text_util.h"

namespace host {

namespace fs = std::filesystem;

namespace {

bool IsInside(const fs::path& root, const fs::path& path) {
  auto r = root.begin();
  auto p = path.begin();
  for (; r != root.end(); ++r, ++p) {
    if (p == path.end() || *r != *p) {
      return false;
    }
  }
  return true;
}

// Engine paths use '/'; a backslash, a drive, a root or a ".." part never
// names a file of the game.
bool IsPlainRelative(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find(':') != std::string_view::npos) {
    return false;
  }
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t stop = std::min(path.find('/', start), path.size());
    if (path.substr(start, stop - start) == "..") {
      return false;
    }
    start = stop + 1;
  }
  return true;
}

// `relative` (plain, see above) below the canonical `root`, and the status of
// its last part when that exists. Only a path through a symbolic link needs
// the file system to resolve it; any other stays where it is written.
std::optional<fs::path> Locate(const fs::path& root, std::string_view relative,
                               fs::file_status* last) {
  const fs::path written(relative);
  fs::path full = root;
  fs::file_status status;
  bool exists = true;
  for (const fs::path& part : written) {
    full /= part;
    if (!exists) {
      continue;
    }
    std::error_code error;
    status = fs::symlink_status(full, error);
    if (fs::is_symlink(status)) {
      full = fs::weakly_canonical(root / written, error);
      if (error || !IsInside(root, full)) {
        return std::nullopt;
      }
      if (last != nullptr) {
        *last = fs::status(full, error);
      }
      return full;
    }
    exists = fs::exists(status);
  }
  if (last != nullptr) {
    *last = exists ? status : fs::file_status(fs::file_type::not_found);
  }
  return full.lexically_normal();
}

#ifdef __linux__
// A file below the canonical root through no symbolic link at all, in one
// walk of the path and one read: what most loads are. A path missing before
// any link is missing either way. Nothing when the path has a link or cannot
// be opened so, or the kernel cannot walk it this way: the portable way then
// decides, so the result is the same.
std::optional<std::optional<std::string>> ReadWithoutLinks(const fs::path& full) {
  open_how how{};
  // Not blocking: a named pipe is opened only to be refused.
  how.flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  how.resolve = RESOLVE_NO_SYMLINKS;
  const long fd = ::syscall(SYS_openat2, AT_FDCWD, full.c_str(), &how, sizeof how);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) {
      return std::optional<std::string>();
    }
    return std::nullopt;
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{static_cast<int>(fd)};
  struct stat info {};
  if (::fstat(closer.fd, &info) != 0) {
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    return std::optional<std::string>();  // a folder or a device: no file
  }
  // One byte more than the size: a read that fills it all means the file
  // grew, and it is read on to its end.
  std::string text(static_cast<std::size_t>(info.st_size) + 1, '\0');
  std::size_t size = 0;
  for (;;) {
    const ssize_t got = ::read(closer.fd, text.data() + size, text.size() - size);
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      return std::nullopt;
    }
    size += static_cast<std::size_t>(got);
    if (got == 0 || size < text.size()) {
      break;
    }
    text.resize(2 * text.size());
  }
  text.resize(size);
  return std::optional<std::string>(std::move(text));
}
#endif

}  // namespace

DataFolder::DataFolder(fs::path root) {
  std::error_code error;
  root_ = fs::weakly_canonical(fs::absolute(root), error);
  if (error) {
    root_ = root;
  }
}

std::optional<fs::path> DataFolder::Resolve(std::string_view path) const {
  if (!IsPlainRelative(path)) {
    return std::nullopt;
  }
  return Locate(root_, path, nullptr);
}

void DataFolder::AddMemoryFile(std::string path, std::string text) {
  memoryFiles_[std::move(path)] = std::move(text);
}

std::optional<std::string> DataFolder::Read(std::string_view path) const {
  if (!IsPlainRelative(path)) {
    return std::nullopt;
  }
  if (const auto memory = memoryFiles_.find(std::string(path)); memory != memoryFiles_.end()) {
    return memory->second;
  }
#ifdef __linux__
  if (auto text = ReadWithoutLinks(root_ / path)) {
    return std::move(*text);
  }
#endif
  fs::file_status status;
  const auto full = Locate(root_, path, &status);
  if (!full || !fs::is_regular_file(status)) {
    return std::nullopt;
  }
  std::ifstream in(*full, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  // Read in large pieces straight into the text: no seeks to learn the
  // size, and a file that grows while it is read is read to its end.
  std::string text;
  char piece[1 << 14];
  while (in.read(piece, sizeof piece) || in.gcount() > 0) {
    text.append(piece, static_cast<std::size_t>(in.gcount()));
  }
  return text;
}

std::vector<std::string> DataFolder::List(std::string_view dir, std::string_view ext) const {
  std::vector<std::string> names;
  std::string trimmed(dir);
  while (!trimmed.empty() && trimmed.back() == '/') {
    trimmed.pop_back();
  }
  // Files in memory stand beside the folder's own (an editor's unsaved file).
  AddMemoryNames(memoryFiles_, trimmed, ext, names);
  const auto full = trimmed.empty() ? std::optional<fs::path>(root_) : Resolve(trimmed);
  std::error_code error;
  const bool onDisk = full && fs::is_directory(*full, error);
  for (const auto& entry :
       onDisk ? fs::directory_iterator(*full, error) : fs::directory_iterator()) {
    const std::string name = entry.path().filename().string();
    if (ext == "/") {
      if (entry.is_directory(error)) {
        names.push_back(name);
      }
    } else if (entry.is_regular_file(error) &&
               (ext.empty() ||
                (name.size() >= ext.size() &&
                 EqualsNoCase(std::string_view(name).substr(name.size() - ext.size()), ext)))) {
      names.push_back(name);
    }
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

char* FileBuffers::Hold(const std::string& text) {
  auto buffer = std::make_unique<char[]>(text.size() + 1);
  std::memcpy(buffer.get(), text.data(), text.size());
  char* pointer = buffer.get();
  files_.emplace(pointer, std::move(buffer));
  return pointer;
}

bool FileBuffers::Release(void* buffer) {
  return files_.erase(buffer) == 1;
}

char** FileBuffers::HoldList(const std::vector<std::string>& names) {
  auto list = std::make_unique<List>();
  list->names = names;
  for (std::string& name : list->names) {
    list->pointers.push_back(name.data());
  }
  list->pointers.push_back(nullptr);
  char** pointer = list->pointers.data();
  lists_.emplace(pointer, std::move(list));
  return pointer;
}

bool FileBuffers::ReleaseList(char** list) {
  return lists_.erase(list) == 1;
}

}  // namespace host
