#include "menus/controls/scroll_bars.h"

#include <gtest/gtest.h>

#include <string>

#include "menus/controls/control_fixture.h"
#include "menus/pages/frame.h"

namespace menus {
namespace {

// A block of 1032 pixels in a frame of 480: 552 to scroll, lines of 16.
constexpr const char* kTall = "Top<br><blank width 10 height 1000><br>Bottom";
constexpr int kMaxScroll = 552;
// A line of 1000 pixels in a frame of 640: 360 to scroll sideways.
const std::string kWide = std::string(125, 'w') + "<br>Short";
constexpr int kMaxScrollX = 360;

class ScrollBarTest : public ControlFixture {
 protected:
  ScrollBarTest() {
    Picture("misc/scroll_arrow", 16, 16);
    Picture("misc/scroll_bar", 16, 16);
  }
  // Opens the tall block with the bar's keyword; the bar, or null.
  Control* Bar(const std::string& keyword) {
    stm_ = Open(std::string(kTall) + "<" + keyword + ">");
    if (stm_ == nullptr || stm_->Controls().empty()) {
      return nullptr;
    }
    return stm_->Controls().back().get();
  }
  // Opens the wide block with the bar's keyword; the bar, or null.
  Control* Wide(const std::string& keyword) {
    stm_ = Open(kWide + "<" + keyword + ">");
    if (stm_ == nullptr || stm_->Controls().empty()) {
      return nullptr;
    }
    return stm_->Controls().back().get();
  }
  int ScrollX() const { return stm_->ScrollOffsetX(); }
  void ClickAt(int x, int y) {
    MouseTo(x, y);
    Press(141);
  }
  int Scroll() const { return stm_->ScrollOffset(); }

  Stm* stm_ = nullptr;
};

TEST_F(ScrollBarTest, VerticalBarStandsAtTheRightEdgeOutOfTheFlow) {
  Control* bar = Bar("vbar");
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->Kind(), ControlKind::kVBar);
  EXPECT_EQ(Origin(*bar), std::make_pair(624, 0));
  EXPECT_EQ(HitSize(*bar), std::make_pair(16, 480));
  stm_->ScrollTo(100);
  EXPECT_EQ(Origin(*bar), std::make_pair(624, 0));  // the content moves, not the bar
}

TEST_F(ScrollBarTest, VerticalBarDrawsArrowsTrackAndThumb) {
  ASSERT_NE(Bar("vbar"), nullptr);
  auto& list = DrawFrame();
  const auto arrows = PicsOf(list, "misc/scroll_arrow");
  ASSERT_EQ(arrows.size(), 2u);
  EXPECT_EQ(arrows[0], (host::PicCall{624, 0, 16, 16, arrows[0].shader}));
  // The lower one is the upper one upside down.
  EXPECT_EQ(arrows[1], (host::PicCall{624, 480, 16, -16, arrows[0].shader}));
  // The track between them, and the thumb as long as the share in view:
  // 448 * 480 / 1032.
  const auto boxes = list.Of<host::BoxCall>();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], (host::BoxCall{624, 16, 16, 448, 0x60000000u}));
  const auto thumbs = PicsOf(list, "misc/scroll_bar");
  ASSERT_EQ(thumbs.size(), 1u);
  EXPECT_EQ(thumbs[0], (host::PicCall{624, 16, 16, 208, thumbs[0].shader}));
  // Scrolled to the end, the thumb sits at the end of the track.
  stm_->ScrollTo(kMaxScroll);
  const host::PicCall end = PicsOf(DrawFrame(), "misc/scroll_bar").at(0);
  EXPECT_FLOAT_EQ(end.y + end.h, 464.0f);
}

TEST_F(ScrollBarTest, ArrowsScrollALineAndTheTrackJumps) {
  ASSERT_NE(Bar("vbar"), nullptr);
  ClickAt(630, 470);  // lower arrow
  EXPECT_EQ(Scroll(), 16);
  ClickAt(630, 470);
  EXPECT_EQ(Scroll(), 32);
  ClickAt(630, 5);  // upper arrow
  EXPECT_EQ(Scroll(), 16);
  ClickAt(630, 5);
  ClickAt(630, 5);
  EXPECT_EQ(Scroll(), 0);  // never above the top
  ClickAt(630, 16 + 224);  // half way down the track
  EXPECT_EQ(Scroll(), kMaxScroll / 2);
  ClickAt(630, 463);  // the last pixel of the track
  EXPECT_NEAR(Scroll(), kMaxScroll, 1);
  ClickAt(630, 470);
  EXPECT_EQ(Scroll(), kMaxScroll);  // never below the end
}

