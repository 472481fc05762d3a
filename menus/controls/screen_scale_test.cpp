// Pages look the same on every screen: controls, their text, borders, offsets,
// tips, the cursor and the wheel's step all follow the page's factors.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "menus/controls/control_fixture.h"
#include "menus/input/keys.h"

namespace menus {
namespace {

struct Screen {
  int width;
  int height;
  float fx;  // the page's factors
  float fy;
};

void PrintTo(const Screen& s, std::ostream* out) {
  *out << s.width << "x" << s.height;
}

class ScreenScaleTest : public ControlFixture, public ::testing::WithParamInterface<Screen> {
 protected:
  ScreenScaleTest() {
    Engine().screenWidth = GetParam().width;
    Engine().screenHeight = GetParam().height;
  }
  int X(float v) const { return static_cast<int>(std::lround(v * GetParam().fx)); }
  int Y(float v) const { return static_cast<int>(std::lround(v * GetParam().fy)); }
};

TEST_P(ScreenScaleTest, AControlIsSizedPlacedAndWrittenLikeTheTextBesideIt) {
  const Screen& s = GetParam();
  Stm* stm = Open(
      "Words <text \"Go\" width 100 height 20 border 2 0 0xffffffff key mouse1 \"x\">"
      "<text \"Off\" width 40 height 10 overlay xoff 30 yoff 6>");
  ASSERT_NE(stm, nullptr);
  ASSERT_EQ(stm->Controls().size(), 2u);
  const Control& go = *stm->Controls()[0];
  EXPECT_EQ(HitSize(go), std::make_pair(X(100) + 2 * Y(2), Y(20) + 2 * Y(2)));
  EXPECT_EQ(go.BorderPixels(), Y(2));
  // The overlay sits off the corner of the control under it by its offsets,
  // scaled.
  const auto [gx, gy] = Origin(go);
  const auto [px, py] = Origin(*stm->Controls()[1]);
  EXPECT_EQ(px - gx, static_cast<int>(30 * s.fx));
  EXPECT_EQ(py - gy, static_cast<int>(6 * s.fy));

  MouseTo(0, 0);
  const auto& list = DrawFrame();
  const auto words = TextsOf(list, "Words");
  const auto caption = TextsOf(list, "Go");
  ASSERT_EQ(words.size(), 1u);
  ASSERT_EQ(caption.size(), 1u);
  // The caption is as large as the running text beside it.
  EXPECT_FLOAT_EQ(caption[0].scale, words[0].scale);
  EXPECT_FLOAT_EQ(caption[0].scale, s.fy);
  // The border's top edge is as thick as the page makes it.
  const auto [sx, sy] = Origin(go);
  bool top = false;
  for (const host::BoxCall& box : list.Of<host::BoxCall>()) {
    top = top || box == host::BoxCall{sx, sy, HitSize(go).first, Y(2), 0xffffffffu};
  }
  EXPECT_TRUE(top);
}

TEST_P(ScreenScaleTest, AValueAtATabStopIsDrawnThereAndSizedToIt) {
  Stm* stm = Open("<tab 100><list \"a|b\" cvar ui_l atext \"Label\" tab>");
  ASSERT_NE(stm, nullptr);
  const Control& list = *stm->Controls()[0];
  // The stop at 100 and one character of 8 after it.
  EXPECT_EQ(HitSize(list).first, X(108));
  MouseTo(0, 0);
  const auto value = TextsOf(DrawFrame(), "a");
  ASSERT_EQ(value.size(), 1u);
  EXPECT_FLOAT_EQ(value[0].x, static_cast<float>(Origin(list).first + X(100)));
}

TEST_P(ScreenScaleTest, TipsAndTheCursorFollowThePage) {
  Stm* stm = Open("<blank width 100 height 20 tip \"Short tip\">");
  ASSERT_NE(stm, nullptr);
  Hover(*stm->Controls()[0]);
  const auto& list = DrawFrame();
  const auto tip = TextsOf(list, "Short tip");
  ASSERT_EQ(tip.size(), 1u);
  EXPECT_FLOAT_EQ(tip[0].scale, GetParam().fy);
  // The cursor's 32 by 32 art, its hot spot at 16,16 on the mouse.
  const auto cursor = PicsOf(list, "cursor/cursor");
  ASSERT_EQ(cursor.size(), 1u);
  EXPECT_FLOAT_EQ(cursor[0].w, static_cast<float>(X(32)));
  EXPECT_FLOAT_EQ(cursor[0].h, static_cast<float>(Y(32)));
  EXPECT_FLOAT_EQ(cursor[0].x + static_cast<float>(X(16)), Engine().cvars.Value("menu_mouse_x"));
  EXPECT_FLOAT_EQ(cursor[0].y + static_cast<float>(Y(16)), Engine().cvars.Value("menu_mouse_y"));
}

TEST_P(ScreenScaleTest, TheWheelScrollsByALineOfTheScaledText) {
  std::string lines;
  for (int i = 0; i < 80; ++i) {
    lines += "line<br>";
  }
  Stm* stm = Open(lines);
  ASSERT_NE(stm, nullptr);
  DrawFrame();
  Press(key::kWheelDown);
  // A line of the small font is 16 units high on the virtual screen.
  EXPECT_EQ(stm->ScrollOffset(), Y(16));
}

// Sizes and offsets stay as the script wrote them; "noscale" keeps them in
// pixels whatever came before it, not a rounded trip there and back.
TEST_P(ScreenScaleTest, NoScaleKeepsTheOffsetsWrittenBeforeIt) {
  Stm* stm = Open(
      "<blank width 100 height 40 boltx 5 bolty 9>"
      "<blank overlay width 10 height 10 xoff 3 yoff 7 noscale>");
  ASSERT_NE(stm, nullptr);
  ASSERT_EQ(stm->Controls().size(), 2u);
  const Control& under = *stm->Controls()[0];
  const Control& over = *stm->Controls()[1];
  EXPECT_EQ(HitSize(over).first, 10);
  // On the bolt point, which follows the screen, and off it by the offsets in
  // pixels.
  const auto [ux, uy] = Origin(under);
  const auto [ox, oy] = Origin(over);
  EXPECT_EQ(ox, ux + static_cast<int>(5 * GetParam().fx) + 3);
  EXPECT_EQ(oy, uy + static_cast<int>(9 * GetParam().fy) + 7);
  EXPECT_FLOAT_EQ(over.place.xoff, 3.0f);
  EXPECT_EQ(under.place.width, 100);
}

// `width 0` is the rest of the line for every kind of control, whatever
// it would measure for itself, at every screen size; what follows it on that
// line goes below.
TEST_P(ScreenScaleTest, WidthZeroTakesTheRestOfTheLine) {
  const Screen& s = GetParam();
  for (const std::string control :
       {"<text \"Go\" width 0 height 12>", "<list \"a|b\" cvar docs_list width 0 height 12>",
        "<filebox demos .dem cvar docs_file width 0 height 40>", "<blank width 0 height 12>",
        "<input cvar docs_input width 0 height 12 border 1 0 0xffffffff>",
        "<meter cvar docs_meter width 0 height 8>"}) {
    SCOPED_TRACE(control);
    Stm* stm = Open("Words " + control + "<blank width 10 height 10>");
    ASSERT_NE(stm, nullptr);
    ASSERT_EQ(stm->Controls().size(), 2u);
    const Control& wide = *stm->Controls()[0];
    const auto [wx, wy] = Origin(wide);
    const auto [ww, wh] = HitSize(wide);
    EXPECT_GT(wx, 0);
    EXPECT_EQ(wx + ww, s.width);
    const auto [nx, ny] = Origin(*stm->Controls()[1]);
    EXPECT_EQ(nx, 0);
    EXPECT_GE(ny, wy + wh);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenScaleTest,
    ::testing::Values(Screen{640, 480, 1.0f, 1.0f}, Screen{1280, 960, 2.0f, 2.0f},
                      Screen{1920, 1080, 3.0f, 2.25f}, Screen{1024, 768, 1.6f, 1.6f},
                      Screen{800, 600, 1.25f, 1.25f}),
    [](const ::testing::TestParamInfo<Screen>& param) {
      return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
    });

}  // namespace
}  // namespace menus
