/*
 * Drives the header words, "frame", "defaults" and "backdrop" through whole scripts rather than by
 * calling the readers directly. A test writes its blocks first, opens a page or HUD built from
 * them, and then looks at the page, the cvars, the developer output or the calls of a drawn frame.
 * Blocks that a "show" names, and tints that a script uses by name, have to be written before the
 * page is opened, because it is built while it opens. The expected places assume a 640 by 480
 * screen at scale 1, so virtual sizes and pixels are equal. A "set" placed after a faulty
 * statement shows that the rest of the block was still read.
 */
#include "menus/pages/page_headers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>

#include "menus/controls/control_fixture.h"
#include "menus/pages/frame.h"
#include "menus/pages/hud_system.h"
#include "menus/pages/menu_page.h"
#include "menus/pages/stm.h"
#include "menus/system/menu_system.h"
#include "menus/system/module_state.h"
#include "menus/system/test_engine.h"

namespace menus {
namespace {

class PageHeadersTest : public ModuleFixture {
 protected:
  // Writes `body` as the block "page" and opens it. The result is null when no page is left on
  // top, which is how a test sees that a page failed to load.
  MenuPage* Open(const std::string& body) {
    Menu("page", body);
    exports_->OpenMenu("page", nullptr, 0);
    return Module().menu ? Module().menu->Top() : nullptr;
  }
  bool Has(const std::string& part) const { return Developer().find(part) != std::string::npos; }
};

TEST_F(PageHeadersTest, StmHeaderWords) {
  MenuPage* page = Open("<stm nopush waitanim fragile global command \"set ran 1\" whatever>");
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->IsNoPush());
  EXPECT_FALSE(page->InputEnabled());
  EXPECT_TRUE(page->IsFragile());
  EXPECT_TRUE(page->DefaultFrame().Top()->global);
  EXPECT_EQ(Engine().cvars.Text("ran"), "1");
  // The one word that changes nothing says so.
  EXPECT_TRUE(Has("^11 : Command \"stm\" : warning: header word 'global' has no effect"));
}

struct WaitCase {
  const char* name;
  const char* body;
  int playsUntil;  // milliseconds
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of WaitCase;
// failures then print the case name instead of raw bytes.
void PrintTo(const WaitCase& c, std::ostream* out) {
  *out << c.name;
}

class WaitAnimTest : public PageHeadersTest, public ::testing::WithParamInterface<WaitCase> {};

// Keys reach the page only once what it shows has played.
TEST_P(WaitAnimTest, TakesInputAgainWhenItsAnimationEnds) {
  // The clock is set before the page opens, so that the animation starts from a known time.
  Engine().milliseconds = 0;
  MenuPage* page = Open(std::string("<stm waitanim><key x \"set pressed 1\">") + GetParam().body);
  ASSERT_NE(page, nullptr);
  DrawFrame();
  // A second argument of 0 is the press and 1 the release. Neither may queue anything while input
  // is off.
  exports_->KeyEvent('x', 0, 0);
  exports_->KeyEvent('x', 1, 0);
  EXPECT_TRUE(Module().queue.Empty());
  EXPECT_FALSE(page->InputEnabled());
  Engine().milliseconds = GetParam().playsUntil + 100;
  // Moving the clock is not enough: input comes back when a frame is drawn after the animation has
  // ended.
  DrawFrame();
  EXPECT_TRUE(page->InputEnabled());
  exports_->KeyEvent('x', 0, 0);
  EXPECT_FALSE(Module().queue.Empty());
}

// The typed cases take 100 ms a character: 11 characters give 1100 and 5 give 500. The names
// become part of the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Animations, WaitAnimTest,
    ::testing::Values(WaitCase{"auto_scroll", "<autoscroll 10>Line one<br>Line two", 400},
                      WaitCase{"typed_running_text", "<font typematic speed 10>Hello world", 1100},
                      WaitCase{"typed_text", "<font typematic speed 10><text \"Hello\">", 500}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(PageHeadersTest, WaitanimWithNothingToPlayTakesInputAtOnce) {
  MenuPage* page = Open("<stm waitanim>Still");
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->InputEnabled());
  DrawFrame();
  EXPECT_TRUE(page->InputEnabled());
}

TEST_F(PageHeadersTest, HeaderWithoutGlobalReportsNothing) {
  ASSERT_NE(Open("<stm nopush fragile>Hi"), nullptr);
  // Looks for the bare mark that starts a report, so a warning from either header word would fail
  // the test too.
  EXPECT_FALSE(Has("^1"));
}

TEST_F(PageHeadersTest, ResizeMakesADraggableWindowOfTheDefaultFrame) {
  MenuPage* page = Open("<stm resize 320 240>Hi");
  ASSERT_NE(page, nullptr);
  const Frame& frame = page->DefaultFrame();
  EXPECT_EQ(frame.width, 320);
  EXPECT_EQ(frame.height, 240);
  // Centred: (640 - 320) / 2 = 160 across and (480 - 240) / 2 = 120 down.
  EXPECT_EQ(frame.x, 160);
  EXPECT_EQ(frame.y, 120);
  EXPECT_TRUE(page->IsDraggable());
  const auto texts = DrawFrame().Of<host::TextCall>();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_FLOAT_EQ(texts[0].x, 160.0f);
}

TEST_F(PageHeadersTest, DraggingMovesTheWindow) {
  MenuPage* page = Open("<stm resize 320 240>Hi");
  ASSERT_NE(page, nullptr);
  exports_->KeyEvent(142, 0, 0);
  exports_->MouseMove(30, 10);
  DrawFrame();
  exports_->KeyEvent(142, 1, 0);
  exports_->MouseMove(100, 100);
  const auto texts = DrawFrame().Of<host::TextCall>();
  ASSERT_EQ(texts.size(), 1u);
  // The window starts at 160, 120 and follows only the move made while the key was held: 30 and 10
  // further. The move by 100 comes after the release and is ignored.
  EXPECT_FLOAT_EQ(texts[0].x, 190.0f);
  EXPECT_FLOAT_EQ(texts[0].y, 130.0f);
}

// The block is read inside "box", so the word is refused and ends the header, but the block's
// content is still read.
TEST_F(PageHeadersTest, ResizeOnlyForTheDefaultFrame) {
  Menu("side", "<stm resize 10 10><set after 1>");
  MenuPage* page = Open("<frame box 100 100 show side>");
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(Has("Command \"stm\" : Can only resize default frame"));
  EXPECT_EQ(page->FindFrame("box")->width, 100);
  EXPECT_FALSE(page->IsDraggable());
  EXPECT_EQ(Engine().cvars.Text("after"), "1");
}

TEST_F(PageHeadersTest, FrameStatements) {
  Menu("inner", "Inner");
  MenuPage* page = Open(
      "<frame left 200 0 inset 8 border 0xff00ff00 show inner>"
      "<frame nested 100 50 in left right bottom>"
      "<frame left 1 1 noborder>");
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->Frames().size(), 3u);
  const Frame* left = page->FindFrame("left");
  EXPECT_EQ(left->width, 200);
  // A height of 0 takes that of the reference frame, here the full 480. The later "left 1 1" finds
  // the frame already there, so its size is not applied, only its words.
  EXPECT_EQ(left->height, 480);
  EXPECT_EQ(left->inset, (Insets{8, 8}));
  EXPECT_FALSE(left->decoration.has_value());  // the second statement took it away
  ASSERT_NE(left->Top(), nullptr);
  EXPECT_EQ(left->Blocks().size(), 1u);  // loaded once: the second found it there
  const Frame* nested = page->FindFrame("nested");
  // Right and bottom edges of "left": 0 + 200 - 100 = 100 and 0 + 480 - 50 = 430.
  EXPECT_EQ(nested->x, 100);
  EXPECT_EQ(nested->y, 430);
  const auto texts = DrawFrame().Of<host::TextCall>();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_FLOAT_EQ(texts[0].x, 8.0f);
  EXPECT_FLOAT_EQ(texts[0].y, 8.0f);
}

TEST_F(PageHeadersTest, FrameBorderIsDrawnOverTheContent) {
  Menu("inner", "Inner");
  Open("<frame box 100 40 center border 0xff00ff00 show inner>");
  const auto& list = DrawFrame();
  const auto boxes = list.Of<host::BoxCall>();
  // The frame sits at (640 - 100) / 2 = 270 and (480 - 40) / 2 = 220. The upright sides start one
  // pixel down and are 40 - 2 = 38 high, so no corner is drawn twice.
  EXPECT_EQ(boxes, (std::vector<host::BoxCall>{{270, 220, 100, 1, 0xff00ff00u},
                                               {270, 259, 100, 1, 0xff00ff00u},
                                               {270, 221, 1, 38, 0xff00ff00u},
                                               {369, 221, 1, 38, 0xff00ff00u}}));
  // Drawn after the content.
  EXPECT_TRUE(std::holds_alternative<host::BoxCall>(list.Calls().back()) ||
              std::holds_alternative<host::PicCall>(list.Calls().back()));
  EXPECT_TRUE(std::holds_alternative<host::TextCall>(list.Calls().front()));
}

TEST_F(PageHeadersTest, FrameStatementErrors) {
  MenuPage* page = Open("<frame default 1 1><frame lost 10 10 in nowhere><set after 1>");
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(Has("Command \"frame\" : Not allowed to alter default frame"));
  EXPECT_TRUE(Has("Command \"frame\" : Could not find frame \"nowhere\""));
  EXPECT_TRUE(page->loaded);
  // The frame is added before its reference frame is looked up, so it exists even though it was
  // never placed. The statement stops before loading content, which leaves the page's loaded flag
  // alone.
  EXPECT_NE(page->FindFrame("lost"), nullptr);
  EXPECT_EQ(Engine().cvars.Text("after"), "1");
  // A frame whose content cannot be built clears the page's loaded flag, and
  // a page that did not load goes again.
  exports_->CloseMenus(1);
  EXPECT_EQ(Open("<frame bad 10 10 show missing><set later 1>"), nullptr);
  EXPECT_TRUE(Has("Command \"frame\" : Could not create \"missing\""));
  EXPECT_EQ(Engine().cvars.Text("later"), "1");
}

TEST_F(PageHeadersTest, BlocksShowingThemselvesEnd) {
  Menu("ping", "<frame p 10 10 show pong>Ping");
  Menu("pong", "<frame q 10 10 show ping>Pong");
  EXPECT_EQ(Open("<frame f 100 100 show page>"), nullptr);
  EXPECT_TRUE(Has("Command \"frame\" : Could not create \"page\""));
  Hud("loop", "<frame status 640 40 bottom show loop>");
  Engine().RunLine("hud loop");
  EXPECT_TRUE(Has("Command \"frame\" : Could not create \"loop\""));
  EXPECT_TRUE(Module().hud->Pages().empty());
  // A circle through two blocks ends the same way.
  Engine().RunLine("menu ping");
  // "ping" is still being read while "pong" is built inside it, so the refusal comes at the frame
  // in "pong" and names "ping".
  EXPECT_TRUE(Has("Command \"frame\" : Could not create \"ping\""));
}

TEST_F(PageHeadersTest, Defaults) {
  Write("menus/defines.rmf", "<stm><tint dark 0xff101010></stm>");
  MenuPage* page = Open("<defaults tiptint dark tipbtint 0x80ffffff tipfont medium bogus x>");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->TipTextColour(), 0xff101010u);
  EXPECT_EQ(page->TipBackColour(), 0x80ffffffu);
  EXPECT_EQ(page->TipFont(), Engine().fonts.Find("medium"));
  // An unknown word ends the statement, so "x" is not read, while the words before it keep their
  // effect.
  EXPECT_TRUE(Has("Command \"defaults\" : Unrecognised default parameter 'bogus'"));
}

