// Pages look the same on every screen: controls, their text, borders, offsets,
// tips, the cursor, the wheel's step and HUD frames' insets all follow the
// page's factors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "menus/controls/control_fixture.h"
#include "menus/input/keys.h"
#include "menus/pages/hud_system.h"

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

// A tip keeps its gap from its control in the page's units on each axis:
// beside it the gap follows the width, below it the height.
TEST_P(ScreenScaleTest, ATipKeepsItsGapAcrossAndDown) {
  Stm* stm = Open(
      "<text \"Left\" width 100 height 30 tip \"Short tip\"><br>"
      "<right><text \"Right\" width 200 height 30 tip \"Short tip\">");
  ASSERT_NE(stm, nullptr);
  ASSERT_EQ(stm->Controls().size(), 2u);
  const auto tipBox = [this](const Control& control) {
    Hover(control);
    const auto boxes = DrawFrame().Of<host::BoxCall>();
    return boxes.empty() ? host::BoxCall{} : boxes.back();  // drawn after the page
  };
  // Room on the right of the first: the tip goes there.
  const Control& left = *stm->Controls()[0];
  const host::BoxCall beside = tipBox(left);
  EXPECT_EQ(beside.x, Origin(left).first + HitSize(left).first + X(6));
  // None on the right of the second, at the screen's edge: it goes below.
  const Control& right = *stm->Controls()[1];
  const host::BoxCall below = tipBox(right);
  EXPECT_EQ(below.y, Origin(right).second + HitSize(right).second + Y(6));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenScaleTest,
    ::testing::Values(Screen{640, 480, 1.0f, 1.0f}, Screen{1280, 960, 2.0f, 2.0f},
                      Screen{1920, 1080, 3.0f, 2.25f}, Screen{1024, 768, 1.6f, 1.6f},
                      Screen{800, 600, 1.25f, 1.25f}),
    [](const ::testing::TestParamInfo<Screen>& param) {
      return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
    });

// Screens of every shape, stretched and kept 4:3: the text of a page is drawn
// inside the boxes made for it, so it runs over none of its neighbours.
struct ShapedScreen {
  int width;
  int height;
  bool keepAspect;
};

void PrintTo(const ShapedScreen& s, std::ostream* out) {
  *out << s.width << "x" << s.height << (s.keepAspect ? " kept 4:3" : "");
}

class TextFitTest : public ControlFixture, public ::testing::WithParamInterface<ShapedScreen> {
 protected:
  TextFitTest() { NewScreen(GetParam().width, GetParam().height, GetParam().keepAspect); }
  struct Extent {
    float x, y, w, h;
  };
  Extent Drawn(const host::TextCall& t) {
    return {t.x, t.y, Engine().fontStore.Width(t.text, t.font, t.scale),
            Engine().fontStore.Height(t.font, t.scale)};
  }
  // The control's box less its border, as the mouse finds it.
  static Extent Inside(const Control& control, int sx, int sy) {
    const auto [w, h] = HitSize(control);
    const int t = control.BorderPixels();
    return {static_cast<float>(sx + t), static_cast<float>(sy + t), static_cast<float>(w - 2 * t),
            static_cast<float>(h - 2 * t)};
  }
  static bool Within(const Extent& in, const Extent& box) {
    // Half a pixel for the rounding of a box to whole pixels.
    constexpr float kSlack = 0.5f;
    return in.x >= box.x - kSlack && in.y >= box.y - kSlack &&
           in.x + in.w <= box.x + box.w + kSlack && in.y + in.h <= box.y + box.h + kSlack;
  }
};

