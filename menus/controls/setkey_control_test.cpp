#include "menus/controls/setkey_control.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "menus/controls/control_fixture.h"

namespace menus {
namespace {

class SetKeyTest : public ControlFixture {
 protected:
  SetKeyControl* Binder(const std::string& words) {
    return FirstAs<SetKeyControl>("<setkey " + words + ">");
  }
  std::vector<int> KeysOf(const std::string& command) {
    std::vector<int> keys;
    for (int key = 0; key < engine::kKeyCount; ++key) {
      const char* binding = Engine().keys.Binding(key);
      if (binding != nullptr && command == binding) {
        keys.push_back(key);
      }
    }
    return keys;
  }
};

TEST_F(SetKeyTest, ShowsQuestionMarksWithoutABinding) {
  SetKeyControl* binder = Binder("+attack atext Fire");
  ASSERT_NE(binder, nullptr);
  EXPECT_EQ(binder->DisplayText(), "???");
  const auto& list = DrawFrame();
  EXPECT_TRUE(HasText(list, "Fire"));
  EXPECT_TRUE(HasText(list, "???"));
}

TEST_F(SetKeyTest, ShowsTwoKeysInKeyOrderAndNoThird) {
  Engine().keys.Bind(9, "+ATTACK");  // the command is compared without case
  Engine().keys.Bind(4, "+attack");
  Engine().keys.Bind('z', "+attack");
  SetKeyControl* binder = Binder("+attack");
  ASSERT_NE(binder, nullptr);
  EXPECT_EQ(binder->DisplayText(),
            std::string(Engine().keys.NumberToName(4)) + " / " + Engine().keys.NumberToName(9));
  // The box spans the text it shows.
  EXPECT_EQ(HitSize(*binder).first, static_cast<int>(binder->DisplayText().size()) * 8);
}

TEST_F(SetKeyTest, LocalisedKeyNamesComeFromThePackages) {
  Write("strings/keys.str", "TAB Tabulator\n");
  Engine().keys.Bind(9, "+attack");
  Engine().keys.SetLocalised(9, true);
  SetKeyControl* binder = Binder("+attack");
  ASSERT_NE(binder, nullptr);
  EXPECT_EQ(binder->DisplayText(), "Tabulator");
}

TEST_F(SetKeyTest, ClickWaitsAndTheNextKeyIsBound) {
  SetKeyControl* binder = Binder("+attack width 100");
  ASSERT_NE(binder, nullptr);
  Click(*binder);
  EXPECT_TRUE(binder->Waiting());
  EXPECT_EQ(Module().menu->Captured(), binder);
  EXPECT_EQ(Played("select"), 1);
  Press('k');
  EXPECT_FALSE(binder->Waiting());
  EXPECT_EQ(KeysOf("+attack"), std::vector<int>{'k'});
  EXPECT_EQ(binder->DisplayText(), "k");
}

TEST_F(SetKeyTest, ClickWithTwoKeysUnbindsBothFirst) {
  Engine().keys.Bind(4, "+attack");
  Engine().keys.Bind(9, "+attack");
  SetKeyControl* binder = Binder("+attack");
  ASSERT_NE(binder, nullptr);
  Click(*binder);
  EXPECT_TRUE(KeysOf("+attack").empty());
  EXPECT_TRUE(binder->Waiting());
  Press('j');
  EXPECT_EQ(KeysOf("+attack"), std::vector<int>{'j'});
}

TEST_F(SetKeyTest, ASecondKeyJoinsOneThatIsBound) {
  Engine().keys.Bind(4, "+attack");
  SetKeyControl* binder = Binder("+attack");
  ASSERT_NE(binder, nullptr);
  Click(*binder);
  Press('j');
  EXPECT_EQ(KeysOf("+attack"), (std::vector<int>{4, 'j'}));
}

TEST_F(SetKeyTest, BackspaceUnbindsAndTheRefreshShowsIt) {
  Engine().keys.Bind(4, "+attack");
  Engine().keys.Bind('q', "+attack");
  SetKeyControl* binder = Binder("+attack");
  ASSERT_NE(binder, nullptr);
  Hover(*binder);
  Press(127);
  EXPECT_TRUE(KeysOf("+attack").empty());
  // Shown at once, without waiting for the engine to ask for a redraw.
  EXPECT_EQ(binder->DisplayText(), "???");
  EXPECT_TRUE(HasText(DrawFrame(), "???"));
}

// A page of bindings opens with nothing focused: Tab, Backspace unbinds the
// first action, not the second.
TEST_F(SetKeyTest, TabThenBackspaceUnbindsTheFirstAction) {
  Engine().keys.Bind('f', "+attack");
  Engine().keys.Bind('j', "+jump");
  Stm* stm = Open("<setkey +attack><br><setkey +jump>");
  ASSERT_NE(stm, nullptr);
  ASSERT_EQ(stm->Controls().size(), 2u);
  MouseTo(630, 470);
  EXPECT_EQ(Focused(), nullptr);
  Press(9);
  EXPECT_EQ(Focused(), stm->Controls()[0].get());
  Press(127);
  EXPECT_TRUE(KeysOf("+attack").empty());
  EXPECT_EQ(KeysOf("+jump"), (std::vector<int>{'j'}));
}

TEST_F(SetKeyTest, NobindRefusesAndNeverWaits) {
  Engine().keys.Bind(4, "toggleconsole");
  Stm* stm = Open("<setkey toggleconsole nobind width 100>");
  ASSERT_NE(stm, nullptr);
  auto* binder = dynamic_cast<SetKeyControl*>(stm->Controls().at(0).get());
  ASSERT_NE(binder, nullptr);
  binder->KeyEvent(141, false);
  EXPECT_FALSE(binder->Waiting());
  EXPECT_EQ(Played("invalid"), 1);
  EXPECT_EQ(KeysOf("toggleconsole"), std::vector<int>{4});
  // Nor does Tab ever reach it.
  EXPECT_FALSE(TabTo(*binder));
}

TEST_F(SetKeyTest, NobindTakesTheClickOfTheMouseAndRefusesIt) {
  Engine().keys.Bind(4, "toggleconsole");
  Stm* stm = Open("<setkey +attack><br><setkey toggleconsole nobind width 100>");
  ASSERT_NE(stm, nullptr);
  ASSERT_EQ(stm->Controls().size(), 2u);
  auto* binder = dynamic_cast<SetKeyControl*>(stm->Controls()[1].get());
  ASSERT_NE(binder, nullptr);
  Click(*binder);
  EXPECT_EQ(Hovered(), binder);
  EXPECT_EQ(Played("invalid"), 1);
  EXPECT_FALSE(binder->Waiting());
  EXPECT_EQ(KeysOf("toggleconsole"), std::vector<int>{4});
  // The binder above, which the focus holds, was not started by the click.
  EXPECT_FALSE(dynamic_cast<SetKeyControl*>(stm->Controls()[0].get())->Waiting());
  // It never holds the focus: Tab passes it by.
  EXPECT_NE(Focused(), binder);
}

TEST_F(SetKeyTest, EscapeGivesUpTheWait) {
  SetKeyControl* binder = Binder("+attack");
  ASSERT_NE(binder, nullptr);
  Click(*binder);
  Press(27);
  EXPECT_FALSE(binder->Waiting());
  EXPECT_TRUE(KeysOf("+attack").empty());
  // The menu is still up: Escape went to the wait, not to the page.
  EXPECT_NE(Module().menu, nullptr);
}

// A click on two keys clears them: a wait that binds nothing leaves the
// binder showing that, its box sized to it.
struct EmptyWait {
  const char* name;
  int key;
  int refusals;
};

void PrintTo(const EmptyWait& c, std::ostream* out) {
  *out << c.name;
}

class SetKeyEmptyWaitTest : public SetKeyTest, public ::testing::WithParamInterface<EmptyWait> {};

TEST_P(SetKeyEmptyWaitTest, ShowsTheClearedKeys) {
  const EmptyWait& c = GetParam();
  Engine().keys.Bind('w', "+forward");
  Engine().keys.Bind(170, "+forward");
  SetKeyControl* binder = Binder("+forward");
  ASSERT_NE(binder, nullptr);
  ASSERT_EQ(binder->DisplayText(), "w / UPARROW");
  Click(*binder);
  ASSERT_TRUE(binder->Waiting());
  Press(c.key);
  EXPECT_FALSE(binder->Waiting());
  EXPECT_EQ(Played("invalid"), c.refusals);
  EXPECT_TRUE(KeysOf("+forward").empty());
  EXPECT_EQ(binder->DisplayText(), "???");
  EXPECT_EQ(HitSize(*binder).first, 3 * 8);
  const auto& list = DrawFrame();
  EXPECT_TRUE(HasText(list, "???"));
  EXPECT_FALSE(HasText(list, "w / UPARROW"));
}

const EmptyWait kEmptyWaits[] = {
    {"escape", 27, 0},
    {"quote_key", '"', 1},
    {"unnamed_key", 400, 1},
};

INSTANTIATE_TEST_SUITE_P(Table, SetKeyEmptyWaitTest, ::testing::ValuesIn(kEmptyWaits),
                         [](const auto& p) { return std::string(p.param.name); });

// A key bound to one binder's command leaves the command another showed.
TEST_F(SetKeyTest, BindingAKeyAnotherShowsUpdatesBothInOneFrame) {
  Engine().keys.Bind('w', "+forward");
  Engine().keys.Bind(170, "+forward");
  Engine().keys.Bind('a', "+moveleft");
  Stm* stm = Open("<setkey +forward atext Fwd><br><setkey +moveleft atext Left>");
  ASSERT_NE(stm, nullptr);
  ASSERT_EQ(stm->Controls().size(), 2u);
  auto* forward = dynamic_cast<SetKeyControl*>(stm->Controls()[0].get());
  auto* left = dynamic_cast<SetKeyControl*>(stm->Controls()[1].get());
  ASSERT_NE(forward, nullptr);
  ASSERT_NE(left, nullptr);
  DrawFrame();
  Click(*left);
  Press('w');
  ASSERT_STREQ(Engine().keys.Binding('w'), "+moveleft");
  const auto& list = DrawFrame();
  EXPECT_EQ(left->DisplayText(), "a / w");
  EXPECT_EQ(forward->DisplayText(), "UPARROW");
  EXPECT_TRUE(HasText(list, "UPARROW"));
  EXPECT_FALSE(HasText(list, "w / UPARROW"));
  // The request ends with the frame: steady frames read no keys.
  EXPECT_FALSE(Module().controls.RedrawRequested());
}

// Keys a binder clears vanish from another binder of the same command.
class SetKeyClearTest : public SetKeyTest, public ::testing::WithParamInterface<int> {};

TEST_P(SetKeyClearTest, ReachesTheOtherBinderInOneFrame) {
  Engine().keys.Bind('f', "+attack");
  Engine().keys.Bind('g', "+attack");
  Stm* stm = Open("<setkey +attack><br><setkey +attack nobind>");
  ASSERT_NE(stm, nullptr);
  ASSERT_EQ(stm->Controls().size(), 2u);
  auto* shown = dynamic_cast<SetKeyControl*>(stm->Controls()[1].get());
  ASSERT_NE(shown, nullptr);
  ASSERT_EQ(shown->DisplayText(), "f / g");
  Hover(*stm->Controls()[0]);
  Press(GetParam());
  ASSERT_TRUE(KeysOf("+attack").empty());
  DrawFrame();
  EXPECT_EQ(shown->DisplayText(), "???");
  EXPECT_FALSE(Module().controls.RedrawRequested());
}

INSTANTIATE_TEST_SUITE_P(Keys, SetKeyClearTest, ::testing::Values(127, 141),
                         [](const auto& p) { return p.param == 127 ? "backspace" : "click"; });

TEST_F(SetKeyTest, GreyedBinderIgnoresKeys) {
  Engine().cvars.Set("g", "1");
  SetKeyControl* binder = Binder("+attack grayifeq g 1");
  ASSERT_NE(binder, nullptr);
  binder->KeyEvent(141, false);
  EXPECT_FALSE(binder->Waiting());
}

// Texts that would break the quoted bind line are refused, never cut.
struct BadBind {
  const char* name;
  const char* command;
  int key;
};

void PrintTo(const BadBind& c, std::ostream* out) {
  *out << c.command;
}

class SetKeyBindLineTest : public SetKeyTest, public ::testing::WithParamInterface<BadBind> {};

TEST_P(SetKeyBindLineTest, IsRefusedWithTheInvalidSound) {
  const BadBind& c = GetParam();
  Stm* stm = Open(std::string("<setkey ") + c.command + " width 100>");
  ASSERT_NE(stm, nullptr);
  auto* binder = dynamic_cast<SetKeyControl*>(stm->Controls().at(0).get());
  ASSERT_NE(binder, nullptr);
  binder->KeyEvent(141, false);
  ASSERT_TRUE(binder->Waiting());
  binder->KeyEvent(c.key, false);
  EXPECT_FALSE(binder->Waiting());
  EXPECT_EQ(Played("invalid"), 1);
  EXPECT_TRUE(EventsStarting("cmd bind").empty());
  for (int key = 0; key < engine::kKeyCount; ++key) {
    EXPECT_EQ(Engine().keys.Binding(key), nullptr) << key;
  }
}

const BadBind kBadBinds[] = {
    {"quote_key", "+attack", '"'},
    {"long_command", "\"say this command is far too long for one short bind line\"", 'k'},
    {"unnamed_key", "+attack", 400},
};

INSTANTIATE_TEST_SUITE_P(Table, SetKeyBindLineTest, ::testing::ValuesIn(kBadBinds),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SetKeyTest, ACommandWithBlanksAndSemicolonsStaysOneBinding) {
  SetKeyControl* binder = Binder("\"weapon 1; say go\"");
  ASSERT_NE(binder, nullptr);
  binder->KeyEvent(141, false);
  binder->KeyEvent('k', false);
  EXPECT_EQ(KeysOf("weapon 1; say go"), std::vector<int>{'k'});
}

// Key repeat sends a held key's presses again with no release between: a
// repeat is no new press, so the Enter that started the wait binds nothing.
struct HeldKey {
  const char* name;
  const char* keys;  // after Tab: +KEY presses, -KEY releases
  bool waiting;
  std::vector<int> bound;
};

void PrintTo(const HeldKey& c, std::ostream* out) {
  *out << c.name;
}

class SetKeyHeldTest : public SetKeyTest, public ::testing::WithParamInterface<HeldKey> {};

TEST_P(SetKeyHeldTest, BindsOnlyANewPress) {
  const HeldKey& c = GetParam();
  SetKeyControl* binder = Binder("+forward atext \"Move forward\"");
  ASSERT_NE(binder, nullptr);
  ASSERT_TRUE(TabTo(*binder));
  std::istringstream words(c.keys);
  for (std::string word; words >> word;) {
    const int key = Engine().keys.NameToNumber(word.substr(1));
    ASSERT_GE(key, 0) << word;
    Engine().keys.SetDown(key, word[0] == '+');
    exports_->KeyEvent(key, word[0] == '+' ? 0 : 1, 0);
    Engine().ExecutePending();
  }
  EXPECT_EQ(binder->Waiting(), c.waiting);
  EXPECT_EQ(KeysOf("+forward"), c.bound);
  EXPECT_EQ(Played("invalid"), 0);
}

const HeldKey kHeldKeys[] = {
    {"enter_held", "+ENTER +ENTER +ENTER", true, {}},
    {"enter_held_then_released", "+ENTER +ENTER -ENTER", true, {}},
    {"enter_pressed_again", "+ENTER +ENTER -ENTER +ENTER", false, {13}},
    {"other_key_while_enter_held", "+ENTER +ENTER +k", false, {'k'}},
    // A key held before the click repeats no press into the wait either.
    {"key_held_before_the_wait", "+k +MOUSE1 -MOUSE1 +k +k -k +j", false, {'j'}},
};

INSTANTIATE_TEST_SUITE_P(Table, SetKeyHeldTest, ::testing::ValuesIn(kHeldKeys),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace menus
