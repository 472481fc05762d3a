/*
 * Checks how rectangles become pixels, how colours blend, and how the clip limits drawing. The
 * first test calls Cover directly, with no canvas. The others draw on small canvases, which start
 * opaque black, and read the result back through Pixels.
 */
#include "host/raster/canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace host {
namespace {

TEST(CoverTest, TakesThePixelsWhoseCentresAreInside) {
  const PixelRect screen{0, 0, 100, 50};
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double x, y, w, h;
    PixelRect expected;
  };
  // A centre on the near edge counts and one on the far edge does not: y 3.5 with height 1 takes
  // row 3 (centre 3.5) but not row 4 (centre 4.5). With x 0.6 and width 1, centre 0.5 is missed
  // and 1.5 is taken, giving column 1.
  const Case cases[] = {
      {0, 0, 10, 10, {0, 0, 10, 10}},
      {0.4, 0, 1, 1, {0, 0, 1, 1}},
      {0.6, 0, 1, 1, {1, 0, 2, 1}},
      {2.2, 3.5, 0.2, 1, {2, 3, 2, 4}},  // too thin to reach a centre
      {-5, -5, 10, 10, {0, 0, 5, 5}},
      {90, 40, 1e30, 1e30, {90, 40, 100, 50}},
      {-1e30, 0, 1e30, 1, {0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    const PixelRect r = Cover(c.x, c.y, c.w, c.h, screen);
    EXPECT_EQ((std::array{r.x0, r.y0, r.x1, r.y1}),
              (std::array{c.expected.x0, c.expected.y0, c.expected.x1, c.expected.y1}))
        << c.x << " " << c.y << " " << c.w << " " << c.h;
  }
  for (const auto& bad : {std::array{0.0, 0.0, -4.0, 4.0}, std::array{0.0, 0.0, 4.0, 0.0},
                          std::array{nan, 0.0, 4.0, 4.0}, std::array{0.0, 0.0, inf, 4.0}}) {
    EXPECT_TRUE(Cover(bad[0], bad[1], bad[2], bad[3], screen).Empty());
  }
}

TEST(CanvasTest, BlendsSourceOver) {
  struct Case {
    std::uint32_t under;
    std::uint32_t over;
    std::uint32_t result;
  };
  const Case cases[] = {
      {0xff000000u, 0xff0000ffu, 0xff0000ffu},  // opaque replaces
      {0xff000000u, 0x800000ffu, 0xff000080u},  // half red over black
      {0xffffffffu, 0x80000000u, 0xff7f7f7fu},  // half black over white
      {0xff123456u, 0x00ffffffu, 0xff123456u},  // transparent leaves it
  };
  for (const Case& c : cases) {
    Canvas canvas(1, 1);
    // This opaque blend replaces the initial black, so it sets the background for the second one.
    canvas.Blend(0, 0, c.under);
    canvas.Blend(0, 0, c.over);
    EXPECT_EQ(canvas.Pixels().At(0, 0), c.result) << std::hex << c.under << " " << c.over;
  }
}

TEST(CanvasTest, ClipKeepsDrawingInside) {
  Canvas canvas(8, 8);
  canvas.ClipTo(2, 2, 3, 3);
  canvas.Fill({0, 0, 8, 8}, 0xffffffffu);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool inside = x >= 2 && x < 5 && y >= 2 && y < 5;
      EXPECT_EQ(canvas.Pixels().At(x, y), inside ? 0xffffffffu : 0xff000000u) << x << "," << y;
    }
  }
  canvas.NoClip();
  canvas.Blend(7, 7, 0xff0000ffu);
  EXPECT_EQ(canvas.Pixels().At(7, 7), 0xff0000ffu);
}

TEST(CanvasTest, OutOfRangeClipsAndPixelsAreHarmless) {
  Canvas canvas(4, 4);
  const int big = std::numeric_limits<int>::max();
  // Here x plus width exceeds the int range, yet the clip must come out empty rather than wrap.
  canvas.ClipTo(big - 1, 0, big, 4);
  EXPECT_TRUE(canvas.Clip().Empty());
  canvas.ClipTo(-big, -big, big, big);
  EXPECT_TRUE(canvas.Clip().Empty());
  canvas.ClipTo(1, 1, -3, 2);
  EXPECT_TRUE(canvas.Clip().Empty());
  // The last clip was empty and would hide these blends, so it is lifted to leave the screen edges
  // as the limit.
  canvas.NoClip();
  canvas.Blend(-1, 0, 0xffffffffu);
  canvas.Blend(4, 0, 0xffffffffu);
  canvas.Blend(0, 4, 0xffffffffu);
  EXPECT_EQ(canvas.Pixels(), Canvas(4, 4).Pixels());
}

}  // namespace
}  // namespace host
