#include "hider/registry_hacker.h"

#include "hider/app_names.h"

namespace hider {

void Registryhacker::SetStringValue(desktop::RegKey root, const char* subkey, const char* name,
                                    const std::string& text) {
  desktop::RegKey key = 0;
  if (desktop_.RegCreateKeyA(root, subkey, &key) != desktop::kErrorSuccess) return;
  const auto* data = reinterpret_cast<const std::uint8_t*>(text.c_str());
  const auto size = static_cast<std::uint32_t>(text.size() + 1);
  const long status = desktop_.RegSetValueExA(key, name, desktop::kRegSz, data, size);
  // A rejected write must not leave a damaged value behind.
  if (status == desktop::kErrorInvalidParameter) DeleteValue(root, subkey, name);
  desktop_.RegCloseKey(key);
}

void Registryhacker::DeleteValue(desktop::RegKey root, const char* subkey, const char* name) {
  desktop::RegKey key = 0;
  if (desktop_.RegOpenKeyA(root, subkey, &key) != desktop::kErrorSuccess) return;
  desktop_.RegDeleteValueA(key, name);
  desktop_.RegCloseKey(key);
}

void Registryhacker::AddStartupEntry(const char* title, const std::string& path) {
  SetStringValue(desktop::kHkeyCurrentUser, kRunOnceKey, title, path);
}

void Registryhacker::RemoveStartupEntry(const char* title) {
  DeleteValue(desktop::kHkeyCurrentUser, kRunOnceKey, title);
}

}  // namespace hider
