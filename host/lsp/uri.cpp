/*
 * Converts between file: URIs and local paths, and names a local file relative to the data folder.
 * The URI functions work on the text alone, while DataPathOf asks the file system to resolve links
 * and dots. Input that does not fit gives an empty result, which callers have to test for.
 */
#include "host/lsp/uri.h"

namespace host::lsp {

namespace fs = std::filesystem;

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

}  // namespace

fs::path PathOfUri(std::string_view uri) {
  static constexpr std::string_view kScheme = "file://";
  if (uri.substr(0, kScheme.size()) != kScheme) {
    return {};
  }
  uri.remove_prefix(kScheme.size());
  // An authority ("file://host/...") is not a local file.
  if (uri.empty() || uri.front() != '/') {
    return {};
  }
  std::string decoded;
  for (std::size_t i = 0; i < uri.size(); ++i) {
    // Decoding and the cut at "?" or "#" share one pass over the raw text, so "a%23b" gives "a#b"
    // while "a#b" gives "a". A "%" without two hex digits after it stays as it is.
    if (uri[i] == '%' && i + 2 < uri.size() && HexValue(uri[i + 1]) >= 0 &&
        HexValue(uri[i + 2]) >= 0) {
      decoded += static_cast<char>(HexValue(uri[i + 1]) * 16 + HexValue(uri[i + 2]));
      i += 2;
    } else if (uri[i] == '?' || uri[i] == '#') {
      break;
    } else {
      decoded += uri[i];
    }
  }
  // "/C:/mod/..." on Windows.
  if (decoded.size() > 2 && decoded[2] == ':') {
    decoded.erase(0, 1);
  }
  return fs::path(decoded);
}

std::string UriOfPath(const fs::path& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text = path.generic_string();
  if (text.empty() || text.front() != '/') {
    text.insert(text.begin(), '/');
  }
  std::string uri = "file://";
  for (const char c : text) {
    // Unsigned, so that byte 0xC3 gives the indices 12 and 3, hence "%C3"; a negative char would
    // index outside kHex.
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
        std::string_view("/-._~:").find(c) != std::string_view::npos) {
      uri += c;
    } else {
      uri += '%';
      uri += kHex[u >> 4];
      uri += kHex[u & 15];
    }
  }
  return uri;
}

std::string DataPathOf(const fs::path& root, const fs::path& file) {
  std::error_code error;
  // The weak form accepts a path whose last parts do not exist yet.
  const fs::path full = fs::weakly_canonical(fs::absolute(file, error), error);
  if (error) {
    return {};
  }
#if defined(_WIN32)
  // Drive letters and names come in any letter case ("c:" from some editors).
  const auto fold = [](const fs::path& path) {
    std::string text = path.generic_string();
    for (char& c : text) {
      c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return fs::path(text);
  };
  const fs::path relative = fold(full).lexically_relative(fold(root));
#else
  const fs::path relative = full.lexically_relative(root);
#endif
  const std::string text = relative.generic_string();
  // With root /data, /data itself gives "." and /etc/x gives "../etc/x"; both are refused. The
  // relative path is empty when the two share no root, as with two drives.
  if (relative.empty() || text == "." || text.rfind("..", 0) == 0) {
    return {};
  }
  return text;
}

}  // namespace host::lsp
