/*
 * Drives input lines with key presses, console commands and a set clock, then checks the edited
 * text, the cvar and the drawn frame. The cvar is set before the click, because the line copies it
 * when the edit begins. InputTest supplies the line, typing and pasting; InputBlinkTest builds on
 * it to look for the cursor, and InputTypingTest to press named keys with Shift. Two parameterised
 * suites run one test body over tables of limits and of key sequences.
 */
#include "menus/controls/input_control.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "menus/controls/control_fixture.h"
#include "menus/input/keys.h"

namespace menus {
namespace {

class InputTest : public ControlFixture {
 protected:
  // Opens a page with one input line on ui_name, `words` being its further keywords. The tests
  // check the result for null before they use it.
  InputControl* Line(const std::string& words) {
    return FirstAs<InputControl>("<input cvar ui_name " + words + ">");
  }
  void Type(const std::string& text) {
    for (const char c : text) {
      // Without the cast a byte above 127 would become a negative key number where char is signed.
      Press(static_cast<unsigned char>(c));
    }
  }
  // Ctrl+V: key 2 held.
  void Paste() {
    // The line asks whether key 2 is held, so its state is set as well as its event sent. It is
    // let go at the end, or a later "v" would paste again.
    Engine().keys.SetDown(2, true);
    exports_->KeyEvent(2, 0, 0);
    Press('v');
    Engine().keys.SetDown(2, false);
    exports_->KeyEvent(2, 1, 0);
  }
};

// The whole path of a mouse edit: capture on the click, changes kept in the line, and the cvar
// written only by Enter, which also frees the keyboard.
TEST_F(InputTest, ClickEditsAndEnterStoresTheText) {
  Engine().RunLine("set ui_name Bob");
  InputControl* input = Line("");
  ASSERT_NE(input, nullptr) << Developer();
  EXPECT_TRUE(HasText(DrawFrame(), "Bob"));
  Click(*input);
  ASSERT_TRUE(input->Editing());
  EXPECT_EQ(Module().menu->Captured(), input);
  EXPECT_EQ(Played("select"), 1);
  Press(127);  // backspace
  Type("x");
  EXPECT_EQ(input->Text(), "Box");
  // One click sound for the backspace and one for the "x"; the mouse click that began the edit
  // played "select" instead.
  EXPECT_EQ(Played("click"), 2);
  EXPECT_EQ(Engine().cvars.Text("ui_name"), "Bob");  // not before Enter
  EXPECT_TRUE(HasText(DrawFrame(), "Box"));
  Press(13);
  EXPECT_FALSE(input->Editing());
  EXPECT_EQ(Module().menu->Captured(), nullptr);
  EXPECT_EQ(Engine().cvars.Text("ui_name"), "Box");
}

TEST_F(InputTest, EnterStartsTheEditingToo) {
  Engine().RunLine("set ui_name Bob");
  InputControl* input = Line("");
  ASSERT_NE(input, nullptr);
  // The focus comes from Tab, so the edit begins without the mouse. The first Enter starts it and
  // the second one stores.
  ASSERT_TRUE(TabTo(*input));
  Press(13);
  ASSERT_TRUE(input->Editing());
  Type("!");
  Press(13);
  EXPECT_EQ(Engine().cvars.Text("ui_name"), "Bob!");
}

TEST_F(InputTest, EscapeGivesUpAndKeepsThePage) {
  Engine().RunLine("set ui_name Bob");
  InputControl* input = Line("");
  ASSERT_NE(input, nullptr);
  Click(*input);
  Type("by");
  // The first Escape takes only the keyboard from the line: the page stays open and the typed "by"
  // is dropped.
  Press(27);
  EXPECT_EQ(Engine().cvars.Text("ui_name"), "Bob");
  ASSERT_NE(Module().menu, nullptr);
  EXPECT_FALSE(input->Editing());
  EXPECT_TRUE(HasText(DrawFrame(), "Bob"));
  // Keys are the page's again: the next Escape closes it.
  Press(27);
  EXPECT_EQ(Module().menu, nullptr);
}

TEST_F(InputTest, KeysOfTheWholeEditingReachOnlyTheLine) {
  // The second control has a hot key on "q". Had the typed "q" reached it, ui_hot would become 1.
  Stm* stm = Open("<input cvar ui_name><blank width 10 height 10 key q \"set ui_hot 1\">");
  ASSERT_NE(stm, nullptr);
  Click(*stm->Controls()[0]);
  Type("q");
  Press(141);  // a click does not end the editing
  Press(13);
  // Runs a command that a leaked key would have queued; without this the empty ui_hot below would
  // prove nothing.
  Module().queue.RunOne();
  Engine().ExecutePending();
  EXPECT_EQ(Engine().cvars.Text("ui_name"), "q");
  EXPECT_EQ(Engine().cvars.Text("ui_hot"), "");
}

TEST_F(InputTest, MaxCharsLimitsTheText) {
  InputControl* input = Line("maxchars 3");
  ASSERT_NE(input, nullptr);
  Click(*input);
  Type("abcdef");
  // The letters after the third are refused, and what was typed before them stays.
  EXPECT_EQ(input->Text(), "abc");
  Press(13);
  EXPECT_EQ(Engine().cvars.Text("ui_name"), "abc");
}

TEST_F(InputTest, LongCvarTextIsCutToTheLimitWhenEditingStarts) {
  // The cvar's own text enters through the same limit as typing, so eight letters give four in the
  // edit.
  Engine().RunLine("set ui_name abcdefgh");
  InputControl* input = Line("maxchars 4");
  ASSERT_NE(input, nullptr);
  Click(*input);
  EXPECT_EQ(input->Text(), "abcd");
}

struct LimitCase {
  const char* value;
  // How many of the typed bytes are left in the line.
  std::size_t kept;
};

// GoogleTest finds this by its name and prints the value in a failure instead of the raw bytes.
void PrintTo(const LimitCase& c, std::ostream* out) {
  *out << c.value;
}

class InputLimitTest : public InputTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(InputLimitTest, BadLimitsKeepASaneOne) {
  InputControl* input = Line(std::string("maxchars ") + GetParam().value);
  ASSERT_NE(input, nullptr);
  Click(*input);
  // 1100 letters are more than the highest limit of 1023, so the length that is left is the limit
  // in force.
  Type(std::string(1100, 'a'));
  EXPECT_EQ(input->Text().size(), GetParam().kept);
  // The box stays within the screen.
  EXPECT_LE(HitSize(*input).first, 640);
}

// A word that is no number ends at the lowest limit, as 0 and -7 do; 99999 comes down to 1023 and
// 5 stays as it is.
INSTANTIATE_TEST_SUITE_P(Values, InputLimitTest,
                         ::testing::Values(LimitCase{"0", 1}, LimitCase{"-7", 1},
                                           LimitCase{"many", 1}, LimitCase{"99999", 1023},
                                           LimitCase{"5", 5}),
                         [](const auto& p) { return TestName(p.param.value); });

TEST_F(InputTest, HiddenShowsStars) {
  Engine().RunLine("set ui_name secret");
  InputControl* input = Line("hidden");
  ASSERT_NE(input, nullptr);
  auto& list = DrawFrame();
  EXPECT_TRUE(HasText(list, "******"));
  EXPECT_FALSE(HasText(list, "secret"));
  Click(*input);
  Type("!");
  // Six letters and the "!" make seven stars, so the edited text is hidden as well as the stored
  // one.
  EXPECT_TRUE(HasText(DrawFrame(), "*******"));
}

TEST_F(InputTest, HiddenShowsAStarACharacter) {
  // Each é takes two bytes, so the text has five bytes but three characters.
  Engine().RunLine("set ui_name \"\xc3\xa9t\xc3\xa9\"");  // "été"
  ASSERT_NE(Line("hidden"), nullptr);
  EXPECT_TRUE(HasText(DrawFrame(), "***"));
}

TEST_F(InputTest, HistoryKeepsTheLastTexts) {
  InputControl* input = Line("history 2");
  ASSERT_NE(input, nullptr);
  // Each round clears the text of the round before. Five backspaces are more than the three
  // letters need, and the extra ones do nothing on an empty line.
  for (const char* text : {"one", "two", "three"}) {
    Click(*input);
    Press(127);
    Press(127);
    Press(127);
    Press(127);
    Press(127);
    Type(text);
    Press(13);
  }
  EXPECT_EQ(Engine().cvars.Text("ui_name"), "three");
  Click(*input);
  // A new edit starts past the newest entry, so the first press of Up (170) brings "three", the
  // text stored last.
  Press(170);
  EXPECT_EQ(input->Text(), "three");
  Press(170);
  EXPECT_EQ(input->Text(), "two");
  Press(170);  // "one" was let go
  EXPECT_EQ(input->Text(), "two");
  Press(171);
  EXPECT_EQ(input->Text(), "three");
  Press(171);  // past the newest: an empty line
  EXPECT_EQ(input->Text(), "");
}

TEST_F(InputTest, WithoutHistoryTheArrowsChangeNothing) {
  Engine().RunLine("set ui_name kept");
  InputControl* input = Line("");
  ASSERT_NE(input, nullptr);
  Click(*input);
  // With no history the arrows must leave the text alone; taking the position past the newest
  // entry would empty the line.
  Press(170);
  Press(171);
  EXPECT_EQ(input->Text(), "kept");
}

TEST_F(InputTest, CtrlVPastesTheClipboardOnOneLine) {
  Engine().clipboard = "pa\nste\tit";
  InputControl* input = Line("maxchars 8");
  ASSERT_NE(input, nullptr);
  Click(*input);
  Type("x");
  Paste();
  // The line break and the tab are dropped and take no room: "x" and the seven letters left fill
  // the limit of 8 exactly.
  EXPECT_EQ(input->Text(), "xpasteit");
  // Without key 2 held a "v" is a "v".
  Press(127);
  // The backspace has freed one byte; at the full limit of 8 the "v" would have been refused.
  Press('v');
  EXPECT_EQ(input->Text(), "xpasteiv");
}

TEST_F(InputTest, CharactersOfSeveralBytesAreNeverCut) {
  // Four characters but five bytes, against a limit of four bytes: the é does not fit and may not
  // be split.
  Engine().clipboard = "hhh\xc3\xa9";  // "hhhé"
  InputControl* input = Line("maxchars 4");
  ASSERT_NE(input, nullptr);
  Click(*input);
  Paste();
  EXPECT_EQ(input->Text(), "hhh");
  Press(13);
  // A name that does not fit whole is cut before its last character.
  Engine().RunLine("set ui_name \"\xc3\xa9\xe2\x82\xac\"");  // "é€"
  Engine().console.Clear();
  Click(*input);
  // é takes two bytes and € three, five together, so the limit of 4 leaves only the é.
  EXPECT_EQ(input->Text(), "\xc3\xa9");
}

TEST_F(InputTest, BackspaceTakesAWholeCharacter) {
  Engine().clipboard = "a\xe2\x82\xac";  // "a€"
  InputControl* input = Line("");
  ASSERT_NE(input, nullptr);
  Click(*input);
  Paste();
  EXPECT_EQ(input->Text(), "a\xe2\x82\xac");
  // One press removes all three bytes of the €. Removing a single byte would leave a broken
  // character behind.
  Press(127);
  EXPECT_EQ(input->Text(), "a");
  Press(127);
  // The line is already empty here, and one more backspace must do no harm.
  Press(127);
  EXPECT_EQ(input->Text(), "");
}

TEST_F(InputTest, HugeClipboardIsCutToTheLimit) {
  // Far more than the 1024-byte buffer the line pastes through, of which the last byte is the
  // terminator; 1023 letters can arrive, just as many as the limit allows.
  Engine().clipboard = std::string(5000, 'z');
  InputControl* input = Line("maxchars 1023");
  ASSERT_NE(input, nullptr);
  Click(*input);
  Paste();
  EXPECT_EQ(input->Text(), std::string(1023, 'z'));
}

TEST_F(InputTest, GlobalStoresTheTextAtEveryKey) {
  InputControl* input = Line("global");
  ASSERT_NE(input, nullptr);
  Click(*input);
  Type("ab");
  // No Enter was pressed: the cvar follows the typing itself.
  EXPECT_EQ(Engine().cvars.Text("ui_name"), "ab");
}

class InputBlinkTest : public InputTest {
 protected:
  bool CursorShown() {
    const auto& list = DrawFrame();
    return HasText(list, "_");
  }
};

// Time divided by the speed gives the interval, and even ones show the cursor: 100, 300 and 450 at
// 200 give 0, 1 and 2, and 1500 at 1000 gives 1.
TEST_F(InputBlinkTest, CursorBlinksAtTheSpeedOfItsCvar) {
  Engine().RunLine("set ui_name ab; set cursor_blink_speed 200");
  InputControl* input = Line("");
  ASSERT_NE(input, nullptr);
  At(0);
  EXPECT_FALSE(CursorShown());  // not while nothing is edited
  Click(*input);
  At(100);
  ASSERT_TRUE(CursorShown());
  // After the text.
  const auto cursor = TextsOf(DrawFrame(), "_");
  const auto text = TextsOf(DrawFrame(), "ab");
  ASSERT_EQ(cursor.size(), 1u);
  ASSERT_EQ(text.size(), 1u);
  // The cursor stands after "ab", two characters of 8 pixels each.
  EXPECT_FLOAT_EQ(cursor[0].x, text[0].x + 16.0f);
  At(300);
  EXPECT_FALSE(CursorShown());
  At(450);
  EXPECT_TRUE(CursorShown());
  Engine().RunLine("set cursor_blink_speed 1000");
  At(1500);
  EXPECT_FALSE(CursorShown());
}

// Drawing divides the time by the speed, so a 0 must not get that far. Shown at 2 ms and hidden at
// 3 ms is what an interval of one millisecond gives.
TEST_F(InputBlinkTest, ZeroOrNegativeSpeedDoesNotStopTheDrawing) {
  InputControl* input = Line("");
  ASSERT_NE(input, nullptr);
  Click(*input);
  for (const char* speed : {"0", "-5", "fast"}) {
    Engine().RunLine(std::string("set cursor_blink_speed ") + speed);
    At(2);
    EXPECT_TRUE(CursorShown()) << speed;
    At(3);
    EXPECT_FALSE(CursorShown()) << speed;
  }
}

TEST_F(InputTest, ClosingThePageWhileEditingLetsTheKeyboardGo) {
  Menu("edit", "<input cvar ui_name>");
  // The page below has a hot key on "a", which shows at the end whether keys reach that page
  // again.
  Stm* base = Open("<blank width 10 height 10 key a \"set ui_hot 1\">");
  ASSERT_NE(base, nullptr);
  ASSERT_TRUE(TabTo(*base->Controls().at(0)));
  Engine().RunLine("menu edit");
  ASSERT_EQ(Module().menu->Top()->Name(), "edit");
  Control* input = Module().menu->Top()->DefaultFrame().Top()->Controls().at(0).get();
  Click(*input);
  ASSERT_EQ(Module().menu->Captured(), input);
  // Closing the page in the middle of the edit destroys the line, and its destructor has to give
  // the keyboard back.
  Engine().RunLine("popmenu");
  ASSERT_NE(Module().menu, nullptr);
  EXPECT_EQ(Module().menu->Captured(), nullptr);
  // Keys are the page's below again.
  Press('a');
  Module().queue.RunOne();
  Engine().ExecutePending();
  EXPECT_EQ(Engine().cvars.Text("ui_hot"), "1");
  EXPECT_EQ(Engine().cvars.Text("ui_name"), "");
}

// All menus end during an edit. The same line on a newly opened page must start without the
// capture, so the "a" is not typed into it.
TEST_F(InputTest, EndingTheMenusWhileEditingLeavesNothingBehind) {
  InputControl* input = Line("");
  ASSERT_NE(input, nullptr);
  Click(*input);
  Engine().RunLine("killmenu");
  EXPECT_EQ(Module().menu, nullptr);
  Stm* stm = Open("<input cvar ui_name>");
  ASSERT_NE(stm, nullptr);
  EXPECT_EQ(Module().menu->Captured(), nullptr);
  Press('a');
  EXPECT_EQ(Engine().cvars.Text("ui_name"), "");
}

TEST_F(InputTest, GreyedLineDoesNotEdit) {
  Engine().RunLine("set ui_g 1");
  InputControl* input = Line("grayifeq ui_g 1");
  ASSERT_NE(input, nullptr);
  // The key goes straight to the control, so it is the line's own test for being greyed that is
  // checked.
  input->KeyEvent(141, false);
  EXPECT_FALSE(input->Editing());
}

TEST_F(InputTest, WithoutACvarTheTextIsKeptUntilEnter) {
  InputControl* input = FirstAs<InputControl>("<input>");
  ASSERT_NE(input, nullptr);
  Click(*input);
  Type("hi");
  // During the edit the drawn text is the line's own, so it shows even though no cvar holds it.
  EXPECT_TRUE(HasText(DrawFrame(), "hi"));
  Press(13);
  EXPECT_FALSE(input->Editing());
}

}  // namespace
}  // namespace menus

