// Raw registry writes for the start-up entry and the settings.
#pragma once

#include <string>

#include "desktop/desktop.h"

namespace hider {

class Registryhacker {
 public:
  explicit Registryhacker(desktop::Desktop& desktop) : desktop_(desktop) {}

  void SetStringValue(desktop::RegKey root, const char* subkey, const char* name,
                      const std::string& text);
  void DeleteValue(desktop::RegKey root, const char* subkey, const char* name);
  void AddStartupEntry(const char* title, const std::string& path);
  void RemoveStartupEntry(const char* title);

 private:
  desktop::Desktop& desktop_;
};

}  // namespace hider
