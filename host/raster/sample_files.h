// Test helper: files of the committed sample game data, read like the
// engine's data folder reads them.
#pragma once

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace host {

inline std::optional<std::string> ReadSample(std::string_view path) {
  std::ifstream in(std::string(SAMPLE_DIR) + "/" + std::string(path), std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace host
