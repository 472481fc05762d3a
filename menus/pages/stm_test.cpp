#include "menus/pages/stm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "menus/core/engine.h"
#include "menus/core/script_reader.h"
#include "menus/pages/frame.h"
#include "menus/pages/hud_system.h"
#include "menus/pages/menu_page.h"
#include "menus/system/menu_system.h"
#include "menus/system/module_state.h"
#include "menus/system/test_engine.h"

namespace menus {
namespace {

class StmTest : public ModuleFixture {
 protected:
  int Count(const std::string& text, const std::string& part) const {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
      ++n;
    }
    return n;
  }
};

TEST_F(StmTest, RunningTextIsDrawnInTheFontAndTint) {
  Write("menus/defines.rmf", "<stm><tint gold 0xff00d7ff></stm>");
  Open("Hello world <font type medium tint gold>Big text");
  const auto texts = DrawFrame().Of<host::TextCall>();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "Hello world");
  EXPECT_EQ(texts[0].colour, 0xffffffffu);
  EXPECT_EQ(texts[0].font, Engine().fonts.Find("small"));
  EXPECT_FLOAT_EQ(texts[0].x, 0.0f);
  EXPECT_EQ(texts[0].style, 1024);
  EXPECT_EQ(texts[1].text, "Big text");
  EXPECT_EQ(texts[1].colour, 0xff00d7ffu);
  EXPECT_EQ(texts[1].font, Engine().fonts.Find("medium"));
  // After "Hello world" (11 small cells) and a space of the new font.
  EXPECT_FLOAT_EQ(texts[1].x, 8.0f * 11 + 10.0f);
}

// A long page sends the engine only the lines that can be seen, wherever it
// is scrolled to.
TEST_F(StmTest, OnlyTheVisibleLinesAreDrawn) {
  std::string body;
  for (int line = 0; line < 100; ++line) {
    body += "Line " + std::to_string(line) + "<br>";
  }
  Stm* stm = Open(body);
  ASSERT_NE(stm, nullptr);
  const auto lines = [&] {
    std::vector<std::string> drawn;
    for (const auto& text : DrawFrame().Of<host::TextCall>()) {
      drawn.push_back(text.text);
    }
    return drawn;
  };
  std::vector<std::string> top = lines();
  ASSERT_EQ(top.size(), 30u);  // 480 / 16
  EXPECT_EQ(top.front(), "Line 0");
  EXPECT_EQ(top.back(), "Line 29");
  stm->ScrollTo(100 * 16);
  std::vector<std::string> end = lines();
  ASSERT_EQ(end.size(), 30u);
  EXPECT_EQ(end.front(), "Line 70");
  EXPECT_EQ(end.back(), "Line 99");
  // Half a line in sight still counts.
  stm->ScrollTo(8);
  std::vector<std::string> half = lines();
  ASSERT_EQ(half.size(), 31u);
  EXPECT_EQ(half.front(), "Line 0");
  EXPECT_EQ(half.back(), "Line 30");
}

// With the virtual screen kept in shape and centred on a wide screen, text
// at its right edge lies past the virtual screen's width in pixels, and is
// still seen.
TEST_F(StmTest, TextAtTheRightOfACentredScreenIsDrawn) {
  Engine().screenWidth = 1920;
  Engine().screenHeight = 1080;
  Engine().cvars.Set("ui_keepaspect", "1", engine::kCvarArchive);
  Open("left<right>edge");
  const auto texts = DrawFrame().Of<host::TextCall>();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].text, "edge");
  // 240 pixels of side, then 640 x 2.25.
  EXPECT_GT(texts[1].x, 1440.0f);
  EXPECT_LT(texts[1].x, 1680.0f);
}

TEST_F(StmTest, TextWrapsAtTheFrameWidthAndBreaksStartLines) {
  Open(std::string(50, 'a') + " " + std::string(40, 'b') + "<br>c<hbr>d");
  const auto texts = DrawFrame().Of<host::TextCall>();
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_FLOAT_EQ(texts[1].y, 16.0f);  // 50 + 1 + 40 characters are wider than 80
  EXPECT_FLOAT_EQ(texts[2].y, 32.0f);
  EXPECT_FLOAT_EQ(texts[3].y, 48.0f);
}