TEST_F(ScrollBarTest, VerticalBarTakesTheUpAndDownKeys) {
  Control* bar = Bar("vbar");
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(TabTo(*bar));
  Press(171);
  Press(171);
  EXPECT_EQ(Scroll(), 32);
  Press(170);
  EXPECT_EQ(Scroll(), 16);
  Press(172);  // sideways: nothing
  EXPECT_EQ(Scroll(), 16);
}

// Tab puts the cursor on the middle of a bar's track; Enter's click lands
// nowhere, so only the arrow keys and a real click there scroll.
TEST_F(ScrollBarTest, EnterOnAFocusedBarScrollsNothing) {
  struct Case {
    const char* keyword;
    bool wide;
    int arrow;
    int clicked;  // where a click at the cursor scrolls to
  };
  for (const Case& c :
       {Case{"vbar", false, 171, kMaxScroll / 2}, Case{"hbar", true, 173, kMaxScrollX / 2}}) {
    exports_->CloseMenus(1);
    Control* bar = c.wide ? Wide(c.keyword) : Bar(c.keyword);
    ASSERT_NE(bar, nullptr) << c.keyword;
    ASSERT_TRUE(TabTo(*bar)) << c.keyword;
    const auto at = [&] { return c.wide ? ScrollX() : Scroll(); };
    Press(13);
    EXPECT_EQ(at(), 0) << c.keyword;
    Press(c.arrow);
    Press(13);
    EXPECT_EQ(at(), 16) << c.keyword;
    Press(141);
    EXPECT_NEAR(at(), c.clicked, 1) << c.keyword;
  }
}

TEST_F(ScrollBarTest, ShortContentLeavesNothingToScroll) {
  Stm* stm = Open("Short<vbar><hbar>");
  ASSERT_NE(stm, nullptr);
  ASSERT_EQ(stm->Controls().size(), 2u);
  stm_ = stm;
  ClickAt(630, 470);
  ClickAt(630, 200);
  Press(171);
  ClickAt(600, 477);
  EXPECT_EQ(Scroll(), 0);
  // The thumb fills the track.
  EXPECT_FLOAT_EQ(PicsOf(DrawFrame(), "misc/scroll_bar").at(0).h, 448.0f);
}

TEST_F(ScrollBarTest, HorizontalBarRunsAlongTheBottom) {
  Control* bar = Wide("hbar tint 0xff00ff00 btint 0x40000000");
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->Kind(), ControlKind::kHBar);
  EXPECT_EQ(Origin(*bar), std::make_pair(0, 474));
  EXPECT_EQ(HitSize(*bar), std::make_pair(640, 6));
  auto boxes = DrawFrame().Of<host::BoxCall>();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], (host::BoxCall{0, 474, 640, 6, 0x40000000u}));
  // 640 * 640 / 1000 long, at the start.
  EXPECT_EQ(boxes[1], (host::BoxCall{0, 474, 409, 6, 0xff00ff00u}));
  stm_->ScrollXTo(kMaxScrollX);
  boxes = DrawFrame().Of<host::BoxCall>();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].x + boxes[1].w, 640);
}

TEST_F(ScrollBarTest, HorizontalBarScrollsTheContentSideways) {
  ASSERT_NE(Wide("hbar"), nullptr);
  ClickAt(320, 476);
  EXPECT_EQ(ScrollX(), kMaxScrollX / 2);
  EXPECT_EQ(Scroll(), 0);
  // The long line moves left by as much; the bar stays.
  const auto texts = DrawFrame().Of<host::TextCall>();
  ASSERT_FALSE(texts.empty());
  EXPECT_FLOAT_EQ(texts[0].x, -static_cast<float>(kMaxScrollX / 2));
  EXPECT_EQ(Origin(*stm_->Controls().back()), std::make_pair(0, 474));
  ClickAt(639, 476);
  EXPECT_NEAR(ScrollX(), kMaxScrollX, 1);
  ClickAt(0, 476);
  EXPECT_EQ(ScrollX(), 0);
  Press(173);
  EXPECT_EQ(ScrollX(), 16);
  Press(172);
  EXPECT_EQ(ScrollX(), 0);
  Press(172);
  EXPECT_EQ(ScrollX(), 0);
}

