#include "hider/settings_store.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "hider/app_names.h"

namespace hider {

std::string SettingsStore::Read(const char* name) {
  desktop::RegKey key = 0;
  if (desktop_.RegOpenKeyA(desktop::kHkeyCurrentUser, kSettingsKey, &key) !=
      desktop::kErrorSuccess) {
    return {};
  }
  std::string text;
  std::uint32_t type = 0;
  std::uint32_t size = 0;
  if (desktop_.RegQueryValueExA(key, name, &type, nullptr, &size) == desktop::kErrorSuccess &&
      type == desktop::kRegSz && size > 0 && size <= kMaxValueBytes) {
    std::vector<std::uint8_t> data(size);
    if (desktop_.RegQueryValueExA(key, name, &type, data.data(), &size) == desktop::kErrorSuccess &&
        size <= data.size()) {
      const auto* chars = reinterpret_cast<const char*>(data.data());
      // The data need not carry its terminator; anything after the first NUL
      // but more NULs is no text of ours.
      const std::size_t length = strnlen(chars, size);
      bool is_text = std::all_of(data.begin() + static_cast<std::ptrdiff_t>(length),
                                 data.begin() + size, [](std::uint8_t b) { return b == 0; });
      for (std::size_t i = 0; i < length && is_text; ++i) {
        const auto c = static_cast<unsigned char>(chars[i]);
        is_text = c >= 0x20 && c != 0x7F;
      }
      if (is_text) text.assign(chars, length);
    }
  }
  desktop_.RegCloseKey(key);
  return text;
}

void SettingsStore::Write(const char* name, const std::string& text) {
  hacker_.SetStringValue(desktop::kHkeyCurrentUser, kSettingsKey, name, text);
}

std::string SettingsStore::ReadOr(const char* name, const char* fallback) {
  std::string text = Read(name);
  return text.empty() ? std::string(fallback) : text;
}

std::string SettingsStore::ReadOrDefault(const char* name, const char* fallback) {
  std::string text = Read(name);
  if (text.empty()) {
    Write(name, fallback);
    text = Read(name);
    // A store that refuses writes still gives the program its default.
    if (text.empty()) text = fallback;
  }
  return text;
}

bool SettingsStore::Exists(const char* name) {
  desktop::RegKey key = 0;
  if (desktop_.RegOpenKeyA(desktop::kHkeyCurrentUser, kSettingsKey, &key) !=
      desktop::kErrorSuccess) {
    return false;
  }
  std::uint32_t size = 0;
  const bool found =
      desktop_.RegQueryValueExA(key, name, nullptr, nullptr, &size) == desktop::kErrorSuccess;
  desktop_.RegCloseKey(key);
  return found;
}

void SettingsStore::Delete(const char* name) {
  hacker_.DeleteValue(desktop::kHkeyCurrentUser, kSettingsKey, name);
}

}  // namespace hider
