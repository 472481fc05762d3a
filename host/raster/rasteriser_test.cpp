/*
 * Tests the rasteriser through its public functions: a test fills a display list, renders it, and
 * probes single pixels or the bounding box of what is not black. The fixture supplies small
 * pictures encoded in memory, one shader with no file behind it, and a registered font. Draw does
 * not alter the list, so a test can render it repeatedly or add calls and render again. Tests that
 * need other fonts build their own store and call Render directly.
 */
#include "host/raster/rasteriser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>

#include "host/raster/canvas.h"
#include "host/raster/png_file.h"
#include "host/raster/sample_files.h"

namespace host {
namespace {

// Packed with red in the lowest byte and alpha in the highest, so 0xff0000ff is opaque red.
constexpr std::uint32_t kBlack = 0xff000000u;
constexpr std::uint32_t kRed = 0xff0000ffu;
constexpr std::uint32_t kGreen = 0xff00ff00u;
constexpr std::uint32_t kBlue = 0xffff0000u;

class RasteriserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Two texels, red then blue, so that stretching, mixing and direction show in the result.
    Image stripes(2, 1);
    stripes.Set(0, 0, kRed);
    stripes.Set(1, 0, kBlue);
    pictureFiles["gfx/stripes.png"] = EncodePng(stripes);
    pictureFiles["gfx/white.png"] = EncodePng(Image(2, 2, 0xffffffffu));
    stripesShader = pictures.Register("gfx/stripes");
    whiteShader = pictures.Register("gfx/white");
    missingShader = pictures.Register("gfx/missing");
    small = fonts.Register("small");
  }

  Image Draw(int w = 64, int h = 48) { return Render(list, pictures, fonts, w, h); }

  // Pixels that are not black, as a box; empty when there are none.
  static PixelRect Lit(const Image& image) {
    // Starts inside out, with the near corner at the far edge, so the first lit pixel sets all
    // four sides and an unlit image leaves it Empty. The far sides are x + 1 and y + 1 because the
    // box is half-open. Anything drawn in opaque black goes unnoticed.
    PixelRect box{image.width, image.height, 0, 0};
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        if (image.At(x, y) != kBlack) {
          box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x + 1),
                 std::max(box.y1, y + 1)};
        }
      }
    }
    return box;
  }

  std::map<std::string, std::string> pictureFiles;
  // Serves files from the map, so the tests read no pictures from disk; an unknown path gives
  // nothing, which is what makes gfx/missing missing.
  PictureStore pictures{[this](std::string_view path) -> std::optional<std::string> {
    const auto found = pictureFiles.find(std::string(path));
    return found == pictureFiles.end() ? std::nullopt : std::optional(found->second);
  }};
  FontStore fonts;
  DisplayList list;
  int stripesShader = 0;
  int whiteShader = 0;
  int missingShader = 0;
  int small = 0;
};

TEST_F(RasteriserTest, BoxFillsExactlyItsPixels) {
  list.DrawBox(10, 10, 20, 5, kRed);
  const Image image = Draw();
  struct Probe {
    int x, y;
    std::uint32_t colour;
  };
  // The box spans x 10 to 29 and y 10 to 14, so the probes sit on its inner corners and just
  // outside each side.
  for (const Probe& p :
       {Probe{10, 10, kRed}, Probe{29, 14, kRed}, Probe{20, 12, kRed}, Probe{30, 14, kBlack},
        Probe{9, 10, kBlack}, Probe{10, 15, kBlack}, Probe{10, 9, kBlack}}) {
    EXPECT_EQ(image.At(p.x, p.y), p.colour) << p.x << "," << p.y;
  }
}

TEST_F(RasteriserTest, TintedRectanglesBlendByTheirAlpha) {
  list.DrawShaderRect(0, 0, 10, 10, 0x80ffffffu, 0);
  // A missing picture under a tint must act as flat white, not as a checkerboard. In the overlap,
  // 128 over 128 gives 128 + 128 * 127 / 255, about 192, which is 0xc0.
  list.DrawShaderRect(5, 0, 10, 10, 0x80ffffffu, missingShader);
  const Image image = Draw();
  EXPECT_EQ(image.At(2, 2), 0xff808080u);
  EXPECT_EQ(image.At(7, 2), 0xffc0c0c0u);  // twice half white
  EXPECT_EQ(image.At(12, 2), 0xff808080u);
  EXPECT_EQ(image.At(16, 2), kBlack);
}

TEST_F(RasteriserTest, TintedRectangleMultipliesItsPicture) {
  // The end pixels map to u = -0.25 and 1.25, beyond the outer texel centres, so they show pure
  // red and pure blue before tinting.
  list.DrawShaderRect(0, 0, 4, 1, 0xff00ffffu, stripesShader);  // yellow tint
  const Image image = Draw();
  EXPECT_EQ(image.At(0, 0), kRed);    // red stays red
  EXPECT_EQ(image.At(3, 0), kBlack);  // blue has no red or green
}

