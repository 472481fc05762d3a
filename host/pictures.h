// Pictures of the stand-in engine: shader handles by name, each picture read
// once from the data folder. A name is tried as given, then with ".tga",
// ".png" and ".jpg" (in place of its own extension, when it has one).
//
// A missing or unreadable picture has size 0 x 0; the rasteriser draws a
// picture call for it as a magenta checkerboard and a tinted rectangle as
// flat colour, so missing art shows without breaking anything.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// RGBA, 4 bytes a pixel, rows from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  Image() = default;
  // Filled with `fill` (bytes red first).
  Image(int w, int h, std::uint32_t fill = 0);
  bool Empty() const { return width <= 0 || height <= 0; }
  // Packed red first, like the engine's colours. No bounds check beyond debug.
  std::uint32_t At(int x, int y) const;
  void Set(int x, int y, std::uint32_t rgba);
  bool operator==(const Image&) const = default;
};

// Decodes a TGA, PNG or JPEG file; nothing when the bytes are none of them.
std::optional<Image> DecodeImage(std::string_view bytes);

class PictureStore {
 public:
  // Reads a file of the game data folder; nothing when it is missing.
  using Loader = std::function<std::optional<std::string>(std::string_view path)>;

  explicit PictureStore(Loader load);

  // Handles from 1, in order of first registration; the picture is read at
  // the first registration of its name.
  int Register(std::string_view name);
  std::string Name(int shader) const;
  // Null for an unknown handle and for a picture that could not be read.
  const Image* Find(int shader) const;
  struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
  };
  Size SizeOf(int shader) const;
  // The file a picture came from; empty when it is missing.
  std::string PathOf(int shader) const;
  // Forgets every handle. The pictures read so far are kept and found again
  // by name, unread, so the same folder must stay behind the loader.
  void Reset();

 private:
  struct Entry {
    std::string name;
    std::string path;
    // Shared: a handle made again after Reset costs no copy of the pixels.
    std::shared_ptr<const Image> image;
  };
  Loader load_;
  std::vector<Entry> entries_;
  std::map<std::string, Entry, std::less<>> kept_;
};

}  // namespace host