TEST_F(PageHeadersTest, DefaultBorderIsTheBorderOfLaterControls) {
  Write("menus/defines.rmf", "<stm><tint edge 0xff00ff00></stm>");
  MenuPage* page = Open(
      "<blank width 10 height 10><defaults border 2 0 edge><blank width 10 height 10>"
      "<blank width 10 height 10 noborder><defaults noborder><blank width 10 height 10>");
  ASSERT_NE(page, nullptr);
  const Stm& stm = *page->DefaultFrame().Top();
  ASSERT_EQ(stm.Controls().size(), 4u);
  // The border is in the control's size, and drawn round it in its colour.
  const Control& bordered = *stm.Controls()[1];
  // 10 wide plus a border of 2 on both sides is 14.
  EXPECT_EQ(HitSize(bordered).first, 14);
  EXPECT_EQ(HitSize(*stm.Controls()[0]).first, 10);
  const auto boxes = DrawFrame().Of<host::BoxCall>();
  // Four sides, all of the second control: the others draw none.
  ASSERT_EQ(boxes.size(), 4u);
  for (const host::BoxCall& box : boxes) {
    EXPECT_EQ(box.colour, 0xff00ff00u);
    EXPECT_TRUE(bordered.Contains(box.x, box.y) &&
                bordered.Contains(box.x + box.w - 1, box.y + box.h - 1));
  }
  // The top side: it starts at 10, after the first control, and spans the full 14 at the border's
  // thickness of 2.
  EXPECT_EQ(boxes[0], (host::BoxCall{10, 0, 14, 2, 0xff00ff00u}));
  // No frame outline: the frame keeps its own border words.
  EXPECT_FALSE(page->DefaultFrame().decoration.has_value());
}

