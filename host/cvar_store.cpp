#include "host/cvar_store.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/text_util.h"

namespace host {

std::string CvarValueText(float value) {
  char text[64];
  if (std::nearbyint(value) == value && std::fabs(value) < 1e9f) {
    std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
  } else {
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  }
  return text;
}

std::vector<std::string> CvarStore::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : entries_) {
    names.emplace_back(entry->record.name);
  }
  return names;
}

CvarStore::Entry* CvarStore::FindEntry(std::string_view name) const {
  // The name field holds at most 63 bytes; a longer name means the same cvar.
  const std::string_view key = name.substr(0, sizeof(engine::CvarRecord::name) - 1);
  for (const auto& entry : entries_) {
    if (EqualsNoCase(entry->record.name, key)) {
      return entry.get();
    }
  }
  return nullptr;
}

engine::CvarRecord* CvarStore::Find(std::string_view name) const {
  Entry* entry = FindEntry(name);
  return entry != nullptr ? &entry->record : nullptr;
}

void CvarStore::Assign(Entry& entry, std::string_view value) {
  entry.value = value;
  engine::CvarRecord& r = entry.record;
  r.string = entry.value.data();
  r.value = static_cast<float>(std::atof(entry.value.c_str()));
  r.integer = static_cast<std::int32_t>(std::atoi(entry.value.c_str()));
}

CvarStore::Entry& CvarStore::Create(std::string_view name, std::string_view value) {
  auto entry = std::make_unique<Entry>();
  const std::size_t length = std::min(name.size(), sizeof(entry->record.name) - 1);
  std::memcpy(entry->record.name, name.data(), length);
  entry->reset = value;
  entry->record.resetString = entry->reset.data();
  Assign(*entry, value);
  entry->record.modified = 1;
  if (!entries_.empty()) {
    entries_.back()->record.next = &entry->record;
  }
  entries_.push_back(std::move(entry));
  return *entries_.back();
}

engine::CvarRecord* CvarStore::Get(std::string_view name, std::string_view def, int flags) {
  Entry* entry = FindEntry(name);
  if (entry == nullptr) {
    entry = &Create(name, def);
  }
  entry->record.flags |= flags;
  return &entry->record;
}

void CvarStore::Set(std::string_view name, std::string_view value, int addFlags) {
  Entry* entry = FindEntry(name);
  if (entry == nullptr) {
    entry = &Create(name, value);
  } else if (entry->value != value) {
    Assign(*entry, value);
    entry->record.modified = 1;
    ++entry->record.modificationCount;
  }
  entry->record.flags |= addFlags;
}

void CvarStore::SetValue(std::string_view name, float value) {
  Set(name, CvarValueText(value));
}

int CvarStore::Integer(std::string_view name) const {
  const engine::CvarRecord* r = Find(name);
  return r != nullptr ? r->integer : 0;
}

float CvarStore::Value(std::string_view name) const {
  const engine::CvarRecord* r = Find(name);
  return r != nullptr ? r->value : 0.0f;
}

std::string CvarStore::Text(std::string_view name) const {
  const engine::CvarRecord* r = Find(name);
  return r != nullptr ? std::string(r->string) : std::string();
}

}  // namespace host
