// Shaders, sounds, fonts and force effects: each name gets a stable handle
// (from 1, in order of first registration), and every registration is kept.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

class NameRegistry {
 public:
  int Register(std::string_view name);
  // 0 when the name was never registered.
  int Find(std::string_view name) const;
  // Empty for an unknown handle.
  std::string Name(int handle) const;
  const std::vector<std::string>& Names() const { return names_; }
  // Every call, repeats included.
  const std::vector<std::string>& Calls() const { return calls_; }

 private:
  std::vector<std::string> names_;
  std::vector<std::string> calls_;
};

}  // namespace host