TEST_P(TextFitTest, TextStaysInItsBoxAndOffItsNeighbours) {
  Engine().RunLine("set ui_diff Hardest");
  Stm* stm = Open(
      "<text \"Difficulty:\"><text \"Hardest possible\" btint 0xff202020 key mouse1 \"x\">"
      "<text \"Apply changes\" border 1 0 0xffffffff key mouse1 \"y\">"
      "<ctext cvar ui_diff atext \"Level:\" border 1 0 0xffffffff>");
  ASSERT_NE(stm, nullptr);
  ASSERT_EQ(stm->Controls().size(), 4u);
  MouseTo(0, GetParam().height - 1);
  const host::DisplayList& list = DrawFrame();
  const std::vector<std::vector<std::string>> texts = {
      {"Difficulty:"}, {"Hardest possible"}, {"Apply changes"}, {"Level:", "Hardest"}};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const Control& control = *stm->Controls()[i];
    const auto [sx, sy] = Origin(control);
    const Extent box = Inside(control, sx, sy);
    for (const std::string& text : texts[i]) {
      SCOPED_TRACE(text);
      const auto calls = TextsOf(list, text);
      ASSERT_EQ(calls.size(), 1u);
      const Extent drawn = Drawn(calls[0]);
      EXPECT_TRUE(Within(drawn, box))
          << "drawn at " << drawn.x << "," << drawn.y << " " << drawn.w << "x" << drawn.h
          << " in a box at " << box.x << "," << box.y << " " << box.w << "x" << box.h;
      if (i + 1 < texts.size()) {
        // Nor does it reach the next control, which starts where its box ends.
        const int next = Origin(*stm->Controls()[i + 1]).first;
        EXPECT_GE(next, sx + HitSize(control).first);
        EXPECT_LE(drawn.x + drawn.w, static_cast<float>(next) + 0.5f);
      }
    }
  }
}

// Running text keeps the lines the script has on the 640x480 screen: a line
// that fits there fits on every screen, beside the control it leads to.
TEST_P(TextFitTest, RunningTextKeepsItsLines) {
  // 75 characters of 8 units: 600 of the 640.
  const std::string line =
      "Every word of this line of running text fits on one line of the whole page.";
  ASSERT_EQ(line.size(), 75u);
  Stm* stm = Open(line + "<br>Name <text \"Go\" key mouse1 \"x\">");
  ASSERT_NE(stm, nullptr);
  ASSERT_EQ(stm->Controls().size(), 1u);
  MouseTo(0, GetParam().height - 1);
  const host::DisplayList& list = DrawFrame();
  std::string shown;
  std::vector<float> rows;
  for (const host::TextCall& t : list.Of<host::TextCall>()) {
    if (t.text != "Name" && t.text != "Go") {
      shown += (shown.empty() ? "" : " ") + t.text;
      rows.push_back(t.y);
    }
  }
  EXPECT_EQ(shown, line);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(std::count(rows.begin(), rows.end(), rows[0]), std::ssize(rows))
      << "the line was broken";
  const auto name = TextsOf(list, "Name");
  ASSERT_EQ(name.size(), 1u);
  const Control& go = *stm->Controls()[0];
  const auto [gx, gy] = Origin(go);
  const Extent label = Drawn(name[0]);
  EXPECT_LE(label.x + label.w, static_cast<float>(gx));
  // The label and the caption are written alike, and centred alike on the line.
  const auto caption = TextsOf(list, "Go");
  ASSERT_EQ(caption.size(), 1u);
  EXPECT_FLOAT_EQ(caption[0].scale, name[0].scale);
  EXPECT_NEAR(caption[0].y, name[0].y, 1.0f);
  EXPECT_TRUE(Within(Drawn(caption[0]), Inside(go, gx, gy)));
}