TEST_F(ScrollBarTest, HorizontalBarScrollsSidewaysAtEveryScreenSize) {
  for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
    NewScreen(w, h);
    Control* bar = Wide("hbar");
    ASSERT_NE(bar, nullptr);
    const auto [bx, by] = Origin(*bar);
    const auto [bw, bh] = HitSize(*bar);
    EXPECT_EQ(by + bh, h) << w;
    EXPECT_EQ(bw, w) << w;
    const int max = stm_->MaxScrollX();
    ASSERT_GT(max, 0) << w;
    ClickAt(w / 2, by + bh / 2);
    EXPECT_NEAR(ScrollX(), max / 2, 1) << w;
    const int before = ScrollX();
    Press(173);
    EXPECT_EQ(ScrollX(), before + stm_->layout.LineHeight()) << w;
    ClickAt(w - 1, by + bh / 2);
    // Scrolled to the end, the long line's end is at the frame's edge.
    const auto texts = DrawFrame().Of<host::TextCall>();
    ASSERT_FALSE(texts.empty());
    EXPECT_NEAR(texts[0].x + Engine().fontStore.Width(texts[0].text, texts[0].font, texts[0].scale),
                static_cast<float>(w), 2.0f)
        << w;
  }
}

TEST_F(ScrollBarTest, HorizontalBarOverContentThatFitsScrollsNothing) {
  ASSERT_NE(Bar("hbar"), nullptr);  // tall, not wide
  ClickAt(639, 476);
  Press(173);
  EXPECT_EQ(ScrollX(), 0);
  EXPECT_EQ(Scroll(), 0);
}

TEST_F(ScrollBarTest, InvertedHorizontalBarRunsFromTheRight) {
  ASSERT_NE(Wide("hbar invert"), nullptr);
  ClickAt(0, 476);
  EXPECT_EQ(ScrollX(), kMaxScrollX);
  Press(173);
  EXPECT_EQ(ScrollX(), kMaxScrollX - 16);
  ClickAt(639, 476);
  EXPECT_NEAR(ScrollX(), 0, 1);
  stm_->ScrollXTo(0);
  // The thumb starts at the right end.
  const auto boxes = DrawFrame().Of<host::BoxCall>();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back().x + boxes.back().w, 640);
}

TEST_F(ScrollBarTest, InvisibleHorizontalBarStillScrolls) {
  ASSERT_NE(Wide("hbar invisible"), nullptr);
  EXPECT_TRUE(DrawFrame().Of<host::BoxCall>().empty());
  ClickAt(320, 476);
  EXPECT_EQ(ScrollX(), kMaxScrollX / 2);
}

TEST_F(ScrollBarTest, HorizontalBarCoversNoLineScrolledToTheEnd) {
  // Content that would just fit the frame gets room for the bar below it.
  stm_ = Open(std::string("<blank width 10 height 464>") + "<br>Last<hbar>");
  ASSERT_NE(stm_, nullptr);
  EXPECT_EQ(stm_->MaxScroll(), 6);
  stm_->ScrollTo(stm_->MaxScroll());
  const auto last = TextsOf(DrawFrame(), "Last");
  ASSERT_EQ(last.size(), 1u);
  EXPECT_LE(last[0].y + 16.0f, 474.0f);
}

TEST_F(ScrollBarTest, FrameTooNarrowForAVerticalBarGetsNone) {
  Menu("thin", "<vbar><hbar><set thin_read 1>");
  ASSERT_NE(Open("<frame side 20 100 show thin>Main"), nullptr);
  EXPECT_EQ(Engine().cvars.Text("thin_read"), "1");
  Frame* side = Module().menu->Top()->FindFrame("side");
  ASSERT_NE(side, nullptr);
  ASSERT_NE(side->Top(), nullptr);
  // The horizontal bar fits.
  ASSERT_EQ(side->Top()->Controls().size(), 1u);
  EXPECT_EQ(side->Top()->Controls()[0]->Kind(), ControlKind::kHBar);
  EXPECT_EQ(HitSize(*side->Top()->Controls()[0]).first, 20);
}

TEST_F(ScrollBarTest, BarsKeepInsideHalfTheFrameInset) {
  Menu("inner", std::string(kTall) + "<vbar><hbar>");
  ASSERT_NE(Open("<frame box 300 200 inset 8 show inner>Main"), nullptr);
  const Frame* box = Module().menu->Top()->FindFrame("box");
  ASSERT_NE(box, nullptr);
  ASSERT_NE(box->Top(), nullptr);
  const auto& controls = box->Top()->Controls();
  ASSERT_EQ(controls.size(), 3u);
  const Control& vbar = *controls[1];
  const Control& hbar = *controls[2];
  EXPECT_EQ(Origin(vbar), std::make_pair(box->x + 300 - 4 - 16, box->y + 4));
  EXPECT_EQ(HitSize(vbar).second, 192);
  EXPECT_EQ(Origin(hbar), std::make_pair(box->x + 4, box->y + 200 - 4 - 6));
  EXPECT_EQ(HitSize(hbar).first, 292);
}

