// A frame placed in another shows only what lies inside that one, on the
// screen and to the mouse.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <variant>

#include "menus/controls/control_fixture.h"
#include "menus/pages/hit_test.h"

namespace menus {
namespace {

struct Box {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool operator==(const Box&) const = default;
};

void PrintTo(const Box& b, std::ostream* out) {
  *out << b.x << "," << b.y << " " << b.w << "x" << b.h;
}

struct Nesting {
  const char* name;
  const char* frames;  // the page's frame statements; "deep" is the nested one
  Box parent;          // the frame "deep" is placed in, on the screen
  Box deep;            // where "deep" itself lies
  Box shown;           // what of it may show
  int outX, outY;      // a point of "deep" outside what it shows
  int inX, inY;        // a point of "deep" that shows
};

constexpr Nesting kCases[] = {
    {"over_the_border_of_its_frame",
     "<frame inner 200 100 center border 0xff00ff00 show plain>"
     "<frame deep 300 200 in inner right bottom border 0xffff0000 show deep>",
     {220, 190, 200, 100},
     {120, 90, 300, 200},
     {220, 190, 200, 100},
     150,
     120,
     300,
     250},
    {"past_the_screen_edge",
     "<frame inner 200 100 right bottom show plain>"
     "<frame deep 300 200 in inner center border 0xffff0000 show deep>",
     {440, 380, 200, 100},
     {390, 330, 300, 200},
     {440, 380, 200, 100},
     400,
     340,
     500,
     400},
    {"a_frame_wider_than_the_screen",
     "<frame inner 800 100 center show plain>"
     "<frame deep 0 0 in inner border 0xffff0000 show deep>",
     {-80, 190, 800, 100},
     {-80, 190, 800, 100},
     {0, 190, 640, 100},
     -40,
     200,
     100,
     200},
    {"cut_by_every_frame_it_lies_in",
     "<frame outer 200 100 center show plain>"
     "<frame inner 300 60 in outer right bottom show plain>"
     "<frame deep 200 100 in inner border 0xffff0000 show deep>",
     {220, 230, 200, 60},
     {120, 230, 200, 100},
     {220, 230, 100, 60},
     150,
     250,
     250,
     250},
};

void PrintTo(const Nesting& c, std::ostream* out) {
  *out << c.name;
}

class FrameClipTest : public ControlFixture, public testing::WithParamInterface<Nesting> {
 protected:
  // The nested frame shows a backdrop and a button as large as itself.
  void SetUp() override {
    const Nesting& c = GetParam();
    Picture("gfx/deep", 8, 8);
    Menu("plain", "");
    Menu("deep", "<backdrop gfx/deep><text \"Deep\" key mouse1 \"set pressed deep\" width " +
                     std::to_string(c.deep.w) + " height " + std::to_string(c.deep.h) + ">");
  }
  Frame* Deep() { return Module().menu->Top()->FindFrame("deep"); }
  // The lines the keys queued reach the engine.
  void Settle() {
    DrawFrame();
    Engine().ExecutePending();
  }
};

// An empty clip shows nothing, wherever it lies.
bool Inside(const host::ClipState& clip, const Box& box) {
  if (clip.enabled && (clip.w == 0 || clip.h == 0)) {
    return true;
  }
  return clip.enabled && clip.x >= box.x && clip.y >= box.y && clip.x + clip.w <= box.x + box.w &&
         clip.y + clip.h <= box.y + box.h;
}

TEST_P(FrameClipTest, WhatTheFrameDrawsIsCutToTheFrameItIsIn) {
  const Nesting& c = GetParam();
  ASSERT_NE(Open(c.frames), nullptr);
  Frame* deep = Deep();
  ASSERT_NE(deep, nullptr);
  ASSERT_NE(deep->Top(), nullptr);
  ASSERT_EQ((Box{deep->x, deep->y, deep->width, deep->height}), c.deep);
  const host::DisplayList& list = DrawFrame();
  const int shader = Engine().shaders.Find("gfx/deep");
  ASSERT_NE(shader, 0);
  // Every call of the nested frame, with the clip it was drawn in.
  int backdrops = 0;
  int texts = 0;
  int outline = 0;
  host::ClipState clip = list.Start().clip;
  for (const host::DrawCall& call : list.Calls()) {
    if (const auto* set = std::get_if<host::ClipCall>(&call)) {
      clip = set->clip;
    } else if (const auto* pic = std::get_if<host::PicCall>(&call); pic && pic->shader == shader) {
      ++backdrops;
      EXPECT_EQ((Box{clip.x, clip.y, clip.w, clip.h}), c.shown);
      EXPECT_TRUE(Inside(clip, c.parent));
    } else if (const auto* text = std::get_if<host::TextCall>(&call);
               text && text->text == "Deep") {
      ++texts;
      EXPECT_TRUE(Inside(clip, c.parent)) << clip.x << "," << clip.y;
    } else if (const auto* box = std::get_if<host::BoxCall>(&call);
               box && box->colour == 0xffff0000u) {
      ++outline;
      EXPECT_TRUE(Inside(clip, c.parent)) << box->x << "," << box->y;
    }
  }
  EXPECT_EQ(backdrops, 1);
  EXPECT_EQ(texts, 1);
  EXPECT_EQ(outline, 4);
  // Nothing stays clipped for what the page draws after.
  EXPECT_FALSE(list.Current().clip.enabled);
}

TEST_P(FrameClipTest, OnlyWhatShowsTakesTheMouse) {
  const Nesting& c = GetParam();
  ASSERT_NE(Open(c.frames), nullptr);
  Frame* deep = Deep();
  ASSERT_NE(deep, nullptr);
  ASSERT_NE(deep->Top(), nullptr);
  const Control* button = deep->Top()->Controls().at(0).get();
  ASSERT_TRUE(button->Contains(c.outX, c.outY));
  ASSERT_TRUE(button->Contains(c.inX, c.inY));
  DrawFrame();
  const Page& page = *Module().menu->Top();
  const Hit out = HitTest(page, c.outX, c.outY);
  EXPECT_NE(out.frame, deep);
  EXPECT_EQ(out.control, nullptr);
  EXPECT_EQ(HitTestFrame(*deep, c.outX, c.outY), nullptr);
  const Hit in = HitTest(page, c.inX, c.inY);
  EXPECT_EQ(in.frame, deep);
  EXPECT_EQ(in.control, button);
  // As a player clicks: outside, nothing; inside, the button.
  if (c.outX >= 0) {
    MouseTo(c.outX, c.outY);
    Press(141);
    Settle();
    EXPECT_EQ(Engine().cvars.Text("pressed"), "");
  }
  MouseTo(c.inX, c.inY);
  Press(141);
  Settle();
  EXPECT_EQ(Engine().cvars.Text("pressed"), "deep");
}

class NestedBoxTest : public ControlFixture {};

INSTANTIATE_TEST_SUITE_P(Nestings, FrameClipTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Nesting>& param) {
                           return std::string(param.param.name);
                         });

TEST_F(NestedBoxTest, AControlThatClipsItsOwnBoxStaysInsideTheFrameItIsIn) {
  Write("demos/one.dem", "x");
  Write("demos/two.dem", "x");
  Menu("plain", "");
  Menu("deep", "<filebox demos/ .dem cvar ui_demo>");
  ASSERT_NE(Open("<frame inner 200 100 center show plain>"
                 "<frame deep 300 200 in inner show deep>"),
            nullptr);
  const host::DisplayList& list = DrawFrame();
  ASSERT_TRUE(HasText(list, "one"));
  const auto clips = list.Of<host::ClipCall>();
  // The frame's own clip, the box's rows, and the frame's again.
  ASSERT_GE(clips.size(), 3u);
  for (const host::ClipCall& clip : clips) {
    if (clip.clip.enabled) {
      EXPECT_TRUE(Inside(clip.clip, {220, 190, 200, 100}))
          << clip.clip.x << "," << clip.clip.y << " " << clip.clip.w << "x" << clip.clip.h;
    }
  }
}

class FrameInDefaultTest : public ControlFixture {};

TEST_F(FrameInDefaultTest, AFrameInDefaultDrawsAsBeforeAndOneThatFitsItsFrameIsNotClipped) {
  Picture("gfx/deep", 8, 8);
  Menu("plain", "");
  Menu("deep", "<backdrop gfx/deep>Deep");
  ASSERT_NE(Open("<frame wide 800 100 center border 0xff00ff00 show deep>"
                 "<frame small 100 50 in wide center show deep>"),
            nullptr);
  const host::DisplayList& list = DrawFrame();
  EXPECT_TRUE(list.Of<host::ClipCall>().empty());
  const auto pics = PicsOf(list, "gfx/deep");
  ASSERT_EQ(pics.size(), 2u);
  EXPECT_EQ(pics[0].x, -80.0f);
  EXPECT_EQ(pics[0].w, 800.0f);
}

}  // namespace
}  // namespace menus
