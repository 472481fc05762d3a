/*
 * Hands out handles that are positions in names_ plus one, leaving 0 for "not found".
 */
#include "host/name_registry.h"

#include "host/text_util.h"

namespace host {

int NameRegistry::Register(std::string_view name) {
  // Logged before the lookup, so repeats count too. "Gfx/A" then "gfx/a" makes two calls but one
  // name, in its first spelling.
  calls_.emplace_back(name);
  if (const int handle = Find(name); handle != 0) {
    return handle;
  }
  names_.emplace_back(name);
  return static_cast<int>(names_.size());
}

int NameRegistry::Find(std::string_view name) const {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (EqualsNoCase(names_[i], name)) {
      return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

std::string NameRegistry::Name(int handle) const {
  return handle >= 1 && handle <= static_cast<int>(names_.size()) ? names_[handle - 1]
                                                                  : std::string();
}

}  // namespace host