// A long tip above or below its control is no wider than half the screen, so
// it lies inside the screen, its text inside its box; in the block's font and
// in a larger tip font.
TEST_P(TextFitTest, ATipAboveOrBelowItsControlFitsTheScreen) {
  const ShapedScreen& s = GetParam();
  const float half = static_cast<float>(s.width / 2);
  const std::string words =
      "A tip long enough to need more than one line on every screen, because it says so much "
      "about the control it belongs to";
  for (const std::string header : {"", "<defaults tipfont medium>"}) {
    SCOPED_TRACE(header);
    NewScreen(s.width, s.height);
    // As wide as the page: there is no room beside it.
    Stm* stm =
        Open(header + "<br><br><br><text \"Wide\" width 640 height 30 key mouse1 \"x\" tip \"" +
             words + "\">");
    ASSERT_NE(stm, nullptr);
    ASSERT_EQ(stm->Controls().size(), 1u);
    const Control& wide = *stm->Controls()[0];
    if (header.empty()) {
      // Wrapped as the page draws it, in the same font.
      const float scale =
          std::min(static_cast<float>(s.width) / 640.0f, static_cast<float>(s.height) / 480.0f);
      for (const std::string& line : wide.GetTip()) {
        EXPECT_LE(Engine().fontStore.Width(line, Module().menu->Top()->TipFont(), scale), half)
            << line;
      }
    }
    Hover(wide);
    const host::DisplayList& list = DrawFrame();
    const auto boxes = list.Of<host::BoxCall>();
    ASSERT_FALSE(boxes.empty());
    const host::BoxCall tip = boxes.back();  // drawn after the page
    const Extent box{static_cast<float>(tip.x), static_cast<float>(tip.y),
                     static_cast<float>(tip.w), static_cast<float>(tip.h)};
    EXPECT_TRUE(Within(box, {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)}))
        << "the tip at " << tip.x << "," << tip.y << " " << tip.w << "x" << tip.h;
    std::string shown;
    for (const host::TextCall& t : list.Of<host::TextCall>()) {
      if (t.text == "Wide") {
        continue;
      }
      shown += (shown.empty() ? "" : " ") + t.text;
      const Extent drawn = Drawn(t);
      EXPECT_TRUE(Within(drawn, box)) << t.text;
      EXPECT_LE(drawn.w, half) << t.text;
    }
    EXPECT_EQ(shown, words);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, TextFitTest,
    ::testing::Values(ShapedScreen{640, 480, false}, ShapedScreen{1920, 1080, false},
                      ShapedScreen{1920, 1080, true}, ShapedScreen{1280, 1024, false},
                      ShapedScreen{1280, 1024, true}, ShapedScreen{480, 800, false},
                      ShapedScreen{480, 800, true}, ShapedScreen{320, 240, false}),
    [](const ::testing::TestParamInfo<ShapedScreen>& param) {
      return std::to_string(param.param.width) + "x" + std::to_string(param.param.height) +
             (param.param.keepAspect ? "_kept" : "_stretched");
    });

// The HUD of the sample game, its frames inset by 8 on the virtual screen, on
// screens of other shapes, stretched and kept 4:3: the inset is 8 virtual
// units across and 8 down, and everything a frame shows stays inside it.
struct HudScreen {
  int width;
  int height;
  bool keepAspect;
  int insetX;  // the virtual 8, in pixels across and down
  int insetY;
  float fx;  // the page's factors
  float fy;
};

void PrintTo(const HudScreen& s, std::ostream* out) {
  *out << s.width << "x" << s.height << (s.keepAspect ? " kept 4:3" : "");
}

class HudInsetTest : public ControlFixture, public ::testing::WithParamInterface<HudScreen> {
 protected:
  HudInsetTest() {
    const HudScreen& s = GetParam();
    NewScreen(s.width, s.height, s.keepAspect);
    Engine().RunLine("set ui_health 72");
    Engine().RunLine("set ui_ammo 30");
    Picture("gfx/rifle", 56, 20);
    Hud("main",
        "<frame status 640 40 bottom inset 8 show health>"
        "<frame corner 200 40 in status right inset 8 show ammo>");
    Hud("health",
        "<text \"Health\" width 70><meter cvar ui_health change 100 width 180 height 12 "
        "border 1 0 0xffffffff><blank width 10 height 12><ctext cvar ui_health integer width "
        "40>");
    Hud("ammo",
        "<right><image gfx/rifle width 56 height 20><blank width 8 height 20><ctext cvar "
        "ui_ammo integer width 36>");
    Engine().RunLine("hud main");
  }
  int X(float v) const { return static_cast<int>(std::lround(v * GetParam().fx)); }
  int Y(float v) const { return static_cast<int>(std::lround(v * GetParam().fy)); }
  const Frame* FrameNamed(const std::string& name) const {
    const auto& pages = Module().hud->Pages();
    return pages.empty() ? nullptr : pages.back()->FindFrame(name);
  }
  static bool Inside(const LayoutRect& r, float x, float y, float w, float h) {
    return x >= static_cast<float>(r.x) && y >= static_cast<float>(r.y) &&
           x + w <= static_cast<float>(r.x + r.width) &&
           y + h <= static_cast<float>(r.y + r.height);
  }
};

