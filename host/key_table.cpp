/*
 * Builds the name of each key once, in the constructor, and then answers lookups by number, name
 * or bound command from four parallel arrays indexed by key number. A binding lives twice: its
 * text in `bindings_`, and a pointer to that text in the key's record, which callers reach through
 * `Records()`. `Bind` and `Reset` change both together, so a record's pointer is either null or at
 * the current text. Lookups by number check the range first, and names and commands compare
 * without regard to case.
 */
#include "host/key_table.h"

#include "host/text_util.h"

namespace host {

namespace {

struct NamedKey {
  int number;
  const char* name;
};

constexpr NamedKey kNamedKeys[] = {
    {1, "SHIFT"},       {2, "CTRL"},         {3, "ALT"},          {9, "TAB"},
    {10, "KP_ENTER"},   {13, "ENTER"},       {27, "ESCAPE"},      {32, "SPACE"},
    {127, "BACKSPACE"}, {137, "MWHEELUP"},   {139, "MWHEELDOWN"}, {141, "MOUSE1"},
    {142, "MOUSE2"},    {143, "MOUSE3"},     {170, "UPARROW"},    {171, "DOWNARROW"},
    {172, "LEFTARROW"}, {173, "RIGHTARROW"}, {161, "INS"},        {162, "DEL"},
    {163, "PGDN"},      {164, "PGUP"},       {165, "HOME"},       {166, "END"},
    {174, "CAPSLOCK"},
};

}  // namespace

// Later passes overwrite earlier ones, so the order matters: "KEY<number>" for all keys, then
// characters, function keys and special names. Key 145 starts as "KEY145" and ends as "F1" (144 +
// 1).
KeyTable::KeyTable() {
  for (int key = 0; key < engine::kKeyCount; ++key) {
    names_[key] = "KEY" + std::to_string(key);
  }
  for (int key = 33; key <= 126; ++key) {
    // Capitals keep their "KEY<number>" names: 65 stays "KEY65", because the letter key is 97,
    // "a".
    if (key < 'A' || key > 'Z') {
      names_[key] = std::string(1, static_cast<char>(key));
    }
  }
  for (int f = 1; f <= 12; ++f) {
    names_[144 + f] = "F" + std::to_string(f);
  }
  for (const NamedKey& named : kNamedKeys) {
    names_[named.number] = named.name;
  }
}

void KeyTable::Reset() {
  records_.fill({});
  for (std::string& binding : bindings_) {
    binding.clear();
  }
  localised_.fill(false);
}

void KeyTable::SetDown(int key, bool down) {
  if (!Valid(key)) {
    return;
  }
  records_[key].down = down ? 1 : 0;
  records_[key].repeats = down ? records_[key].repeats + 1 : 0;
}

int KeyTable::NameToNumber(std::string_view name) const {
  if (name.size() == 1) {
    // One character is its own number after lowering: "A" gives 97.
    const unsigned char c = static_cast<unsigned char>(Lower(name)[0]);
    if (c >= 33 && c <= 126) {
      return c;
    }
  }
  for (int key = 0; key < engine::kKeyCount; ++key) {
    if (EqualsNoCase(names_[key], name)) {
      return key;
    }
  }
  return -1;
}

const char* KeyTable::NumberToName(int key) const {
  return Valid(key) ? names_[key].c_str() : "";
}

void KeyTable::Bind(int key, const char* command) {
  if (!Valid(key)) {
    return;
  }
  if (command == nullptr || *command == '\0') {
    bindings_[key].clear();
    records_[key].binding = nullptr;
  } else {
    bindings_[key] = command;
    // Assigning the text may move its storage, so the pointer is taken again after each
    // assignment.
    records_[key].binding = bindings_[key].data();
  }
}

const char* KeyTable::Binding(int key) const {
  return Valid(key) ? records_[key].binding : nullptr;
}

int KeyTable::FindKeyForCommand(int first, std::string_view command) const {
  for (int key = first < 0 ? 0 : first; key < engine::kKeyCount; ++key) {
    if (records_[key].binding != nullptr && EqualsNoCase(bindings_[key], command)) {
      return key;
    }
  }
  return 0;
}

bool KeyTable::IsLocalised(int key) const {
  return Valid(key) && localised_[key];
}

void KeyTable::SetLocalised(int key, bool localised) {
  if (Valid(key)) {
    localised_[key] = localised;
  }
}

}  // namespace host
