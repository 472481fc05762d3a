// Cvars in the engine's record layout. Records never move, and the text,
// float and integer fields are kept in step on every change.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "menus/core/engine_api.h"

namespace host {

class CvarStore {
 public:
  // Creates the cvar with `def` when missing (flags added either way).
  engine::CvarRecord* Get(std::string_view name, std::string_view def, int flags);
  // Sets by text, creating the cvar when missing.
  void Set(std::string_view name, std::string_view value, int addFlags = 0);
  void SetValue(std::string_view name, float value);
  // Null when missing.
  engine::CvarRecord* Find(std::string_view name) const;
  int Integer(std::string_view name) const;
  float Value(std::string_view name) const;
  std::string Text(std::string_view name) const;
  std::size_t Count() const { return entries_.size(); }
  // Every cvar's name, in order of creation.
  std::vector<std::string> Names() const;

 private:
  struct Entry {
    engine::CvarRecord record{};
    std::string value;
    std::string reset;
  };
  Entry* FindEntry(std::string_view name) const;
  Entry& Create(std::string_view name, std::string_view value);
  static void Assign(Entry& entry, std::string_view value);

  std::vector<std::unique_ptr<Entry>> entries_;
};

// The text an engine shows for a float cvar value.
std::string CvarValueText(float value);

}  // namespace host