TEST_P(HudInsetTest, TheInsetIsTheVirtualEightAcrossAndDown) {
  const HudScreen& s = GetParam();
  const Frame* status = FrameNamed("status");
  const Frame* corner = FrameNamed("corner");
  ASSERT_NE(status, nullptr);
  ASSERT_NE(corner, nullptr);
  ASSERT_NE(status->Top(), nullptr);
  ASSERT_NE(corner->Top(), nullptr);
  ASSERT_EQ(status->Top()->Controls().size(), 4u);
  ASSERT_EQ(corner->Top()->Controls().size(), 3u);
  // The first item of the status line sits in its top-left corner, inset.
  const Control& label = *status->Top()->Controls().front();
  EXPECT_EQ(Origin(label), std::make_pair(status->x + s.insetX, status->y + s.insetY));
  // The corner's items are flushed right, up to the inset from its edge.
  const Control& picture = *corner->Top()->Controls().front();
  const Control& count = *corner->Top()->Controls().back();
  EXPECT_EQ(Origin(picture).second, corner->y + s.insetY);
  EXPECT_EQ(Origin(count).first + HitSize(count).first, corner->x + corner->width - s.insetX);
}

TEST_P(HudInsetTest, WhatTheFramesShowStaysInsideTheirClip) {
  const Frame* status = FrameNamed("status");
  const Frame* corner = FrameNamed("corner");
  ASSERT_NE(status, nullptr);
  ASSERT_NE(corner, nullptr);
  ASSERT_NE(status->Top(), nullptr);
  ASSERT_NE(corner->Top(), nullptr);
  // Inset on each axis by its own factor, the content fits its frame.
  EXPECT_FALSE(status->Top()->Overflows());
  EXPECT_FALSE(corner->Top()->Overflows());
  const LayoutRect statusClip = status->Top()->ClipRect();
  const LayoutRect cornerClip = corner->Top()->ClipRect();
  for (const auto& [frame, clip] : {std::pair{status, statusClip}, std::pair{corner, cornerClip}}) {
    SCOPED_TRACE(frame->name);
    for (const auto& control : frame->Top()->Controls()) {
      const auto [cx, cy] = Origin(*control);
      const auto [cw, ch] = HitSize(*control);
      EXPECT_TRUE(Inside(clip, static_cast<float>(cx), static_cast<float>(cy),
                         static_cast<float>(cw), static_cast<float>(ch)))
          << "a control at " << cx << "," << cy << " " << cw << "x" << ch;
    }
  }

  const host::DisplayList& list = DrawFrame();
  const auto textInside = [&](const std::string& text, const LayoutRect& clip) {
    const auto calls = TextsOf(list, text);
    ASSERT_EQ(calls.size(), 1u) << text;
    const host::TextCall& t = calls[0];
    EXPECT_TRUE(Inside(clip, t.x, t.y, Engine().fontStore.Width(t.text, t.font, t.scale),
                       Engine().fontStore.Height(t.font, t.scale)))
        << text << " at " << t.x << "," << t.y;
  };
  textInside("Health", statusClip);
  textInside("72", statusClip);
  textInside("30", cornerClip);
  // The meter's boxes are the only boxes a HUD draws.
  const auto boxes = list.Of<host::BoxCall>();
  EXPECT_FALSE(boxes.empty());
  for (const host::BoxCall& box : boxes) {
    EXPECT_TRUE(Inside(statusClip, static_cast<float>(box.x), static_cast<float>(box.y),
                       static_cast<float>(box.w), static_cast<float>(box.h)))
        << "a box at " << box.x << "," << box.y << " " << box.w << "x" << box.h;
  }
  // The picture is drawn whole, at its size.
  const auto pics = PicsOf(list, "gfx/rifle");
  ASSERT_EQ(pics.size(), 1u);
  EXPECT_FLOAT_EQ(pics[0].w, static_cast<float>(X(56)));
  EXPECT_FLOAT_EQ(pics[0].h, static_cast<float>(Y(20)));
  EXPECT_TRUE(Inside(cornerClip, pics[0].x, pics[0].y, pics[0].w, pics[0].h))
      << "the picture at " << pics[0].x << "," << pics[0].y;

  // Nothing is cut by a clip the engine is given while it draws.
  host::ClipState clip = list.Start().clip;
  for (const host::DrawCall& call : list.Calls()) {
    if (const auto* c = std::get_if<host::ClipCall>(&call)) {
      clip = c->clip;
      continue;
    }
    if (!clip.enabled) {
      continue;
    }
    const LayoutRect r{clip.x, clip.y, clip.w, clip.h};
    if (const auto* t = std::get_if<host::TextCall>(&call)) {
      EXPECT_TRUE(Inside(r, t->x, t->y, Engine().fontStore.Width(t->text, t->font, t->scale),
                         Engine().fontStore.Height(t->font, t->scale)))
          << t->text << " cut by the clip";
    } else if (const auto* p = std::get_if<host::PicCall>(&call)) {
      EXPECT_TRUE(Inside(r, p->x, p->y, p->w, p->h)) << "a picture cut by the clip";
    } else if (const auto* b = std::get_if<host::BoxCall>(&call)) {
      EXPECT_TRUE(Inside(r, static_cast<float>(b->x), static_cast<float>(b->y),
                         static_cast<float>(b->w), static_cast<float>(b->h)))
          << "a box cut by the clip";
    }
  }
}

