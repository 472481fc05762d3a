/*
 * Drives the HUD system through console lines and the module's exports, then checks the page
 * stack, the texts and alphas drawn, and the developer messages. Time is set by hand in
 * milliseconds, so a fade or timeout can be looked at on an exact moment. Drawing matters as much
 * as the commands: expired pages and finished fades are let go during a frame, so several tests
 * draw once just to make that happen.
 */
#include "menus/pages/hud_system.h"

#include <gtest/gtest.h>

#include "menus/pages/frame.h"
#include "menus/pages/page.h"
#include "menus/pages/stm.h"
#include "menus/system/module_state.h"
#include "menus/system/test_engine.h"

namespace menus {
namespace {

class HudSystemTest : public ModuleFixture {
 protected:
  // main has to exist because popping the last HUD falls back on it. score is there for the
  // ordering of topmost pages, and panel for its named frame, corner, which other HUDs are shown
  // in.
  HudSystemTest() {
    Hud("main", "Health");
    Hud("ammo", "Ammo");
    Hud("score", "<hud topmost>Score");
    Hud("panel", "<frame corner 100 50 right bottom>Panel");
  }
  hud_system& Huds() { return *Module().hud; }
  // Names run from the bottom of the stack to the top.
  std::vector<std::string> Stack() const {
    std::vector<std::string> names;
    for (const auto& page : Module().hud->Pages()) {
      names.push_back(page->Name());
    }
    return names;
  }
  using Names = std::vector<std::string>;
};

TEST_F(HudSystemTest, StartAndEndMessages) {
  EXPECT_EQ(Developer(), "hud_system initialised...\n");
  exports_->Shutdown();
  EXPECT_EQ(Developer(), "hud_system initialised...\nhud_system deleted...\n");
  // Started again, so that the test ends with a running module, as it began.
  exports_->Init();
}

TEST_F(HudSystemTest, ShowingTwiceKeepsOnePage) {
  Engine().RunLine("hud main");
  // The second line finds main in the stack and only activates the top page.
  Engine().RunLine("hud main");
  EXPECT_EQ(Stack(), Names{"main"});
  EXPECT_EQ(DrawFrame().Texts(), Names{"Health"});
}

TEST_F(HudSystemTest, BangToggles) {
  Engine().RunLine("hud main");
  // There is no ammo to remove yet, so the first bang shows it; the second one finds it and takes
  // it off.
  Engine().RunLine("hud !ammo");
  EXPECT_EQ(Stack(), (Names{"main", "ammo"}));
  Engine().RunLine("hud !ammo");
  EXPECT_EQ(Stack(), Names{"main"});
}

TEST_F(HudSystemTest, PoppingTheLastBringsMainBack) {
  Engine().RunLine("hud ammo");
  Engine().RunLine("pophud ammo");
  // No line asked for main: Pop built it when the stack ran empty. Removing main itself, just
  // below, ends the same way.
  EXPECT_EQ(Stack(), Names{"main"});
  exports_->RemoveHud("main", nullptr);
  EXPECT_EQ(Stack(), Names{"main"});
  exports_->PopAllHuds();
  // Unlike a single pop, popping all does not bring main back.
  EXPECT_TRUE(Stack().empty());
  EXPECT_NE(Developer().find("Popped all huds...\n"), std::string::npos);
}

TEST_F(HudSystemTest, MissingHudLeavesNoPage) {
  Engine().RunLine("hud nothing");
  // The page is pushed before its content is built, so a failed build has to take it off again.
  EXPECT_TRUE(Stack().empty());
  EXPECT_NE(Developer().find("Creating hud nothing in default...\nCreating STM nothing...\n"
                             "Error : Could not create \"nothing\"\n"),
            std::string::npos);
  Engine().RunLine("hud main");
  // A named frame gets content on the pages already there, so this failure has no new page to undo
  // and main stays alone.
  Engine().RunLine("hud ammo nowhere");
  EXPECT_EQ(Stack(), Names{"main"});
  EXPECT_NE(Developer().find("Error : Cannot find frame \"nowhere\"\n"), std::string::npos);
}

TEST_F(HudSystemTest, UsageLines) {
  Engine().console.Clear();
  for (const char* line : {"hud", "rehud", "hudxfade"}) {
    Engine().RunLine(line);
  }
  EXPECT_EQ(Printed(),
            "Usage: hud <name> [frame]\nUsage: hud <name> [frame]\n"
            "Usage: hudxfade <name> <time> [frame]\n");
}

TEST_F(HudSystemTest, RehudReadsTheFileAgain) {
  Engine().RunLine("hud ammo");
  Hud("ammo", "Rounds");
  Engine().RunLine("rehud ammo");
  // main is here though no line named it: ammo was the only page, and taking it off to read it
  // again emptied the stack for a moment.
  EXPECT_EQ(Stack(), (Names{"main", "ammo"}));
  EXPECT_EQ(DrawFrame().Texts(), Names{"Rounds"});
}

TEST_F(HudSystemTest, TopmostStaysAbove) {
  Engine().RunLine("hud main");
  Engine().RunLine("hud score");
  Engine().RunLine("hud ammo");
  // ammo was shown last but is not topmost, so it goes in under score.
  EXPECT_EQ(Stack(), (Names{"main", "ammo", "score"}));
}

TEST_F(HudSystemTest, HudIntoAFrameOfAPageBelow) {
  Engine().RunLine("hud panel");
  Engine().RunLine("hud ammo");
  Engine().RunLine("hud main corner");
  // The frame is only on the page below: the content lands there.
  const Frame* corner = Huds().Pages()[0]->FindFrame("corner");
  ASSERT_NE(corner, nullptr);
  ASSERT_NE(corner->Top(), nullptr);
  EXPECT_EQ(corner->Top()->Name(), "main");
  // The frame is 100 by 50 in the bottom right corner of a 640 by 480 screen: 640 - 100 is 540 and
  // 480 - 50 is 430.
  EXPECT_EQ(corner->x, 540);
  EXPECT_EQ(corner->y, 430);
  Engine().RunLine("pophud main corner");
  // Only the content went; the frame belongs to the panel page, so the pointer still holds.
  EXPECT_EQ(corner->Top(), nullptr);
}

TEST_F(HudSystemTest, WholeScreenCrossFadeDrawsBothWithAlphasAddingUp) {
  Engine().RunLine("hud main");
  Engine().milliseconds = 1000;
  Engine().RunLine("hudxfade ammo 2");
  Engine().milliseconds = 1500;
  const auto texts = DrawFrame().Of<host::TextCall>();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "Health");
  EXPECT_EQ(texts[1].text, "Ammo");
  const unsigned oldAlpha = texts[0].colour >> 24;
  const unsigned newAlpha = texts[1].colour >> 24;
  // Half a second into a fade of 2 s is progress 0.25. The old HUD has 0.75 * 255 = 191.25, drawn
  // as 191, and the new one 0.25 * 255 = 63.75, drawn as 64.
  EXPECT_EQ(oldAlpha, 191u);
  EXPECT_EQ(newAlpha, 64u);
  // The frame the fade ends on draws the old HUD with alpha 0 and lets it go.
  Engine().milliseconds = 3000;
  const auto last = DrawFrame().Of<host::TextCall>();
  ASSERT_EQ(last.size(), 2u);
  // At 3000 the full 2 s have passed, so progress is 1. The old text is still in the list, at
  // alpha 0, and is missing only from the next frame.
  EXPECT_EQ(last[0].colour >> 24, 0u);
  EXPECT_EQ(last[1].colour >> 24, 255u);
  EXPECT_TRUE(Huds().Fading().empty());
  EXPECT_EQ(DrawFrame().Texts(), Names{"Ammo"});
}

TEST_F(HudSystemTest, FrameCrossFadeFadesOnlyThatFrame) {
  Engine().RunLine("hud panel");
  Engine().RunLine("hud main corner");
  Engine().milliseconds = 1000;
  Engine().RunLine("hudxfade ammo 1 corner");
  Engine().milliseconds = 1250;
  const auto texts = DrawFrame().Of<host::TextCall>();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "Panel");
  // Panel lies outside the corner frame, so it keeps its full alpha while the two blocks in the
  // corner share 255 between them.
  EXPECT_EQ(texts[0].colour >> 24, 255u);
  EXPECT_EQ(texts[1].text, "Health");
  EXPECT_EQ(texts[2].text, "Ammo");
  EXPECT_EQ((texts[1].colour >> 24) + (texts[2].colour >> 24), 255u);
}

