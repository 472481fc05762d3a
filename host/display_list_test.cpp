/*
 * Draw calls go into a list and are read back in two ways: as text through Dump, which shows order
 * and formatting, and as typed records through Of, which show exact values. Colour and clip are
 * state that later calls pick up, and a frame log hands that state to the frame it starts next.
 */
#include "host/display_list.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(DisplayListTest, RecordsCallsInOrderWithTheirArguments) {
  DisplayList list;
  list.DrawString(10, 20, "Quit", 0xff0080ffu, 1, 1.5f, 1024);
  list.DrawShaderRect(0, 0, 640, 480, 0x80000000u, 3);
  list.DrawLine(1, 2, 3, 4, 2, 0xffffffffu);
  list.DrawBox(5, 6, 7, 8, 0xff00ff00u);
  list.SetClipRect(10, 10, 100, 50, true);
  list.SetClipRect(-1, -1, -1, -1, false);

  // Colours print as red, green, blue, alpha, while the packed value has red lowest: 0xff0080ff
  // has the bytes ff, 80, 00, ff from the low end and so prints as #ff8000ff.
  EXPECT_EQ(list.Dump(),
            "text 10 20 \"Quit\" #ff8000ff font=1 scale=1.5 style=1024\n"
            "rect 0 0 640 480 #00000080 shader=3\n"
            "line 1 2 3 4 width=2 #ffffffff\n"
            "box 5 6 7 8 #00ff00ff\n"
            "clip 10 10 100 50\n"
            "clip off\n");
  EXPECT_EQ(list.Of<TextCall>(),
            (std::vector<TextCall>{{10, 20, "Quit", 0xff0080ffu, 1, 1.5f, 1024}}));
  // Turning the clip off must also forget the -1 rectangle passed with it, or this comparison with
  // a default state would fail.
  EXPECT_EQ(list.Current().clip, ClipState{});
}

TEST(DisplayListTest, PictureTakesTheColourCurrentAtItsCall) {
  DisplayList list;
  list.DrawPic(0, 0, 8, 8, 1);
  const float half[4] = {1.0f, 0.5f, 0.25f, 0.5f};
  list.SetColor(half);
  list.DrawPic(0, 0, 8, 8, 2);
  list.SetColor(nullptr);
  list.DrawPic(0, 0, 8, 8, 3);

  const std::vector<PicCall> pics = list.Of<PicCall>();
  ASSERT_EQ(pics.size(), 3u);
  EXPECT_EQ(pics[0].colour, kWhite);
  EXPECT_EQ(pics[1].colour, (ColourF{1.0f, 0.5f, 0.25f, 0.5f}));
  EXPECT_EQ(pics[2].colour, kWhite);
}

TEST(DisplayListTest, NullTextIsNotRecordedAndControlCharactersStayOnOneLine) {
  DisplayList list;
  list.DrawString(0, 0, nullptr, 0, 0, 1, 0);
  EXPECT_TRUE(list.Empty());
  list.DrawString(0, 0, "a\"b\nc\\\t", 0xff000000u, 0, 1, 0);
  EXPECT_EQ(list.Dump(), "text 0 0 \"a\\\"b\\nc\\\\\\x09\" #000000ff font=0 scale=1 style=0\n");
}

TEST(DisplayListTest, EqualityComparesCallsAndStartState) {
  DisplayList a;
  DisplayList b;
  a.DrawBox(1, 1, 2, 2, 0xffu);
  EXPECT_NE(a, b);
  b.DrawBox(1, 1, 2, 2, 0xffu);
  EXPECT_EQ(a, b);
  // The calls in c equal those in a; the differing start clip alone has to make the lists unequal.
  DisplayList::State clipped;
  clipped.clip = {0, 0, 4, 4, true};
  DisplayList c(clipped);
  c.DrawBox(1, 1, 2, 2, 0xffu);
  EXPECT_NE(a, c);
}

TEST(DisplayListTest, PackAndUnpackKeepRedInTheLowestByte) {
  EXPECT_EQ(Unpack(0x80ff4000u), (ColourF{0.0f, 64 / 255.0f, 1.0f, 128 / 255.0f}));
  EXPECT_EQ(Pack({0.0f, 64 / 255.0f, 1.0f, 128 / 255.0f}), 0x80ff4000u);
  // Out-of-range components are clamped, not wrapped.
  EXPECT_EQ(Pack({2.0f, -1.0f, 0.0f, 1.0f}), 0xff0000ffu);
}

TEST(FrameLogTest, FramesCarryColourAndClipOver) {
  FrameLog log;
  EXPECT_TRUE(log.Last().Empty());
  const float red[4] = {1, 0, 0, 1};
  log.Current().SetColor(red);
  log.Current().SetClipRect(1, 2, 3, 4, true);
  log.BeginFrame().DrawPic(0, 0, 1, 1, 7);

  // Drawing state was set before BeginFrame, and that already took a frame, so BeginFrame adds the
  // second.
  ASSERT_EQ(log.Frames().size(), 2u);
  EXPECT_EQ(log.Last().Start().clip, (ClipState{1, 2, 3, 4, true}));
  EXPECT_EQ(log.Last().Of<PicCall>().at(0).colour, (ColourF{1, 0, 0, 1}));
  log.Clear();
  EXPECT_TRUE(log.Frames().empty());
}

}  // namespace
}  // namespace host