namespace menus {
namespace {

// Keys as a player types them: a key name with "+" for Shift held, and
// Caps Lock pressed like any key.
class InputTypingTest : public InputTest {
 protected:
  void Keys(const std::vector<std::string>& keys) {
    for (const std::string& k : keys) {
      // A single "+" is the plus key itself; only a longer name takes it as the sign for Shift.
      const bool shift = k.size() > 1 && k[0] == '+';
      const std::string name = shift ? k.substr(1) : k;
      const int number =
          name.size() == 1 ? static_cast<unsigned char>(name[0]) : Engine().keys.NameToNumber(name);
      // A name without a number stops the helper here. The assertion leaves only this function, so
      // the test itself goes on to its own checks.
      ASSERT_GE(number, 0) << name;
      Engine().keys.SetDown(key::kShift, shift);
      Press(number);
      Engine().keys.SetDown(key::kShift, false);
    }
  }
};

struct TypingCase {
  const char* name;
  const char* start;  // the cvar's text when the editing begins (caret at its end)
  std::vector<std::string> keys;
  const char* text;
  // A byte offset, so a character of several bytes counts for more than one.
  std::size_t caret;
};

void PrintTo(const TypingCase& c, std::ostream* out) {
  *out << c.name;
}

class InputTypingCases : public InputTypingTest,
                         public ::testing::WithParamInterface<TypingCase> {};

// Checks text and caret before Enter, then that Enter stores that same text.
TEST_P(InputTypingCases, TypeAndEditAtTheCaret) {
  const TypingCase& c = GetParam();
  Engine().RunLine(std::string("set ui_name \"") + c.start + "\"");
  InputControl* input = Line("");
  ASSERT_NE(input, nullptr);
  Click(*input);
  ASSERT_TRUE(input->Editing());
  Keys(c.keys);
  EXPECT_EQ(input->Text(), c.text);
  EXPECT_EQ(input->Caret(), c.caret);
  Press(key::kEnter);
  EXPECT_EQ(Engine().cvars.Text("ui_name"), c.text);
}

// In "whole_characters" the caret goes from byte 5 to 3 and to 2, the backspace takes the first é
// (two bytes), and "x" goes in at 0, leaving the caret at 1. In
// "backspace_and_delete_at_the_caret" it goes from 4 to 2, then "b" before it and "c" after it are
// removed, which leaves "ad" with the caret at 1.
INSTANTIATE_TEST_SUITE_P(
    Typing, InputTypingCases,
    ::testing::Values(
        TypingCase{"shift_capitals", "", {"+h", "i", "+j"}, "HiJ", 3},
        TypingCase{"shift_symbols",
                   "",
                   {"+1", "+2", "+/", "+;", "+'", "+[", "+=", "+`", "+\\", "-"},
                   "!@?:\"{+~|-",
                   10},
        TypingCase{
            "caps_lock_letters_only", "", {"CAPSLOCK", "a", "1", "+b", "CAPSLOCK", "c"}, "A1bc", 4},
        TypingCase{"left_and_typing", "Bob", {"LEFTARROW", "x"}, "Boxb", 3},
        TypingCase{"home_end", "Bob", {"HOME", "+a", "END", "+1"}, "ABob!", 5},
        TypingCase{"backspace_and_delete_at_the_caret",
                   "abcd",
                   {"LEFTARROW", "LEFTARROW", "BACKSPACE", "DEL"},
                   "ad",
                   1},
        TypingCase{"caret_stays_within_the_text",
                   "ab",
                   {"RIGHTARROW", "HOME", "LEFTARROW", "DEL", "END", "DEL"},
                   "b",
                   1},
        TypingCase{"whole_characters",
                   "\xc3\xa9t\xc3\xa9",
                   {"LEFTARROW", "LEFTARROW", "BACKSPACE", "x"},
                   "x"
                   "t\xc3\xa9",
                   1}),
    [](const ::testing::TestParamInfo<TypingCase>& param) {
      // The case's name becomes part of the test's name, so it has to be unique and free of
      // spaces.
      return std::string(param.param.name);
    });

TEST_F(InputBlinkTest, TheCaretIsDrawnWhereTypingGoes) {
  Engine().RunLine("set ui_name abcd");
  InputControl* input = Line("");
  ASSERT_NE(input, nullptr);
  Click(*input);
  Press(key::kLeft);
  Press(key::kLeft);
  // Time 0 lies in an even interval, so the cursor shows whatever the speed.
  At(0);
  const auto& list = DrawFrame();
  const auto caret = TextsOf(list, "_");
  const auto text = TextsOf(list, "abcd");
  ASSERT_EQ(caret.size(), 1u);
  ASSERT_EQ(text.size(), 1u);
  // Two characters of 8 pixels in.
  EXPECT_FLOAT_EQ(caret[0].x, text[0].x + 16.0f);
}

// A text longer than its box is cut at the box and moves left so that the
// caret stays inside it; a text that fits is drawn as it was, unclipped.
TEST_F(InputTest, ALongTextStaysInsideItsBoxWithTheCaret) {
  Engine().RunLine("set ui_name WWWWWWWWWWWWWWWWWWWW");
  // Twenty wide letters do not fit a box of 120, while the limit of 20 still lets the edit hold
  // them all.
  InputControl* input = Line("maxchars 20 width 120 border 1 0 0xffffffff");
  ASSERT_NE(input, nullptr);
  const auto [sx, sy] = Origin(*input);
  const auto [w, h] = HitSize(*input);
  // The copies are named one by one because C++17 lambdas cannot capture structured bindings
  // directly. The expected clip is the box less its border of 1 pixel on each side.
  const auto inside = [&, sx = sx, sy = sy, w = w, h = h](const host::DisplayList& list) {
    const auto clips = list.Of<host::ClipCall>();
    ASSERT_FALSE(clips.empty());
    EXPECT_EQ(clips[0].clip, (host::ClipState{sx + 1, sy + 1, w - 2, h - 2, true}));
  };
  inside(DrawFrame());  // not editing
  Click(*input);
  Press(key::kEnd);
  Engine().milliseconds = 0;  // the caret shows
  const auto& list = DrawFrame();
  inside(list);
  const auto carets = TextsOf(list, "_");
  ASSERT_EQ(carets.size(), 1u);
  EXPECT_LT(carets[0].x, static_cast<float>(sx + w));
  EXPECT_GE(carets[0].x, static_cast<float>(sx));
  // Home: the start of the text shows again.
  Press(key::kHome);
  const auto texts = TextsOf(DrawFrame(), "WWWWWWWWWWWWWWWWWWWW");
  ASSERT_EQ(texts.size(), 1u);
  // With the caret at 0 nothing is shifted: the text starts after the border of 1 and the gap of
  // 2.
  EXPECT_FLOAT_EQ(texts[0].x, static_cast<float>(sx + 1 + 2));
  // A short text is not clipped.
  Press(13);
  Engine().RunLine("set ui_name Bob");
  EXPECT_TRUE(DrawFrame().Of<host::ClipCall>().empty());
}

// With `global` every key stores the text; Escape gives it up all the same.
TEST_F(InputTest, EscapeGivesUpAGlobalEdit) {
  Engine().RunLine("set ui_name Nightfall");
  InputControl* input = Line("global");
  ASSERT_NE(input, nullptr);
  Click(*input);
  Type("xy");
  EXPECT_EQ(Engine().cvars.Text("ui_name"), "Nightfallxy");
  Press(27);
  // The line learns only when it is drawn that Escape took the keyboard, and then puts the old
  // text back; without this frame the cvar would still hold the typed one.
  DrawFrame();
  EXPECT_EQ(Engine().cvars.Text("ui_name"), "Nightfall");
}

}  // namespace
}  // namespace menus
