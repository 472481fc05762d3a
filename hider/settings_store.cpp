#include "hider/settings_store.h"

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
      // The data need not carry its terminator; stop at the first NUL.
      text.assign(chars, strnlen(chars, size));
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

}  // namespace hider
