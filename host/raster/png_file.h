// PNG files of rendered screens.
#pragma once

#include <optional>
#include <string>

#include "host/pictures.h"

namespace host {

// The PNG bytes of an image; the same image always gives the same bytes.
std::string EncodePng(const Image& image);
bool SavePng(const Image& image, const std::string& path);
// Any picture file stb reads (PNG, TGA, JPEG); nothing when unreadable.
std::optional<Image> LoadImageFile(const std::string& path);

}  // namespace host
