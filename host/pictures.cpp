/*
 * Turns picture names into handles and decoded RGBA pixels. Register tries a name's candidate
 * files through the loader until one decodes, and stores the outcome even when none does. A handle
 * is a position in entries_ plus one, and the lookups check that range before using it. Reset
 * moves the entries into kept_, from which a later Register takes them without loading again.
 */
#include "host/pictures.h"

#include <stb_image.h>

#include <algorithm>
#include <cassert>
#include <climits>
#include <memory>

namespace host {
namespace {

std::vector<std::string> Candidates(std::string_view name) {
  std::vector<std::string> out{std::string(name)};
  std::string stem(name);
  const std::size_t slash = stem.find_last_of('/');
  const std::size_t dot = stem.find_last_of('.');
  // A dot counts as an extension only after the last slash: "gfx/v1.2/logo" keeps its whole stem.
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
    stem.resize(dot);
  }
  for (const char* ext : {".tga", ".png", ".jpg"}) {
    std::string candidate = stem + ext;
    // "logo.tga" gives "logo.tga", "logo.png", "logo.jpg"; the name as given is not tried twice.
    if (std::find(out.begin(), out.end(), candidate) == out.end()) {
      out.push_back(std::move(candidate));
    }
  }
  return out;
}

}  // namespace

Image::Image(int w, int h, std::uint32_t fill) : width(std::max(0, w)), height(std::max(0, h)) {
  rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    for (std::size_t k = 0; k < 4; ++k) {
      // The lowest byte goes first: 0xFF0000FF is stored as 255, 0, 0, 255, an opaque red.
      rgba[i + k] = static_cast<std::uint8_t>(fill >> (8 * k));
    }
  }
}

std::uint32_t Image::At(int x, int y) const {
  assert(x >= 0 && y >= 0 && x < width && y < height);
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                         static_cast<std::size_t>(x)) *
                        4;
  return static_cast<std::uint32_t>(rgba[i]) | static_cast<std::uint32_t>(rgba[i + 1]) << 8 |
         static_cast<std::uint32_t>(rgba[i + 2]) << 16 |
         static_cast<std::uint32_t>(rgba[i + 3]) << 24;
}

void Image::Set(int x, int y, std::uint32_t value) {
  assert(x >= 0 && y >= 0 && x < width && y < height);
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                         static_cast<std::size_t>(x)) *
                        4;
  for (std::size_t k = 0; k < 4; ++k) {
    rgba[i + k] = static_cast<std::uint8_t>(value >> (8 * k));
  }
}

std::optional<Image> DecodeImage(std::string_view bytes) {
  // stb_image takes the length as an int, so a larger input has to be refused before the cast.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    return std::nullopt;
  }
  int w = 0;
  int h = 0;
  int channels = 0;
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                            static_cast<int>(bytes.size()), &w, &h, &channels, 4),
      stbi_image_free);
  if (!pixels || w <= 0 || h <= 0) {
    return std::nullopt;
  }
  Image image;
  image.width = w;
  image.height = h;
  image.rgba.assign(pixels.get(),
                    pixels.get() + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  return image;
}

PictureStore::PictureStore(Loader load) : load_(std::move(load)) {}

int PictureStore::Register(std::string_view name) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    // An exact comparison: names that differ in letter case get separate handles.
    if (entries_[i].name == name) {
      return static_cast<int>(i) + 1;
    }
  }
  if (const auto kept = kept_.find(name); kept != kept_.end()) {
    // A copy, so the entry stays in kept_ for later resets; the pixels are shared. Names that
    // found no picture are kept as well and are not tried again.
    entries_.push_back(kept->second);
    return static_cast<int>(entries_.size());
  }
  Entry entry{std::string(name), {}, nullptr};
  if (load_ && !name.empty()) {
    for (const std::string& path : Candidates(name)) {
      if (std::optional<std::string> bytes = load_(path)) {
        // A file that loads but does not decode is passed over, and the next candidate gets its
        // turn.
        if (std::optional<Image> image = DecodeImage(*bytes)) {
          entry.image = std::make_shared<const Image>(std::move(*image));
          entry.path = path;
          break;
        }
      }
    }
  }
  entries_.push_back(std::move(entry));
  return static_cast<int>(entries_.size());
}

void PictureStore::Reset() {
  for (Entry& entry : entries_) {
    // Copied first, because moving the entry takes its name along. An entry that came from kept_
    // is already there, and try_emplace leaves the kept one in place.
    const std::string name = entry.name;
    kept_.try_emplace(name, std::move(entry));
  }
  entries_.clear();
}

std::string PictureStore::Name(int shader) const {
  if (shader < 1 || shader > static_cast<int>(entries_.size())) {
    return {};
  }
  return entries_[static_cast<std::size_t>(shader - 1)].name;
}

const Image* PictureStore::Find(int shader) const {
  if (shader < 1 || shader > static_cast<int>(entries_.size())) {
    return nullptr;
  }
  // The pointer stays valid through later Register and Reset calls, since the store keeps the
  // shared image until it is destroyed.
  return entries_[static_cast<std::size_t>(shader - 1)].image.get();
}

PictureStore::Size PictureStore::SizeOf(int shader) const {
  const Image* image = Find(shader);
  return image ? Size{image->width, image->height} : Size{};
}

std::string PictureStore::PathOf(int shader) const {
  if (shader < 1 || shader > static_cast<int>(entries_.size())) {
    return {};
  }
  return entries_[static_cast<std::size_t>(shader - 1)].path;
}

}  // namespace host