TEST_F(RasteriserTest, PictureStretchesInTheCurrentColour) {
  list.DrawPic(0, 0, 4, 1, stripesShader);
  const float green[4] = {0.0f, 1.0f, 0.0f, 1.0f};
  list.SetColor(green);
  list.DrawPic(0, 2, 3, 3, whiteShader);
  const float halfGreen[4] = {0.0f, 1.0f, 0.0f, 0.5f};
  list.SetColor(halfGreen);
  list.DrawPic(4, 2, 1, 1, whiteShader);
  const Image image = Draw();
  EXPECT_EQ(image.At(0, 0), kRed);
  EXPECT_EQ(image.At(3, 0), kBlue);
  // The middle is mixed by distance.
  EXPECT_EQ(image.At(1, 0), 0xff4000bfu);
  EXPECT_EQ(image.At(2, 0), 0xffbf0040u);
  EXPECT_EQ(image.At(1, 3), kGreen);
  EXPECT_EQ(image.At(4, 2), 0xff008000u);
  // The single pixel at x 4 is the rightmost one drawn, so the half-open box ends at 5.
  EXPECT_EQ(Lit(image).x1, 5);
}

TEST_F(RasteriserTest, MissingPictureIsACheckerboard) {
  list.DrawPic(0, 0, 16, 16, missingShader);
  const Image image = Draw();
  // Cells are 8 pixels wide and coloured by the sum of their column and row: (8, 0) sums to 1 and
  // is black, (8, 8) sums to 2 and is magenta.
  EXPECT_EQ(image.At(0, 0), 0xffff00ffu);
  EXPECT_EQ(image.At(8, 0), kBlack);
  EXPECT_EQ(image.At(8, 8), 0xffff00ffu);
  EXPECT_EQ(image.At(16, 0), kBlack);
}

TEST_F(RasteriserTest, ClippingCutsEveryKindOfDraw) {
  list.SetClipRect(4, 4, 8, 8, true);
  // The box, picture, line and text all start outside the clip, so a draw that ignored it would
  // widen the lit area beyond 4 to 12.
  list.DrawBox(0, 0, 64, 48, kRed);
  list.DrawPic(0, 0, 64, 48, whiteShader);
  list.DrawLine(0, 6, 63, 6, 1, kGreen);
  list.DrawString(0, 4, "WWWWWWWW", 0xffffffffu, small, 1.0f, 1024);
  EXPECT_EQ(Lit(Draw()).x0, 4);
  const PixelRect lit = Lit(Draw());
  EXPECT_EQ((std::array{lit.x0, lit.y0, lit.x1, lit.y1}), (std::array{4, 4, 12, 12}));

  // With clipping disabled the -1 values are not used; the blue box then appears outside the
  // former clip.
  list.SetClipRect(-1, -1, -1, -1, false);
  list.DrawBox(40, 40, 2, 2, kBlue);
  EXPECT_EQ(Draw().At(41, 41), kBlue);
}

TEST_F(RasteriserTest, AFrameMayStartClipped) {
  DisplayList::State start;
  // The clip comes from the list's starting state, with no clip call recorded, so this depends on
  // Render applying it first.
  start.clip = {0, 0, 2, 2, true};
  list = DisplayList(start);
  list.DrawBox(0, 0, 10, 10, kRed);
  const PixelRect lit = Lit(Draw());
  EXPECT_EQ((std::array{lit.x0, lit.y0, lit.x1, lit.y1}), (std::array{0, 0, 2, 2}));
}