TEST_F(StmTest, ScreenScaleMeasuresTheText) {
  Engine().screenWidth = 1280;
  Engine().screenHeight = 960;
  Open("ab cd");
  const auto texts = DrawFrame().Of<host::TextCall>();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_FLOAT_EQ(texts[0].scale, 2.0f);
  EXPECT_EQ(Module().menu->Top()->DefaultFrame().width, 1280);
}

// A block's text and controls may hold only so much for the bytes of its
// script: past that, the rest of the block is left out, with a message, and
// what was made before stays.
TEST_F(StmTest, BlocksTooLargeForTheirScriptStopWithAMessage) {
  std::string many;
  for (int i = 0; i < 20000; ++i) {
    many += "<text t>";
  }
  Stm* stm = Open(many + "<set after 1>");
  ASSERT_NE(stm, nullptr);
  const std::size_t made = stm->Controls().size();
  EXPECT_GT(made, 1000u);
  EXPECT_LT(made, 20000u);
  EXPECT_NE(Developer().find("Block too large: the rest of it is left out"), std::string::npos);
  EXPECT_EQ(Engine().cvars.Find("after"), nullptr);
  // An ordinary page is far from the limit.
  exports_->CloseMenus(1);
  Engine().console.Clear();
  stm = Open("<text a><text b>Some words of text<set after 1>");
  ASSERT_NE(stm, nullptr);
  EXPECT_EQ(stm->Controls().size(), 2u);
  EXPECT_EQ(Developer().find("Block too large"), std::string::npos);
  EXPECT_EQ(Engine().cvars.Text("after"), "1");
}

// The budget is what the script read so far allows, to the byte: it grows
// when an include or a package text makes the script longer.
TEST_F(StmTest, TheBudgetGrowsWithTheScriptAndHoldsToTheByte) {
  Stm* stm = Open("Some words");
  ASSERT_NE(stm, nullptr);
  ScriptReader shorter;
  shorter.OpenScriptText(std::string(1000, 'a'), false);
  ScriptReader longer;
  longer.OpenScriptText(std::string(3000, 'a'), false);
  ASSERT_GT(longer.Size(), shorter.Size());
  EXPECT_TRUE(stm->WithinBudget(shorter, Stm::BudgetFor(shorter.Size()) - stm->layout.HeldBytes()));
  // One byte more: within what the longer script allows, not the shorter.
  EXPECT_TRUE(stm->WithinBudget(longer, 1));
  EXPECT_EQ(Developer().find("Block too large"), std::string::npos);
  EXPECT_FALSE(stm->WithinBudget(shorter, 0));
  EXPECT_TRUE(stm->WithinBudget(
      longer, Stm::BudgetFor(longer.Size()) - Stm::BudgetFor(shorter.Size()) - 1));
  EXPECT_FALSE(stm->WithinBudget(longer, 1));
  EXPECT_EQ(Count(Developer(), "Block too large: the rest of it is left out"), 1);
}

// Running text costs about what its script does, so a long text is kept
// whole; a flow that costs far more than its script (a word on each line of
// a narrow frame) is cut at the budget, with a message.
TEST_F(StmTest, RunningTextIsKeptWholeUnlessItCostsFarMoreThanItsScript) {
  const auto wordsOf = [](const Stm& block) {
    std::size_t words = 0;
    for (const TextPiece& piece : block.layout.Texts()) {
      const std::string_view text = block.layout.Text(piece);
      words += 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), ' '));
    }
    return words;
  };
  const std::string line = "Words of running text that wrap across the frame and go on.\n";
  std::string text;
  for (int i = 0; i < 25000; ++i) {  // 1.5 MB
    text += line;
  }
  // On the virtual screen and on a wide one, where lines hold more words.
  for (const auto& [w, h] : {std::pair{640, 480}, std::pair{1920, 1080}}) {
    Engine().screenWidth = w;
    Engine().screenHeight = h;
    Stm* stm = Open(text + "<set after 1>");
    ASSERT_NE(stm, nullptr);
    EXPECT_EQ(wordsOf(*stm), 25000u * 12u) << w;
    EXPECT_EQ(Developer().find("Block too large"), std::string::npos) << w;
    EXPECT_EQ(Engine().cvars.Text("after"), "1");
    exports_->CloseMenus(1);
    Engine().console.Clear();
  }

  std::string narrow;
  for (int i = 0; i < 400000; ++i) {
    narrow += "a ";
  }
  Write("menus/narrow.rmf", "<stm resize 12 400>" + narrow + "<set narrowed 1></stm>");
  exports_->OpenMenu("narrow", nullptr, 0);
  ASSERT_TRUE(Module().menu && Module().menu->Top() != nullptr);
  const Stm* cut = Module().menu->Top()->DefaultFrame().Top();
  ASSERT_NE(cut, nullptr);
  EXPECT_GT(wordsOf(*cut), 1000u);
  EXPECT_LT(wordsOf(*cut), 400000u);
  EXPECT_NE(Developer().find("Block too large: the rest of it is left out"), std::string::npos);
  EXPECT_EQ(Engine().cvars.Find("narrowed"), nullptr);
}

