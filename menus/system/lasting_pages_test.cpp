// Pages that must neither lock the keys nor vanish: a page waiting for its
// animations, a cross-fade to a HUD that cannot be built, an exit config that
// opens nothing, a frame asked for with no menu up, lines still queued when
// the menus close, and a command that never closes its bracket.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/controls/control_fixture.h"
#include "menus/input/keys.h"

namespace menus {
namespace {

class LastingPagesTest : public ControlFixture {
 protected:
  // Runs what the menus queued, a frame at a time, as the engine would.
  void RunQueued() {
    for (int i = 0; i < 8 && Module().menu && !Module().queue.Empty(); ++i) {
      DrawFrame();
      Engine().ExecutePending();
    }
  }
  std::string Cvar(const char* name) { return Engine().cvars.Text(name); }
};

constexpr const char* kButton = "<blank width 50 height 20 key mouse1 \"set hit 1\">";

TEST_F(LastingPagesTest, AWaitingPageTakesInputWhenItsTextHasTypedOut) {
  // 11 characters at 20 a second: typed out after 0.55 s.
  Stm* stm =
      Open(std::string("<stm waitanim><font type small typematic>Hello world<br>") + kButton);
  ASSERT_NE(stm, nullptr);
  Control& button = *stm->Controls().back();
  At(0);
  Click(button);
  RunQueued();
  EXPECT_EQ(Cvar("hit"), "");
  At(300);
  Click(button);
  RunQueued();
  EXPECT_EQ(Cvar("hit"), "");
  At(600);
  Click(button);
  RunQueued();
  EXPECT_EQ(Cvar("hit"), "1");
}

TEST_F(LastingPagesTest, AWaitingPageWithNothingToWaitForTakesInputAtOnce) {
  Stm* stm = Open(std::string("<stm waitanim>Still<br>") + kButton);
  ASSERT_NE(stm, nullptr);
  Click(*stm->Controls().back());
  RunQueued();
  EXPECT_EQ(Cvar("hit"), "1");
}

TEST_F(LastingPagesTest, EscapeLeavesAPageThatIsStillWaiting) {
  Menu("base", "Base");
  Menu("slow", "<stm waitanim><font type small typematic>A long line that types slowly");
  Engine().RunLine("menu base");
  Engine().RunLine("menu slow");
  At(0);
  DrawFrame();
  ASSERT_FALSE(Module().menu->Top()->InputEnabled());
  Press(key::kEscape);
  ASSERT_NE(Module().menu, nullptr);
  EXPECT_EQ(Module().menu->Top()->Name(), "base");
}

TEST_F(LastingPagesTest, ACrossFadeToAHudThatCannotBeBuiltKeepsTheHudsShown) {
  Hud("status", "Health");
  Engine().RunLine("hud status");
  ASSERT_EQ(DrawFrame().Texts(), std::vector<std::string>{"Health"});
  Engine().RunLine("hudxfade nosuchhud 1");
  At(500);
  EXPECT_EQ(DrawFrame().Texts(), std::vector<std::string>{"Health"});
  At(2000);
  EXPECT_EQ(DrawFrame().Texts(), std::vector<std::string>{"Health"});
  // A HUD that can be built still fades in.
  Hud("ammo", "Ammo");
  Engine().RunLine("hudxfade ammo 1");
  At(4000);
  DrawFrame();  // the old one drawn once more, gone
  EXPECT_EQ(DrawFrame().Texts(), std::vector<std::string>{"Ammo"});
}

TEST_F(LastingPagesTest, AnExitConfigThatOpensNothingLeavesTheKeysWorking) {
  Write("menus/stay.cfg", "echo staying");
  Stm* stm = Open(std::string("<exitcfg ui_exit stay>") + kButton);
  ASSERT_NE(stm, nullptr);
  Menu("other", "Other");
  Engine().RunLine("set ui_exit 1; set menu_continue 0");
  Engine().RunLine("menu other");
  EXPECT_NE(Printed().find("staying"), std::string::npos);
  ASSERT_NE(Module().menu, nullptr);
  ASSERT_EQ(Module().menu->Top()->Name(), "page");
  Click(*Module().menu->Top()->DefaultFrame().Top()->Controls().back());
  RunQueued();
  EXPECT_EQ(Cvar("hit"), "1");
}

TEST_F(LastingPagesTest, AFrameAskedForWithNoMenuUpMakesNoMenu) {
  Menu("main", "Main");
  Engine().RunLine("menu main panel");
  EXPECT_EQ(Module().menu, nullptr);
  EXPECT_NE(Cvar("cl_paused"), "1");
  EXPECT_EQ(Engine().inputCatchFlags & 2, 0);
  EXPECT_NE(Developer().find("Error : Cannot find frame \"panel\""), std::string::npos);
}

TEST_F(LastingPagesTest, LinesQueuedWhenTheMenusCloseStillRunOnce) {
  Stm* stm = Open("<blank width 50 height 20 key mouse1 \"menuoff; set after 1; set again 1\">");
  ASSERT_NE(stm, nullptr);
  Click(*stm->Controls()[0]);
  DrawFrame();  // runs "menuoff"
  Engine().ExecutePending();
  EXPECT_EQ(Module().menu, nullptr);
  EXPECT_TRUE(Module().queue.Empty());
  EXPECT_EQ(Cvar("after"), "1");
  EXPECT_EQ(Cvar("again"), "1");
}

struct BracketCase {
  const char* name;
  const char* body;
  std::vector<std::string> texts;  // the running text drawn
  std::vector<std::string> set;    // cvars set to 1
  std::vector<std::string> unset;
};

void PrintTo(const BracketCase& c, std::ostream* out) {
  *out << c.name;
}

class MissingBracketTest : public LastingPagesTest,
                           public ::testing::WithParamInterface<BracketCase> {};

TEST_P(MissingBracketTest, AtMostTheBrokenCommandIsLost) {
  const BracketCase& c = GetParam();
  Stm* stm = Open(c.body);
  ASSERT_NE(stm, nullptr);
  EXPECT_EQ(DrawFrame().Texts(), c.texts);
  for (const std::string& cvar : c.set) {
    EXPECT_EQ(Engine().cvars.Text(cvar), "1") << cvar;
  }
  for (const std::string& cvar : c.unset) {
    EXPECT_EQ(Engine().cvars.Text(cvar), "") << cvar;
  }
  EXPECT_NE(Developer().find("Missing closing bracket"), std::string::npos) << Developer();
}

INSTANTIATE_TEST_SUITE_P(
    Brackets, MissingBracketTest,
    ::testing::Values(
        // The broken command still did what it had read.
        BracketCase{
            "before_a_command", "<set a 1 <set b 1>Hello<set c 1>", {"Hello"}, {"a", "b", "c"}, {}},
        BracketCase{
            "with_too_few_values", "<set a <set b 1>Hello<set c 1>", {"Hello"}, {"b", "c"}, {}},
        BracketCase{"of_an_unknown_word",
                    "<frobnicate x <set b 1>Hello<set c 1>",
                    {"Hello"},
                    {"b", "c"},
                    {}},
        BracketCase{
            "of_a_control", "<text \"Go\" width 40 <set b 1>Hello", {"Hello", "Go"}, {"b"}, {}}),
    [](const ::testing::TestParamInfo<BracketCase>& param) {
      return std::string(param.param.name);
    });

}  // namespace
}  // namespace menus