TEST_F(RasteriserTest, LinesCoverBothEndsAndTheirWidth) {
  struct Case {
    int x1, y1, x2, y2, width;
    PixelRect lit;
  };
  // The expected boxes are half-open and include both end points, whichever way the line runs.
  // Even widths lean towards the lower coordinate: width 2 at y 5 covers rows 4 and 5, and width 4
  // at x 3 covers columns 1 to 4.
  const Case cases[] = {
      {2, 5, 8, 5, 1, {2, 5, 9, 6}},  {8, 5, 2, 5, 1, {2, 5, 9, 6}},
      {2, 5, 8, 5, 3, {2, 4, 9, 7}},  {2, 5, 8, 5, 2, {2, 4, 9, 6}},
      {3, 1, 3, 9, 1, {3, 1, 4, 10}}, {3, 1, 3, 9, 4, {1, 1, 5, 10}},
      {0, 0, 4, 4, 1, {0, 0, 5, 5}},  {6, 6, 6, 6, 1, {6, 6, 7, 7}},
      {6, 6, 6, 6, 0, {6, 6, 7, 7}},  // no width is one pixel
  };
  for (const Case& c : cases) {
    // A fresh list per case, since earlier lines would otherwise stay in the frame and widen the
    // box.
    list = DisplayList();
    list.DrawLine(c.x1, c.y1, c.x2, c.y2, c.width, kGreen);
    const PixelRect lit = Lit(Draw());
    EXPECT_EQ((std::array{lit.x0, lit.y0, lit.x1, lit.y1}),
              (std::array{c.lit.x0, c.lit.y0, c.lit.x1, c.lit.y1}))
        << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << " w" << c.width;
  }
  list = DisplayList();
  list.DrawLine(0, 0, 4, 4, 1, kGreen);
  const Image diagonal = Draw();
  // The bounding box cannot tell a diagonal from a filled square, so the pixels are checked one by
  // one.
  for (int i = 0; i <= 4; ++i) {
    EXPECT_EQ(diagonal.At(i, i), kGreen);
  }
  EXPECT_EQ(diagonal.At(1, 0), kBlack);
}

TEST_F(RasteriserTest, FixedTextStaysInItsCellsInItsColour) {
  list.DrawString(10, 20, "Wg", kRed, small, 1.0f, 1024);
  const Image image = Draw();
  const PixelRect lit = Lit(image);
  ASSERT_FALSE(lit.Empty());
  // The limits are two cells of 8 by 16 pixels: 10 + 2 * 8 = 26 and 20 + 16 = 36.
  EXPECT_GE(lit.x0, 10);
  EXPECT_LE(lit.x1, 26);
  EXPECT_GE(lit.y0, 20);
  EXPECT_LE(lit.y1, 36);
  for (int y = lit.y0; y < lit.y1; ++y) {
    for (int x = lit.x0; x < lit.x1; ++x) {
      // Masks out the red byte: green and blue must be zero and alpha full, whatever the strength
      // of the red.
      EXPECT_EQ(image.At(x, y) & 0xffffff00u, 0xff000000u) << "only red at " << x << "," << y;
    }
  }
  // Anti-aliased edges blend, full coverage is the colour itself.
  bool solid = false;
  for (int x = lit.x0; x < lit.x1; ++x) {
    solid = solid || image.At(x, lit.y0 + 4) == kRed;
  }
  EXPECT_TRUE(solid);
}

TEST_F(RasteriserTest, TransparentTextDrawsNothing) {
  list.DrawString(0, 0, "Quit", 0x00ffffffu, small, 1.0f, 1024);
  EXPECT_TRUE(Lit(Draw()).Empty());
}

TEST_F(RasteriserTest, TrueTypeTextStaysWithinItsMeasuredWidth) {
  FontStore trueType(FontMode::kTrueType);
  ASSERT_TRUE(trueType.LoadFaces(ReadSample));
  const int font = trueType.Register("medium");
  list.DrawString(4, 4, "Video Options", 0xffffffffu, font, 1.0f, 1024);
  const PixelRect lit = Lit(Render(list, pictures, trueType, 200, 40));
  const float width = trueType.Width("Video Options", font, 1.0f);
  ASSERT_FALSE(lit.Empty());
  EXPECT_GE(lit.x0, 4);
  // The ink must end near the measured width: at most 1 pixel past it, for rounding, and less than
  // 3 short of it, for the space after the last glyph.
  EXPECT_LE(static_cast<float>(lit.x1), 4 + width + 1);
  EXPECT_GT(static_cast<float>(lit.x1), 4 + width - 3);
  EXPECT_GE(lit.y0, 4);
  EXPECT_LE(lit.y1, 4 + 20);
}

TEST_F(RasteriserTest, TextWithoutAFaceShowsItsCells) {
  // No faces are loaded into this store, so the layout has no face and the cells are outlined.
  FontStore faceless;
  const int font = faceless.Register("small");
  list.DrawString(0, 0, "a b", 0xffffffffu, font, 1.0f, 1024);
  const Image image = Render(list, pictures, faceless, 64, 48);
  EXPECT_EQ(image.At(1, 1), 0xffffffffu);  // corner of the first cell
  EXPECT_EQ(image.At(4, 8), kBlack);       // inside it
  EXPECT_EQ(image.At(12, 8), kBlack);      // the space
  // The third cell starts at x 16, and the outline is inset by one pixel.
  EXPECT_EQ(image.At(17, 1), 0xffffffffu);
}