// A script file larger than the limit is refused whole, with a message; so
// is an include of one.
// The LoadFile of the stand-in engine, with the stack depth of each block's
// load noted: the distance between two levels is what one level costs.
std::vector<std::uintptr_t> gLoadDepths;
int (*gLoadFile)(const char*, void**) = nullptr;
int NotingLoadFile(const char* path, void** buffer) {
  if (std::string_view(path).substr(0, 7) == "menus/c" ||
      std::string_view(path).substr(0, 6) == "huds/c") {
    gLoadDepths.push_back(reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)));
  }
  return gLoadFile(path, buffer);
}

class NestingTest : public StmTest {
 protected:
  // Blocks c0 to c<n-1>, each showing the next in a frame; the last shows
  // nothing. Menu blocks, or HUD blocks.
  void Chain(int n, bool hud) {
    for (int i = 0; i < n; ++i) {
      const std::string frame = i + 1 < n ? "<frame f" + std::to_string(i) + " 100 100 show c" +
                                                std::to_string(i + 1) + ">"
                                          : std::string("end");
      if (hud) {
        Hud("c" + std::to_string(i), frame);
      } else {
        Menu("c" + std::to_string(i), frame);
      }
    }
  }
};

TEST_F(NestingTest, AChainOfBlocksEndsAtTheLimitWithAMessage) {
  for (const bool hud : {false, true}) {
    for (const int n : {Stm::kMaxNesting, Stm::kMaxNesting + 1, 10000}) {
      SCOPED_TRACE((hud ? "hud chain of " : "menu chain of ") + std::to_string(n));
      exports_->CloseMenus(1);
      exports_->PopAllHuds();
      Chain(n, hud);
      Engine().console.Clear();
      if (hud) {
        exports_->ShowHud("c0", "default");
      } else {
        exports_->OpenMenu("c0", nullptr, 0);
      }
      const bool built = n <= Stm::kMaxNesting;
      const std::string message =
          "^11 : Command \"frame\" : Blocks nested too deep (at most 64)\n"
          "    'c64' would be block 65 of a chain of frames\n";
      EXPECT_EQ(Developer().find(message) != std::string::npos, !built)
          << Developer().substr(0, 2000);
      EXPECT_EQ(Count(Developer(), "Creating STM c"), std::min(n, Stm::kMaxNesting + 1));
      if (!hud) {
        // Keys, frames and the page's end all go through the chain.
        EXPECT_EQ(Module().menu != nullptr, built);
        for (const int key : {9, 13, 173, 27}) {
          exports_->KeyEvent(key, 0, 0);
          exports_->KeyEvent(key, 1, 0);
          DrawFrame();
        }
      } else {
        DrawFrame();
      }
    }
  }
}

// The stack the chain's deepest block is read at: the limit is far inside
// the 1 MB main-thread stack of a game.
TEST_F(NestingTest, AChainAtTheLimitUsesLittleStack) {
  engine::ImportTable& imports = engine::Imports();
  gLoadFile = imports.Get(engine::kLoadFile);
  imports.Set(engine::kLoadFile, &NotingLoadFile);
  gLoadDepths.clear();
  Chain(Stm::kMaxNesting, false);
  exports_->OpenMenu("c0", nullptr, 0);
  imports.Set(engine::kLoadFile, gLoadFile);
  ASSERT_EQ(gLoadDepths.size(), static_cast<std::size_t>(Stm::kMaxNesting));
  ASSERT_GT(gLoadDepths.front(), gLoadDepths.back());  // the stack grows down
  const std::uintptr_t used = gLoadDepths.front() - gLoadDepths.back();
  const std::uintptr_t perLevel = used / (gLoadDepths.size() - 1);
  RecordProperty("bytes_per_level", std::to_string(perLevel));
  std::printf("one level of blocks takes %zu bytes of stack\n", static_cast<std::size_t>(perLevel));
  EXPECT_GT(perLevel, 64u);
  EXPECT_LT(used, 256u << 10);
}

