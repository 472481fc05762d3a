/*
 * Checks the defines reader, the name lookups and the font statement against a test engine.
 * Scripts are written as files or passed as text, and the results are read back from the tables,
 * the returned font state, the engine's registries and the developer output. The tables and the
 * starting font state are fixture members, so a test sets them up before it reads.
 */
#include "menus/pages/defines.h"

#include <gtest/gtest.h>

#include "menus/core/script_reader.h"
#include "menus/system/test_engine.h"

namespace menus {
namespace {

class DefinesTest : public ModuleFixture {
 protected:
  // Works on a copy of `start`, so several statements in one test do not affect each other.
  FontState ReadFont(const std::string& statement, bool* ok = nullptr) {
    ScriptReader reader;
    reader.OpenScriptText(statement, false);
    // These two reads consume the opening bracket and the word "font", because ReadFontStatement
    // expects to begin right after its keyword.
    reader.ReadArgs(1);
    reader.ReadArgs(1);
    reader.SetCommand("font");
    FontState state = start;
    const bool result = ReadFontStatement(reader, state, &tables);
    if (ok != nullptr) {
      *ok = result;
    }
    return state;
  }
  DefineTables tables;
  FontState start;
};

// The decimal 4278190335 equals 0xff0000ff and is too big for a signed 32-bit integer, so it also
// covers the unsigned read. No reporter is set, and the undefined name simply gives 0.
TEST_F(DefinesTest, NamesAndLiteralsGiveTheSameValues) {
  tables.tints["red"] = 0xff0000ffu;
  tables.constants["half"] = {7, 7.5f};
  EXPECT_EQ(tables.Tint("red"), tables.Tint("0xff0000ff"));
  EXPECT_EQ(tables.Tint("4278190335"), 0xff0000ffu);
  EXPECT_EQ(tables.Tint("010"), 8u);  // octal, as the automatic base reads it
  EXPECT_EQ(tables.Tint("nothing"), 0u);
  EXPECT_EQ(tables.ConstInteger("half"), 7);
  EXPECT_FLOAT_EQ(tables.ConstFloat("half"), 7.5f);
  EXPECT_EQ(tables.ConstInteger("12"), 12);
  EXPECT_FLOAT_EQ(tables.ConstFloat("2.25"), 2.25f);
}

// The file mixes good statements with a HUD-only one, an unknown one and a tint with one value too
// many. The last shows that reading goes on after the unknown statement.
TEST_F(DefinesTest, MenuDefinesFileFillsTheTablesAndRegisters) {
  Write("menus/defines.rmf",
        "<stm><tint red 0xff0000ff><const half 7.5><font medium><shader misc/cap>"
        "<fontremap big 2 1.5><unknown a b><tint extra 1 2></stm>");
  ReadDefines(tables, false);
  EXPECT_EQ(tables.tints.at("red"), 0xff0000ffu);
  EXPECT_EQ(tables.constants.at("half").integer, 7);
  EXPECT_FLOAT_EQ(tables.constants.at("half").value, 7.5f);
  EXPECT_NE(Engine().fonts.Find("medium"), 0);
  EXPECT_NE(Engine().shaders.Find("gfx/menus/misc/cap"), 0);
  // fontremap belongs to the HUD defines; both it and the unknown statement
  // are reported and change nothing.
  EXPECT_EQ(Engine().fonts.Find("big"), 0);
  EXPECT_EQ(tables.tints.count("extra"), 0u);
  EXPECT_NE(Developer().find("Command \"tint\" : Spurious parameters"), std::string::npos);
  EXPECT_NE(Developer().find("Command \"unknown\" : Unknown defines statement"), std::string::npos);
  EXPECT_NE(Developer().find(
                "Command \"fontremap\" : warning: 'fontremap' has no effect in the menu defines"),
            std::string::npos);
}

// The same fontremap statement that the menu defines refuse is accepted here, and the tint behind
// it is still read.
TEST_F(DefinesTest, HudDefinesKnowFontRemap) {
  Write("huds/defines.hud", "<hud><fontremap big 2 1.5><tint t 5></hud>");
  ReadDefines(tables, true);
  EXPECT_NE(Engine().fonts.Find("big"), 0);
  EXPECT_EQ(tables.tints.at("t"), 5u);
}

TEST_F(DefinesTest, FontStatementKeywords) {
  tables.tints["red"] = 0xff0000ffu;
  // Differs from the default 0, so the test can tell a kept speed from one that was set to zero.
  start.speed = 2.0f;
  const FontState speedZero = ReadFont("<font speed 0>");
  EXPECT_FLOAT_EQ(speedZero.speed, 2.0f);
  EXPECT_FLOAT_EQ(ReadFont("<font speed 4>").speed, 0.25f);

  const FontState typeThenShadow = ReadFont("<font type medium dropshadow blink>");
  EXPECT_EQ(typeThenShadow.font & kFontStyleMask, kFontDropShadow | kFontBlink);
  EXPECT_EQ(typeThenShadow.Handle(), Engine().fonts.Find("medium"));
  const FontState shadowThenType = ReadFont("<font dropshadow type medium>");
  EXPECT_EQ(shadowThenType.font & kFontStyleMask, 0u);

  const FontState tinted = ReadFont("<font tint red>");
  EXPECT_EQ(tinted.tint, 0xff0000ffu);
  EXPECT_EQ(tinted.atint, 0xff0000ffu);
  const FontState alt = ReadFont("<font tint red atint 0x11>");
  EXPECT_EQ(alt.tint, 0xff0000ffu);
  EXPECT_EQ(alt.atint, 0x11u);

  // Not 0 beforehand, or the reset would have no visible effect.
  start.reset1 = start.reset2 = 9;
  const FontState reset = ReadFont("<font reset typematic>");
  EXPECT_EQ(reset.reset1, 0);
  EXPECT_EQ(reset.reset2, 0);
  EXPECT_EQ(reset.font & kFontStyleMask, kFontTypematic);
}

TEST_F(DefinesTest, UnknownFontWordEndsTheStatement) {
  // Emptied first because the output is compared as a whole below: a second report, such as one
  // about the words after "bold", would fail the test.
  Engine().console.Clear();
  bool ok = true;
  ReadFont("<font bold tint 5> next", &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(Developer(), "^11 : Command \"font\" : Unrecognised font keyword 'bold'\n");
}

}  // namespace
}  // namespace menus