TEST_F(RasteriserTest, SameListSameBytes) {
  list.DrawPic(0, 0, 64, 48, stripesShader);
  // Fractional positions and sizes bring rounding into play, which has to come out the same on
  // both renders.
  list.DrawShaderRect(3.5f, 2.25f, 30.5f, 10.75f, 0x80336699u, 0);
  list.DrawString(2.5f, 30.25f, "Load Game", 0xff40c0ffu, small, 0.75f, 1024);
  EXPECT_EQ(EncodePng(Draw()), EncodePng(Draw()));
}

TEST_F(RasteriserTest, NastyCoordinatesDrawNothingWrongAndDoNotCrash) {
  const float nan = std::nanf("");
  const float inf = std::numeric_limits<float>::infinity();
  const int big = std::numeric_limits<int>::max();
  const int low = std::numeric_limits<int>::min();
  list.DrawString(nan, 0, "x", kRed, small, 1.0f, 0);
  list.DrawString(0, 0, "x", kRed, small, 1e9f, 0);
  list.DrawString(0, 0, "x", kRed, small, -2.0f, 0);
  list.DrawString(1e30f, 1e30f, "x", kRed, small, 1.0f, 0);
  list.DrawPic(inf, 0, 10, 10, whiteShader);
  list.DrawPic(0, 0, nan, 10, whiteShader);
  // From -1e30 to 1e30 in x and one pixel high: cut to the screen, this is the whole top row.
  list.DrawShaderRect(-1e30f, 0, 2e30f, 1, kRed, 0);
  list.DrawBox(big, big, big, big, kRed);
  list.DrawBox(low, low, 10, 10, kRed);
  // The negative thickness counts as one pixel, and the line ends far to the left of the screen,
  // so no step falls inside the clip.
  list.DrawLine(low, 0, low + 5, 0, low, kRed);
  // This clip lies beyond the screen, so the box after it must leave no trace.
  list.SetClipRect(big, big, big, big, true);
  list.DrawBox(0, 0, 10, 10, kRed);
  const Image image = Draw();
  ASSERT_EQ(image.width, 64);
  // Only the huge flat rectangle along the top row is visible.
  const PixelRect lit = Lit(image);
  EXPECT_EQ((std::array{lit.x0, lit.y0, lit.x1, lit.y1}), (std::array{0, 0, 64, 1}));
}

TEST_F(RasteriserTest, LinesFromFarAwayShowTheirVisiblePart) {
  const int big = std::numeric_limits<int>::max();
  const int low = std::numeric_limits<int>::min();
  // About four billion steps long; it finishes quickly because only the 64 steps inside the clip
  // are walked.
  list.DrawLine(low, 10, big, 10, 1, kRed);      // across the whole screen
  list.DrawLine(low, low, big, big, 1, kGreen);  // the diagonal through 0,0 ... 47,47
  // Runs upwards from far below the screen. Width 2 around x 20 covers columns 19 and 20, so
  // column 21 stays black.
  list.DrawLine(20, big, 20, -5, 2, kBlue);      // down the screen, 2 wide
  const Image image = Draw();
  EXPECT_EQ(image.At(0, 10), kRed);
  EXPECT_EQ(image.At(63, 10), kRed);
  EXPECT_EQ(image.At(0, 11), kBlack);
  EXPECT_EQ(image.At(30, 30), kGreen);
  EXPECT_EQ(image.At(31, 30), kBlack);
  EXPECT_EQ(image.At(19, 0), kBlue);
  EXPECT_EQ(image.At(20, 47), kBlue);
  EXPECT_EQ(image.At(21, 47), kBlack);
}

TEST_F(RasteriserTest, RefusesSizesThatAreNoScreenAndUnwritablePaths) {
  list.DrawBox(0, 0, 1, 1, kRed);
  for (const auto& [w, h] :
       {std::pair{0, 10}, std::pair{10, -1}, std::pair{kMaxScreenSide + 1, 10}}) {
    EXPECT_TRUE(Render(list, pictures, fonts, w, h).Empty()) << w << "x" << h;
  }
  const std::filesystem::path dir = ::testing::TempDir();
  EXPECT_FALSE(WritePng(list, pictures, fonts, 0, 0, (dir / "none.png").string()));
  // Rendering succeeds here; the failure comes from the directory that does not exist.
  EXPECT_FALSE(WritePng(list, pictures, fonts, 8, 8, (dir / "no/such/dir/x.png").string()));
  const std::string path = (dir / "frame.png").string();
  ASSERT_TRUE(WritePng(list, pictures, fonts, 8, 4, path));
  const std::optional<Image> back = LoadImageFile(path);
  ASSERT_TRUE(back);
  // PNG is lossless, so the picture read back must equal a fresh render exactly.
  EXPECT_EQ(*back, Render(list, pictures, fonts, 8, 4));
}

}  // namespace
}  // namespace host