// Two small files whose work is their product: K frames each showing a
// block of K frames. The build is cut once it has read 16 MB of script.
TEST_F(StmTest, APageThatRereadsItsBlocksStopsAtItsReadBudget) {
  std::string middle(1u << 20, ' ');  // a mega-byte of blanks, read each time
  std::string outer;
  for (int i = 0; i < 40; ++i) {
    middle += "<frame m" + std::to_string(i) + " 10 10 show leaf>";
    outer += "<frame o" + std::to_string(i) + " 100 100 show middle>";
  }
  Menu("middle", middle);
  Menu("leaf", "x");
  Menu("outer", outer + "<set after 1>");
  exports_->OpenMenu("outer", nullptr, 0);
  EXPECT_EQ(Count(Developer(), "Page too large: the rest of it is left out\n"), 1)
      << Developer().substr(0, 3000);
  // Fifteen reads of the middle block fit; the sixteenth passes 16 MB and is cut.
  EXPECT_EQ(Count(Developer(), "Creating STM middle..."), 16);
  EXPECT_EQ(Engine().cvars.Find("after"), nullptr);
  // What was built stays: the page is up.
  ASSERT_NE(Module().menu, nullptr);
  EXPECT_EQ(Module().menu->Top()->Name(), "outer");
  // A new build has the whole budget again.
  Engine().console.Clear();
  Menu("small", "<frame s 100 100 show middle><set small 1>");
  exports_->OpenMenu("small", nullptr, 0);
  EXPECT_EQ(Count(Developer(), "Page too large"), 0);
  EXPECT_EQ(Engine().cvars.Text("small"), "1");
}

TEST_F(StmTest, ScriptFilesBeyondTheLimitAreRefused) {
  const std::string big(ScriptReader::kMaxScriptFileBytes, ' ');
  Write("menus/huge.rmf", "<stm>" + big + "</stm>");
  Write("menus/part.rmf", big + "x");
  exports_->OpenMenu("huge", nullptr, 0);
  EXPECT_EQ(Module().menu, nullptr);
  EXPECT_NE(Developer().find("File is too large"), std::string::npos) << Developer().substr(0, 400);
  Engine().console.Clear();
  Stm* stm = Open("<include part><set after 1>");
  ASSERT_NE(stm, nullptr);
  EXPECT_NE(Developer().find("File is too large"), std::string::npos) << Developer();
  EXPECT_EQ(Engine().cvars.Text("after"), "1");
}

TEST_F(StmTest, TimeoutExpiresOnce) {
  Engine().milliseconds = 1000;
  Stm* stm = Open("<timeout 2>");
  ASSERT_NE(stm, nullptr);
  Engine().milliseconds = 2900;
  DrawFrame();
  EXPECT_FALSE(stm->expired);
  Engine().milliseconds = 3100;
  DrawFrame();
  DrawFrame();
  EXPECT_TRUE(stm->expired);
  EXPECT_FLOAT_EQ(stm->timeout, -1.0f);
  EXPECT_EQ(Count(Developer(), "Timeout: page\n"), 1);
}

TEST_F(StmTest, AutoScrollMovesTheContentAndCompletes) {
  Engine().milliseconds = 0;
  Stm* stm = Open("<timeout 1><autoscroll 2 timed rolled><stm complete \"echo done\">Line");
  ASSERT_NE(stm, nullptr);
  Engine().milliseconds = 500;
  const auto texts = DrawFrame().Of<host::TextCall>();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_FLOAT_EQ(texts[0].y, -10.0f);  // 0.5 s x 2 x 10 pixels
  Engine().milliseconds = 5000;
  DrawFrame();
  DrawFrame();
  EXPECT_EQ(Count(Developer(), "Complete: page\n"), 1);
  EXPECT_EQ(Developer().find("Timeout:"), std::string::npos);
  EXPECT_EQ(Engine().cvars.Text("rolled"), "1");
  EXPECT_NE(Engine().Pending().find("echo done\n"), std::string::npos);
}

TEST_F(StmTest, EnterSettingsAgainOnReEntryExitSettingsOnceAtTheEnd) {
  Stm* stm = Open("<enterset in 1><exitset out 1>");
  ASSERT_NE(stm, nullptr);
  Engine().cvars.Set("in", "0");
  Engine().RunLine("refresh");
  EXPECT_EQ(Engine().cvars.Text("in"), "1");
  EXPECT_EQ(Engine().cvars.Find("out"), nullptr);
  Engine().RunLine("menuoff");
  EXPECT_EQ(Engine().cvars.Text("out"), "1");
}

