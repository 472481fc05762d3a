#include "host/key_table.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace host {
namespace {

// The engine's key numbers as the module is built against them, written out
// so a slip in the table shows here and not in a game.
const std::map<int, std::string>& ContractKeys() {
  static const std::map<int, std::string> keys = {
      {1, "SHIFT"},       {2, "CTRL"},         {3, "ALT"},          {9, "TAB"},
      {10, "KP_ENTER"},   {13, "ENTER"},       {27, "ESCAPE"},      {32, "SPACE"},
      {127, "BACKSPACE"}, {137, "MWHEELUP"},   {139, "MWHEELDOWN"}, {141, "MOUSE1"},
      {142, "MOUSE2"},    {143, "MOUSE3"},     {145, "F1"},         {146, "F2"},
      {147, "F3"},        {148, "F4"},         {149, "F5"},         {150, "F6"},
      {151, "F7"},        {152, "F8"},         {153, "F9"},         {154, "F10"},
      {155, "F11"},       {156, "F12"},        {170, "UPARROW"},    {171, "DOWNARROW"},
      {172, "LEFTARROW"}, {173, "RIGHTARROW"}, {161, "INS"},        {162, "DEL"},
      {163, "PGDN"},      {164, "PGUP"},       {165, "HOME"},       {166, "END"},
      {174, "CAPSLOCK"},
  };
  return keys;
}

TEST(KeyTableTest, NamedKeysHaveTheirContractNumbers) {
  const KeyTable table;
  for (const auto& [number, name] : ContractKeys()) {
    EXPECT_STREQ(table.NumberToName(number), name.c_str()) << "key " << number;
    EXPECT_EQ(table.NameToNumber(name), number) << name;
  }
}

// Every key outside the named ones: a printable character is its own key,
// named by itself (letters in lower case); the rest are "KEY<number>".
TEST(KeyTableTest, EveryOtherKeyHasItsPlainName) {
  const KeyTable table;
  for (int key = 0; key < engine::kKeyCount; ++key) {
    if (ContractKeys().count(key) != 0) {
      continue;
    }
    const bool character = key >= 33 && key <= 126 && (key < 'A' || key > 'Z');
    const std::string expected =
        character ? std::string(1, static_cast<char>(key)) : "KEY" + std::to_string(key);
    EXPECT_EQ(table.NumberToName(key), expected) << "key " << key;
  }
}

TEST(KeyTableTest, NameLookupIgnoresCaseAndRefusesUnknownNames) {
  const KeyTable table;
  const struct {
    const char* name;
    int number;
  } cases[] = {
      {"shift", 1}, {"Alt", 3},   {"ctrl", 2},     {"f5", 149},    {"mouse2", 142},
      {"A", 'a'},   {"z", 'z'},   {"KEY200", 200}, {"key0", 0},    {"1", '1'},
      {"", -1},     {"NOPE", -1}, {"F13", -1},     {"KEY320", -1}, {"MOUSE", -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(table.NameToNumber(c.name), c.number) << c.name;
  }
  EXPECT_STREQ(table.NumberToName(-1), "");
  EXPECT_STREQ(table.NumberToName(engine::kKeyCount), "");
}

// The engine counts the presses a key gets while held: 1 for the press, more
// for the repeats that follow with no release between.
TEST(KeyTableTest, AHeldKeyCountsItsRepeatsUntilReleased) {
  KeyTable table;
  const engine::KeyRecord& enter = table.Records()[13];
  EXPECT_EQ(enter.repeats, 0);
  table.SetDown(13, true);
  EXPECT_EQ(enter.down, 1);
  EXPECT_EQ(enter.repeats, 1);
  table.SetDown(13, true);
  table.SetDown(13, true);
  EXPECT_EQ(enter.repeats, 3);
  table.SetDown(13, false);
  EXPECT_EQ(enter.down, 0);
  EXPECT_EQ(enter.repeats, 0);
  table.SetDown(13, true);
  EXPECT_EQ(enter.repeats, 1);
  EXPECT_EQ(table.Records()[14].repeats, 0);
}

}  // namespace
}  // namespace host
