/*
 * Encodes images as PNG in memory, writes those bytes to disk, and reads picture files back
 * through DecodeImage. SavePng builds on EncodePng, whose empty string for an empty image it
 * treats as failure.
 */
#include "host/raster/png_file.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

#include <fstream>
#include <sstream>

namespace host {

std::string EncodePng(const Image& image) {
  std::string out;
  if (image.Empty()) {
    return out;
  }
  // stb may deliver the file in several pieces, so the callback appends. The last argument is the
  // row stride: 4 bytes per pixel, without padding.
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(size));
      },
      &out, image.width, image.height, 4, image.rgba.data(), image.width * 4);
  return out;
}

bool SavePng(const Image& image, const std::string& path) {
  const std::string bytes = EncodePng(image);
  if (bytes.empty()) {
    return false;
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing first makes a failed open or write show up in the result.
  return static_cast<bool>(file.flush());
}

std::optional<Image> LoadImageFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    return std::nullopt;
  }
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return DecodeImage(bytes.str());
}

}  // namespace host