TEST_F(StmTest, APressOfOneFortyOneEndsTheWaitAndEveryKeyIsInput) {
  Stm* stm = Open("text<blank width 10 height 10>");
  ASSERT_NE(stm, nullptr);
  ASSERT_EQ(stm->Controls().size(), 1u);
  const Control& waiting = *stm->Controls()[0];
  stm->WaitForKey(waiting);
  stm->Key(5, false);
  EXPECT_TRUE(stm->WaitsFor(waiting));
  EXPECT_TRUE(stm->seenInput);
  // The release of the click that started a wait does not end it.
  stm->Key(141, true);
  EXPECT_TRUE(stm->WaitsFor(waiting));
  stm->Key(141, false);
  EXPECT_FALSE(stm->WaitsFor(waiting));
}

TEST_F(StmTest, LightsGoToTheEngineEveryDraw) {
  Open("<light 1 2 3 40 glow>");
  DrawFrame();
  DrawFrame();
  ASSERT_EQ(Engine().lights.size(), 2u);
  EXPECT_FLOAT_EQ(Engine().lights[0].origin[1], 2.0f);
  EXPECT_FLOAT_EQ(Engine().lights[0].radius, 40.0f);
}

TEST_F(StmTest, LoadingABlockAlreadyInTheFramePopsBackToIt) {
  Menu("a", "A");
  Menu("b", "B");
  Engine().RunLine("menu a");
  Engine().RunLine("menu b default");  // default frame: a new page
  Engine().RunLine("menu a");
  ASSERT_NE(Module().menu, nullptr);
  EXPECT_EQ(Module().menu->Pages().size(), 1u);
  Frame& frame = Module().menu->Top()->DefaultFrame();
  EXPECT_TRUE(frame.Load("", 0.0f));
  EXPECT_EQ(frame.Blocks().size(), 1u);
  frame.contentName = "b";
  EXPECT_TRUE(frame.Load("b", 0.0f));
  EXPECT_EQ(frame.Blocks().size(), 2u);
  EXPECT_TRUE(frame.Load("a", 0.0f));
  EXPECT_EQ(frame.Blocks().size(), 1u);
  EXPECT_EQ(frame.Top()->Name(), "a");
}

TEST_F(StmTest, RunningTextTakesTheShadowAndBlinkOfItsFont) {
  Engine().milliseconds = 0;
  Open(
      "<font tint 0xff102030 dropshadow>Shaded words<br><font type small tint 0xff405060 "
      "blink>Blinking");
  const auto texts = DrawFrame().Of<host::TextCall>();
  ASSERT_EQ(texts.size(), 3u);
  // A black copy one pixel down and right, then the text.
  EXPECT_EQ(texts[0].text, "Shaded words");
  EXPECT_EQ(texts[0].colour, 0xff000000u);
  EXPECT_FLOAT_EQ(texts[0].x, texts[1].x + 1.0f);
  EXPECT_FLOAT_EQ(texts[0].y, texts[1].y + 1.0f);
  EXPECT_EQ(texts[1].colour, 0xff102030u);
  EXPECT_EQ(texts[2].text, "Blinking");
  EXPECT_EQ(texts[2].colour, 0xff405060u);
  Engine().milliseconds = 600;
  const auto blinked = DrawFrame().Of<host::TextCall>();
  ASSERT_EQ(blinked.size(), 3u);
  EXPECT_EQ(blinked[2].colour, 0x7f405060u);
  EXPECT_EQ(blinked[1].colour, 0xff102030u);
}