// Kept 4:3 both factors are the smaller one; stretched, each axis has its own.
INSTANTIATE_TEST_SUITE_P(Screens, HudInsetTest,
                         ::testing::Values(HudScreen{640, 480, false, 8, 8, 1.0f, 1.0f},
                                           HudScreen{640, 480, true, 8, 8, 1.0f, 1.0f},
                                           HudScreen{1920, 1080, false, 24, 18, 3.0f, 2.25f},
                                           HudScreen{1920, 1080, true, 18, 18, 2.25f, 2.25f},
                                           HudScreen{2560, 1080, false, 32, 18, 4.0f, 2.25f},
                                           HudScreen{2560, 1080, true, 18, 18, 2.25f, 2.25f},
                                           HudScreen{3840, 1080, false, 48, 18, 6.0f, 2.25f},
                                           HudScreen{3840, 1080, true, 18, 18, 2.25f, 2.25f},
                                           HudScreen{480, 800, false, 6, 13, 0.75f,
                                                     800.0f / 480.0f},
                                           HudScreen{480, 800, true, 6, 6, 0.75f, 0.75f}),
                         [](const ::testing::TestParamInfo<HudScreen>& param) {
                           return std::to_string(param.param.width) + "x" +
                                  std::to_string(param.param.height) +
                                  (param.param.keepAspect ? "_kept" : "_stretched");
                         });

// A panel 420 wide with an inset of 22 holds 376 units a line. Lines that
// fill them exactly, each length rounded to pixels on its own, stay whole on
// every screen; the rule above them keeps clear of a scroll bar.
struct PanelScreen {
  int width;
  int height;
  bool keepAspect;
};

void PrintTo(const PanelScreen& s, std::ostream* out) {
  *out << s.width << "x" << s.height << (s.keepAspect ? " kept 4:3" : "");
}