// On a screen of another shape the bars keep half the inset across and half
// down, each as the page's factor on that axis makes it.
TEST_F(ScrollBarTest, BarsKeepInsideHalfTheInsetOnEachAxis) {
  const struct {
    int width, height;
    int mx, my;  // half the virtual 8 across and down, in pixels
  } screens[] = {{640, 480, 4, 4}, {1920, 1080, 12, 9}, {3840, 1080, 24, 9}, {480, 800, 3, 6}};
  Menu("inner", std::string(kTall) + "<vbar><hbar>");
  for (const auto& s : screens) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    NewScreen(s.width, s.height);
    ASSERT_NE(Open("<frame box 300 200 inset 8 show inner>Main"), nullptr);
    const Frame* box = Module().menu->Top()->FindFrame("box");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->Top(), nullptr);
    const auto& controls = box->Top()->Controls();
    ASSERT_EQ(controls.size(), 3u);
    const Control& vbar = *controls[1];
    const Control& hbar = *controls[2];
    EXPECT_EQ(Origin(vbar),
              std::make_pair(box->x + box->width - s.mx - HitSize(vbar).first, box->y + s.my));
    EXPECT_EQ(HitSize(vbar).second, box->height - 2 * s.my);
    EXPECT_EQ(Origin(hbar),
              std::make_pair(box->x + s.mx, box->y + box->height - s.my - HitSize(hbar).second));
    EXPECT_EQ(HitSize(hbar).first, box->width - 2 * s.mx);
  }
}

TEST_F(ScrollBarTest, VerticalBarTakesItsWidthFromTheFlow) {
  // Words written before the bar flow again beside it, at any screen size.
  const std::string words =
      "Credits for everyone who played the early builds and sent their notes to the team, "
      "and for the testers who found the long fall in the tunnels.";
  for (const auto& [w, h] : {std::pair{640, 480}, std::pair{1280, 720}, std::pair{800, 600}}) {
    NewScreen(w, h);
    stm_ = Open(words + "<br>" + kTall + "<vbar>");
    ASSERT_NE(stm_, nullptr);
    const Control& bar = *stm_->Controls().back();
    const int barLeft = Origin(bar).first;
    EXPECT_EQ(barLeft + HitSize(bar).first, w) << w;
    const auto texts = DrawFrame().Of<host::TextCall>();
    ASSERT_GE(texts.size(), 2u) << w;
    for (const host::TextCall& text : texts) {
      const float right = text.x + Engine().fontStore.Width(text.text, text.font, text.scale);
      EXPECT_LE(right, static_cast<float>(barLeft)) << w << " " << text.text;
    }
    // The blank placed before the bar kept its place in the flow.
    EXPECT_EQ(Origin(*stm_->Controls().front()).second, stm_->layout.Boxes().front().y);
  }
}

TEST_F(ScrollBarTest, GreyedBarsDoNotScroll) {
  Engine().RunLine("set ui_g 1");
  ASSERT_NE(Bar("vbar grayifeq ui_g 1"), nullptr);
  stm_->Controls().back()->Step(141);
  stm_->Controls().back()->KeyEvent(171, false);
  EXPECT_EQ(Scroll(), 0);
}

TEST_F(ScrollBarTest, GreyedVerticalBarIsDrawnGrey) {
  Engine().RunLine("set ui_g 1");
  ASSERT_NE(Bar("vbar grayifeq ui_g 1"), nullptr);
  const host::ColourF grey{0.5f, 0.5f, 0.5f, 0.75f};
  host::DisplayList frame = DrawFrame();
  const auto arrows = PicsOf(frame, "misc/scroll_arrow");
  ASSERT_EQ(arrows.size(), 2u);
  EXPECT_EQ(arrows[0].colour, grey);
  EXPECT_EQ(PicsOf(frame, "misc/scroll_bar").at(0).colour, grey);
  EXPECT_EQ(frame.Current().colour, host::kWhite);
  Engine().RunLine("set ui_g 0");
  EXPECT_EQ(PicsOf(DrawFrame(), "misc/scroll_arrow").at(0).colour, host::kWhite);
}

}  // namespace
}  // namespace menus