TEST_F(StmTest, TypematicRunningTextTypesItsPiecesInTurn) {
  const auto shown = [&] {
    std::vector<std::string> out;
    for (const host::TextCall& call : DrawFrame().Of<host::TextCall>()) {
      out.push_back(call.text);
    }
    return out;
  };
  using Texts = std::vector<std::string>;
  Engine().milliseconds = 1000;
  // Four characters a second, then two: the second piece is a UTF-8 "ét".
  Open("<font typematic speed 4>Hi you<font speed 2 tint 0xff00ff00>\xc3\xa9t");
  EXPECT_EQ(shown(), Texts{});
  const int printout = Engine().sounds.Find("sound/misc/menus/printout");
  const auto printed = [&] {
    return std::count(Engine().playedSounds.begin(), Engine().playedSounds.end(), printout);
  };
  EXPECT_EQ(printed(), 1);
  Engine().milliseconds = 1500;
  EXPECT_EQ(shown(), Texts{"Hi"});
  Engine().milliseconds = 2750;
  EXPECT_EQ(shown(), Texts{"Hi you"});
  Engine().milliseconds = 3000;
  EXPECT_EQ(shown(), (Texts{"Hi you", "\xc3\xa9"}));
  Engine().milliseconds = 9000;
  EXPECT_EQ(shown(), (Texts{"Hi you", "\xc3\xa9t"}));
  EXPECT_EQ(printed(), 1);
}

TEST_F(StmTest, FrameTimeoutTakesTheBlockAwayAndShowsTheOneBelow) {
  Menu("first", "<enterset ui_back 1>Below");
  Menu("second", "<frametimeout 2>Second");
  Engine().milliseconds = 1000;
  Open("<frame side 200 480 right show first>Main");
  Engine().RunLine("set ui_back 0");
  Engine().RunLine("menu second side");
  Frame* side = Module().menu->Top()->FindFrame("side");
  ASSERT_NE(side, nullptr);
  ASSERT_EQ(side->Blocks().size(), 2u);
  EXPECT_EQ(DrawFrame().Texts(), (std::vector<std::string>{"Main", "Second"}));
  Engine().milliseconds = 3100;
  EXPECT_EQ(DrawFrame().Texts(), (std::vector<std::string>{"Main", "Below"}));
  ASSERT_EQ(side->Blocks().size(), 1u);
  EXPECT_EQ(side->contentName, "first");
  // The block below was entered again; the page itself stays.
  EXPECT_EQ(Engine().cvars.Text("ui_back"), "1");
  EXPECT_EQ(Count(Developer(), "Timeout: second\n"), 1);
  ASSERT_NE(Module().menu, nullptr);
  EXPECT_EQ(Module().menu->Top()->Name(), "page");
}

TEST_F(StmTest, FrameTimeoutOfAHudBlockGivesItsFrameBack) {
  Hud("main", "<frame msg 200 40 show idle>Main");
  Hud("idle", "Idle");
  Hud("flash", "<frametimeout 2>Hit!");
  Engine().milliseconds = 1000;
  Engine().RunLine("hud main");
  Engine().RunLine("hud flash msg");
  EXPECT_EQ(DrawFrame().Texts(), (std::vector<std::string>{"Main", "Hit!"}));
  Engine().milliseconds = 3100;
  EXPECT_EQ(DrawFrame().Texts(), (std::vector<std::string>{"Main", "Idle"}));
  // A page timeout would have taken the whole HUD.
  EXPECT_EQ(Module().hud->Pages().size(), 1u);
}

TEST_F(StmTest, LinkedCvarBuildsTheBlockAgainWhenItChanges) {
  Engine().RunLine("set ui_mode 0");
  Menu(
      "side",
      "<text \"Simple\" ifeq ui_mode 0 link ui_mode><text \"Expert\" ifeq ui_mode 1 link ui_mode>");
  Open("<frame side 200 480 right show side>Main");
  EXPECT_EQ(DrawFrame().Texts(), (std::vector<std::string>{"Main", "Simple"}));
  const int built = Count(Developer(), "Creating STM");
  Engine().RunLine("set ui_mode 1");
  EXPECT_EQ(DrawFrame().Texts(), (std::vector<std::string>{"Main", "Expert"}));
  // Only the block with the link was read again, and only once.
  DrawFrame();
  EXPECT_EQ(Count(Developer(), "Creating STM") - built, 1);
  EXPECT_EQ(Count(Developer(), "Creating STM side"), 2);
  // A cvar that no control links to changes nothing.
  Engine().RunLine("set ui_other 1");
  DrawFrame();
  EXPECT_EQ(Count(Developer(), "Creating STM") - built, 1);
}

TEST_F(StmTest, ABlockThatSetsItsOwnLinkedCvarIsNotBuiltAgainForIt) {
  Open("<set ui_mode 1><text \"Hi\" link ui_mode><set ui_mode 2>");
  DrawFrame();
  DrawFrame();
  EXPECT_EQ(Count(Developer(), "Creating STM page"), 1);
}

}  // namespace
}  // namespace menus
