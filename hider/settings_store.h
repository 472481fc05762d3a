// The per-user settings: text values under one key, missing ones read as "".
#pragma once

#include <string>

#include "desktop/desktop.h"
#include "hider/registry_hacker.h"

namespace hider {

class SettingsStore {
 public:
  // Longer stored texts read as empty: no setting of ours is near this size.
  static constexpr std::uint32_t kMaxValueBytes = 4096;

  explicit SettingsStore(desktop::Desktop& desktop) : desktop_(desktop), hacker_(desktop) {}

  // The stored text; "" when absent, not a string, too long or not text (a
  // control character or a NUL inside it).
  std::string Read(const char* name);
  void Write(const char* name, const std::string& text);
  // The stored text, or `fallback` when it is empty; writes nothing.
  std::string ReadOr(const char* name, const char* fallback);
  // The stored text, after writing `fallback` when it was empty.
  std::string ReadOrDefault(const char* name, const char* fallback);
  // Whether a value of this name exists, of whatever type and content.
  bool Exists(const char* name);
  void Delete(const char* name);

 private:
  desktop::Desktop& desktop_;
  Registryhacker hacker_;
};

}  // namespace hider