TEST_F(HudSystemTest, TimeoutExpiresThePage) {
  Hud("flash", "<timeout 2>Hit!");
  Engine().RunLine("hud main");
  Engine().RunLine("hud flash");
  Engine().milliseconds = 1000;
  EXPECT_EQ(DrawFrame().Texts(), (Names{"Hit!"}));
  Engine().milliseconds = 2500;
  // The page is dropped after drawing, so a frame has to be drawn before the stack is looked at.
  DrawFrame();
  EXPECT_EQ(Stack(), Names{"main"});
  // The first and last place found agree, so the message came no more than once; the next line
  // rules out that it never came.
  EXPECT_EQ(Developer().find("Timeout: flash\n"), Developer().rfind("Timeout: flash\n"));
  EXPECT_NE(Developer().find("Timeout: flash\n"), std::string::npos);
}

// A HUD whose block leaves its default frame by a frame timeout is over: the
// HUDs below show again, and the empty page goes.
TEST_F(HudSystemTest, AHudWhoseBlockTimesOutOfItsFrameGoes) {
  Hud("brief", "<frametimeout 1>Briefing");
  Engine().RunLine("hud main");
  Engine().RunLine("hud brief");
  EXPECT_EQ(DrawFrame().Texts(), Names{"Briefing"});
  Engine().milliseconds = 1500;
  // Health shows in the very frame in which the briefing runs out, with no blank frame between.
  EXPECT_EQ(DrawFrame().Texts(), Names{"Health"});
  EXPECT_EQ(Stack(), Names{"main"});
  Engine().milliseconds = 10000;
  EXPECT_EQ(DrawFrame().Texts(), Names{"Health"});
}