class FullLineTest : public ControlFixture, public ::testing::WithParamInterface<PanelScreen> {
 protected:
  FullLineTest() {
    const PanelScreen& s = GetParam();
    NewScreen(s.width, s.height, s.keepAspect);
  }
  // The panel shows `body` (a block of its own each time); its frame, or null.
  const Frame* Panel(const std::string& body) {
    const std::string block = "panel" + std::to_string(++panels_);
    Menu(block, body);
    Engine().RunLine("killmenu");
    if (Open("<frame panel 420 420 center inset 22 show " + block + ">") == nullptr) {
      return nullptr;
    }
    const Frame* panel = Module().menu->Top()->FindFrame("panel");
    return panel != nullptr && panel->Top() != nullptr ? panel : nullptr;
  }

 private:
  int panels_ = 0;
};

TEST_P(FullLineTest, ALineThatFillsTheVirtualWidthStaysOneLineInsideTheFrame) {
  const struct {
    const char* name;
    const char* line;  // controls filling 376 units
    std::size_t controls;
  } cases[] = {
      {"label and bordered input",
       "<text \"Name\" width 112><input cvar ui_name width 262 border 1 0 0xffffffff>", 2},
      {"label and bordered meter",
       "<text \"Health\" width 112><meter cvar ui_health change 100 width 262 height 10 "
       "border 1 0 0xffffffff>",
       2},
      {"three blanks rounded up",
       "<blank width 75 height 8><blank width 75 height 8>"
       "<blank width 226 height 8>",
       3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Frame* panel = Panel(std::string(c.line) + "<br>");
    ASSERT_NE(panel, nullptr);
    const auto& controls = panel->Top()->Controls();
    ASSERT_EQ(controls.size(), c.controls);
    const int left = panel->x + panel->inset.x;
    EXPECT_EQ(Origin(*controls.front()).first, left);
    for (const auto& control : controls) {
      const auto [x, y] = Origin(*control);
      EXPECT_EQ(y, Origin(*controls.front()).second) << "a control at " << x << "," << y;
      EXPECT_GE(x, left);
      EXPECT_LE(x + control->screen.width, panel->x + panel->width);
    }
    EXPECT_EQ(Developer().find("too wide"), std::string::npos);
  }
  // A unit more is more than the line holds.
  const Frame* panel = Panel(
      "<text \"Name\" width 113><input cvar ui_name width 262 border 1 0 "
      "0xffffffff>");
  ASSERT_NE(panel, nullptr);
  const auto& controls = panel->Top()->Controls();
  ASSERT_EQ(controls.size(), 2u);
  EXPECT_GT(Origin(*controls.back()).second, Origin(*controls.front()).second);
}

TEST_P(FullLineTest, ARuleEndsLeftOfALaterScrollBar) {
  const Frame* panel = Panel("<hr height 14>Credits<br><vbar>");
  ASSERT_NE(panel, nullptr);
  const auto& controls = panel->Top()->Controls();
  ASSERT_EQ(controls.size(), 2u);
  const Control& rule = *controls.front();
  const Control& bar = *controls.back();
  int barX = 0;
  int barY = 0;
  bar.ScreenPosition(barX, barY);
  EXPECT_LE(Origin(rule).first + rule.screen.width, barX);
  // As drawn.
  const auto lines = DrawFrame().Of<host::LineCall>();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].x1, Origin(rule).first);
  EXPECT_LT(lines[0].x2, barX);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FullLineTest,
    ::testing::Values(PanelScreen{640, 480, false}, PanelScreen{800, 600, false},
                      PanelScreen{1600, 1200, false}, PanelScreen{320, 240, false},
                      PanelScreen{1920, 1080, false}, PanelScreen{1920, 1080, true},
                      PanelScreen{1280, 1024, false}, PanelScreen{1280, 720, true},
                      PanelScreen{3840, 2160, true}),
    [](const ::testing::TestParamInfo<PanelScreen>& param) {
      return std::to_string(param.param.width) + "x" + std::to_string(param.param.height) +
             (param.param.keepAspect ? "_kept" : "_stretched");
    });

}  // namespace
}  // namespace menus