TEST_F(PageHeadersTest, WordsAfterTheBackdropPictureAreReported) {
  MenuPage* page = Open("Line one\n<backdrop gfx/menus/panel stretched>After");
  ASSERT_NE(page, nullptr);
  // The command stands on the second script line, hence "^1" followed by 2. The picture is stored
  // before the extra word is read, so it stays set.
  EXPECT_TRUE(Has("^12 : Command \"backdrop\" : Unrecognised backdrop keyword 'stretched'"))
      << Developer();
  EXPECT_EQ(page->DefaultFrame().Top()->backdrop, Engine().shaders.Find("gfx/menus/panel"));
  // The block goes on after the command.
  const auto texts = DrawFrame().Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "After"), texts.end());
}

TEST_F(PageHeadersTest, TipColoursStartAsDescribed) {
  MenuPage* page = Open("x");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->TipTextColour(), 0xff000000u);
  // Read byte by byte from the lowest, the colour is 0xff4ea48a.
  EXPECT_EQ(page->TipBackColour() & 0xff, 138u);
  EXPECT_EQ((page->TipBackColour() >> 8) & 0xff, 164u);
  EXPECT_EQ((page->TipBackColour() >> 16) & 0xff, 78u);
  EXPECT_EQ(page->TipBackColour() >> 24, 255u);
}

}  // namespace
}  // namespace menus