// What the HUD system lets go of does not come back with a later fade.
TEST_F(HudSystemTest, NothingLetGoComesBackWithALaterFade) {
  Hud("other", "Other");
  const struct {
    const char* name;
    std::vector<std::string> before;  // console lines, a frame between each
    std::string after;                // the line that shows a new HUD
    Names drawn;                      // what that frame draws
  } cases[] = {
      {"all popped while fading",
       {"hud main", "hudxfade ammo 10", "popall"},
       "hud other",
       Names{"Other"}},
      {"the fade's block removed from its frame",
       {"hud panel", "hud main corner", "hudxfade ammo 10 corner", "pophud ammo corner"},
       "hud other corner",
       Names{"Panel", "Other"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    exports_->PopAllHuds();
    Engine().milliseconds = 0;
    for (const std::string& line : c.before) {
      if (line == "popall") {
        exports_->PopAllHuds();
      } else {
        Engine().RunLine(line);
      }
      Engine().milliseconds += 1000;
      DrawFrame();
    }
    // The wait carries the clock well past the end of the 10 s fade. An old block still held would
    // be drawn again with the new HUD and show up in the list of texts.
    Engine().milliseconds += 28000;
    Engine().RunLine(c.after);
    const auto texts = DrawFrame().Of<host::TextCall>();
    Names drawn;
    for (const auto& t : texts) {
      drawn.push_back(t.text);
      // Full alpha also shows that no half-finished fade is left to dim the new HUD.
      EXPECT_EQ(t.colour >> 24, 255u) << t.text;
    }
    EXPECT_EQ(drawn, c.drawn);
  }
}

// A whole-screen fade with a time below 0 ends at once, as a frame's does.
TEST_F(HudSystemTest, AFadeOfANegativeTimeEnds) {
  Engine().RunLine("hud main");
  Engine().milliseconds = 1000;
  Engine().RunLine("hudxfade ammo -1");
  // No time has passed yet, so the fade works out 0/0, which counts as not finished. A second
  // later it is 1/0, which is clamped to 1 and ends the fade; that is why two frames are drawn.
  DrawFrame();
  Engine().milliseconds = 2000;
  DrawFrame();
  EXPECT_TRUE(Huds().Fading().empty());
  EXPECT_EQ(DrawFrame().Texts(), Names{"Ammo"});
}

// A name of nothing builds no page that would cover every HUD.
TEST_F(HudSystemTest, ANameOfNothingShowsNoHud) {
  Engine().RunLine("hud main");
  for (const char* line : {"hud !", "hud \"\"", "hudxfade ! 1"}) {
    SCOPED_TRACE(line);
    // Cleared for each line, so that a usage text from the line before cannot satisfy the check.
    Engine().console.Clear();
    Engine().RunLine(line);
    EXPECT_NE(Engine().console.Printed().find("Usage: hud"), std::string::npos)
        << Engine().console.Printed();
  }
  exports_->ShowHud(nullptr, nullptr);
  exports_->ShowHud("", nullptr);
  EXPECT_EQ(Stack(), Names{"main"});
  EXPECT_EQ(DrawFrame().Texts(), Names{"Health"});
}

TEST_F(HudSystemTest, EscapableHudsAnswerTheBusyQuery) {
  Hud("briefing", "<hud escapable \"echo skipped\">Read this");
  Engine().RunLine("hud main");
  EXPECT_EQ(exports_->IsHudBusy(), 0);
  Engine().RunLine("hud briefing");
  EXPECT_EQ(exports_->IsHudBusy(), 1);
  // The HUD's escape command waits in the engine's queue with a line end added; it has not run
  // yet.
  EXPECT_EQ(Engine().Pending(), "echo skipped\n");
}

TEST_F(HudSystemTest, BackfillBindsACvarAndSetsItOnActivation) {
  Hud("tinted", "<hud backfill hud_back 0x80ff0000>Tinted");
  Engine().RunLine("hud tinted");
  // 0x80ff0000 is above the largest int, so the cast gives the negative number the cvar reads back
  // as.
  EXPECT_EQ(Engine().cvars.Integer("hud_back"), static_cast<int>(0x80ff0000u));
  Engine().cvars.Set("hud_back", "0");
  Engine().RunLine("hud ammo");
  // The pop activates tinted, the new top page, and that writes its colour over the 0 set above.
  Engine().RunLine("pophud ammo");
  EXPECT_EQ(Engine().cvars.Integer("hud_back"), static_cast<int>(0x80ff0000u));
}

TEST_F(HudSystemTest, HudCommandsFromAHudBeingBuiltAreRefused) {
  Write("menus/grab.cfg", "pophud grabby; hud ammo");
  Hud("grabby", "<config grab>Grab");
  Engine().RunLine("hud main");
  Engine().RunLine("hud grabby");
  // The config runs while grabby is being built. Had its pophud been carried out, the page under
  // construction would have been taken away; instead both lines are refused and grabby is
  // finished.
  EXPECT_EQ(Stack(), (Names{"main", "grabby"}));
  EXPECT_NE(Developer().find("Not while a HUD is built: pophud\nNot while a HUD is built: hud\n"),
            std::string::npos);
}

TEST_F(HudSystemTest, TranslucentBlocksShowTheBlockBelow) {
  Hud("over", "<hud translucent>Over");
  Engine().RunLine("hud panel");
  Engine().RunLine("hud main corner");
  Engine().RunLine("hud ammo corner");
  EXPECT_EQ(DrawFrame().Texts(), (Names{"Panel", "Ammo"}));
  Engine().RunLine("hud over corner");
  // Drawing starts at the nearest block that is not translucent: Over lets Ammo show, but Ammo is
  // opaque, so the Health block under it stays hidden.
  EXPECT_EQ(DrawFrame().Texts(), (Names{"Panel", "Ammo", "Over"}));
}

}  // namespace
}  // namespace menus
