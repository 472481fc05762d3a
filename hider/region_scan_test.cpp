#include "hider/region_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace hider {
namespace {

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kMagenta = 0xFF00FF;

// A picture drawn from text, one character per pixel, top line first, stored as a DIB.
class Picture {
 public:
  // '.' is the first colour, '#' the second, anything else the third.
  Picture(std::vector<std::string> lines, bool bottom_up = true,
          std::vector<Colour> palette = {kBlack, kWhite, 0x336699},
          std::uint8_t padding_byte = 0xCD)
      : width_(static_cast<int>(lines.at(0).size())),
        height_(static_cast<int>(lines.size())),
        bottom_up_(bottom_up),
        stride_(BytesPerScanLine(width_)),
        bits_(stride_ * lines.size(), padding_byte) {
    for (int line = 0; line < height_; ++line) {
      for (int x = 0; x < width_; ++x) {
        const char c = lines[static_cast<std::size_t>(line)].at(static_cast<std::size_t>(x));
        Set(x, line, c == '.' ? palette[0] : c == '#' ? palette[1] : palette[2]);
      }
    }
  }

  void Set(int x, int line, Colour c) {
    const int row = bottom_up_ ? height_ - 1 - line : line;
    std::uint8_t* p = bits_.data() + static_cast<std::size_t>(row) * stride_ + 3 * x;
    p[0] = static_cast<std::uint8_t>(c >> 16);
    p[1] = static_cast<std::uint8_t>(c >> 8);
    p[2] = static_cast<std::uint8_t>(c);
  }

  [[nodiscard]] PixelRows Rows() const { return {bits_, width_, height_, stride_, bottom_up_}; }

 private:
  int width_;
  int height_;
  bool bottom_up_;
  std::size_t stride_;
  std::vector<std::uint8_t> bits_;
};

std::vector<RunRect> Sorted(std::vector<RunRect> runs) {
  std::sort(runs.begin(), runs.end(), [](const RunRect& a, const RunRect& b) {
    return std::pair(a.top, a.left) < std::pair(b.top, b.left);
  });
  return runs;
}

TEST(BytesPerScanLine, RoundsEveryWidthUpToWholeWords) {
  const std::pair<int, std::size_t> cases[] = {
      {0, 0}, {1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}, {1023, 3072}, {1024, 3072}, {-3, 0}};
  for (const auto& [width, bytes] : cases) EXPECT_EQ(BytesPerScanLine(width), bytes) << width;
}

TEST(ScanRuns, BlackInsideTheOutlineIsCutAwayLikeTheBorder) {
  const Picture picture({
      "......",
      ".####.",
      ".#..#.",
      ".####.",
      "......",
  });
  const Colour transparent = ResolveTransparent(picture.Rows(), kBottomLeftColour);
  EXPECT_EQ(transparent, kBlack);
  EXPECT_EQ(Sorted(ScanRuns(picture.Rows(), kBottomLeftColour)),
            (std::vector<RunRect>{{1, 1, 5, 2}, {1, 2, 2, 3}, {4, 2, 5, 3}, {1, 3, 5, 4}}));
}

TEST(ScanRuns, RowsOfOnlyTheTransparentColourAddNothing) {
  const Picture picture({
      "#..#",
      "....",
      "....",
      ".##.",
  });
  EXPECT_EQ(Sorted(ScanRuns(picture.Rows(), kBlack)),
            (std::vector<RunRect>{{0, 0, 1, 1}, {3, 0, 4, 1}, {1, 3, 3, 4}}));
  const Picture empty({"...", "..."});
  EXPECT_TRUE(ScanRuns(empty.Rows(), kBottomLeftColour).empty());
}

TEST(ScanRuns, RunsReachingTheRightEdgeKeepTheLastColumn) {
  // Widths 1 to 5 cover every amount of row padding; the padding holds an opaque colour
  // that must not leak into the runs.
  for (int width = 1; width <= 5; ++width) {
    const std::string full(static_cast<std::size_t>(width), '#');
    const std::string last = std::string(static_cast<std::size_t>(width - 1), '.') + "#";
    const Picture picture({full, last, "." + std::string(static_cast<std::size_t>(width - 1), '.')},
                          true, {kBlack, kWhite, 0x336699}, 0x7F);
    EXPECT_EQ(Sorted(ScanRuns(picture.Rows(), kBottomLeftColour)),
              (std::vector<RunRect>{{0, 0, width, 1}, {width - 1, 1, width, 2}}))
        << "width " << width;
  }
}

TEST(ScanRuns, PaddingOfTheTransparentColourDoesNotEndARun) {
  // Padding bytes equal to the transparent colour's bytes sit right after the last pixel.
  const Picture picture({"##", "#.", ".."}, true, {kBlack, kWhite, kWhite}, 0x00);
  EXPECT_EQ(Sorted(ScanRuns(picture.Rows(), kBlack)),
            (std::vector<RunRect>{{0, 0, 2, 1}, {0, 1, 1, 2}}));
}

TEST(ScanRuns, BottomUpAndTopDownRowsDescribeTheSamePicture) {
  const std::vector<std::string> lines = {
      "#.##..#",
      "...#...",
      "##...##",
      ".......",
  };
  const Picture bottom_up(lines, true);
  const Picture top_down(lines, false);
  EXPECT_EQ(ResolveTransparent(bottom_up.Rows(), kBottomLeftColour), kBlack);
  EXPECT_EQ(ResolveTransparent(top_down.Rows(), kBottomLeftColour), kBlack);
  const auto expected = std::vector<RunRect>{{0, 0, 1, 1}, {2, 0, 4, 1}, {6, 0, 7, 1},
                                             {3, 1, 4, 2}, {0, 2, 2, 3}, {5, 2, 7, 3}};
  EXPECT_EQ(Sorted(ScanRuns(bottom_up.Rows(), kBottomLeftColour)), expected);
  EXPECT_EQ(Sorted(ScanRuns(top_down.Rows(), kBottomLeftColour)), expected);
  // Memory order: a bottom-up picture hands its bottom line over first.
  EXPECT_EQ(ScanRuns(bottom_up.Rows(), kBottomLeftColour).front(), (RunRect{0, 2, 2, 3}));
  EXPECT_EQ(ScanRuns(top_down.Rows(), kBottomLeftColour).front(), (RunRect{0, 0, 1, 1}));
}

TEST(ScanRuns, TheBottomLeftPixelDecidesTheTransparentColour) {
  // White at the bottom left: the white frame goes, the black centre stays.
  const Picture picture({"###", "#.#", "###"});
  EXPECT_EQ(ResolveTransparent(picture.Rows(), kBottomLeftColour), kWhite);
  EXPECT_EQ(ScanRuns(picture.Rows(), kBottomLeftColour), (std::vector<RunRect>{{1, 1, 2, 2}}));
  // A colour given explicitly is used as it is, whatever sits at the bottom left.
  EXPECT_EQ(ResolveTransparent(picture.Rows(), kMagenta), kMagenta);
  EXPECT_EQ(Sorted(ScanRuns(picture.Rows(), kMagenta)),
            (std::vector<RunRect>{{0, 0, 3, 1}, {0, 1, 3, 2}, {0, 2, 3, 3}}));
}

TEST(ScanRuns, OnlyAllThreeBytesEqualMakeAPixelTransparent) {
  // The key colour red 10, green 20, blue 30 against pixels that differ in one byte, and
  // against the same bytes in the wrong order.
  constexpr Colour key = 0x1E140A;
  const Colour near_misses[] = {0x1E140B, 0x1E150A, 0x1F140A, 0x0A141E};
  for (const Colour other : near_misses) {
    const Picture picture({".x."}, true, {key, kWhite, other});
    EXPECT_EQ(ScanRuns(picture.Rows(), key), (std::vector<RunRect>{{1, 0, 2, 1}}))
        << std::hex << other;
  }
}

TEST(ScanRuns, AgreesWithAPixelByPixelReadingOfRandomPictures) {
  std::mt19937 rng(1234);
  for (int round = 0; round < 40; ++round) {
    const int width = 1 + static_cast<int>(rng() % 37);
    const int height = 1 + static_cast<int>(rng() % 23);
    std::vector<std::string> lines(static_cast<std::size_t>(height));
    for (auto& line : lines) {
      for (int x = 0; x < width; ++x) line += ".#x"[rng() % 3];
    }
    const bool bottom_up = (round % 2) == 0;
    const Picture picture(lines, bottom_up);
    const Colour transparent = ResolveTransparent(picture.Rows(), kBottomLeftColour);
    const char key = lines.back()[0];
    ASSERT_EQ(transparent, key == '.' ? kBlack : key == '#' ? kWhite : Colour{0x336699});

    std::set<std::pair<int, int>> covered;
    const auto runs = ScanRuns(picture.Rows(), kBottomLeftColour);
    for (const RunRect& run : runs) {
      ASSERT_EQ(run.bottom, run.top + 1);
      ASSERT_LT(run.left, run.right);
      const std::string& line = lines[static_cast<std::size_t>(run.top)];
      // Runs are maximal: bounded by the edge or by a transparent pixel.
      ASSERT_TRUE(run.left == 0 || line[static_cast<std::size_t>(run.left - 1)] == key);
      ASSERT_TRUE(run.right == width || line[static_cast<std::size_t>(run.right)] == key);
      for (int x = run.left; x < run.right; ++x) {
        ASSERT_TRUE(covered.insert({x, run.top}).second) << "pixel in two runs";
      }
    }
    std::set<std::pair<int, int>> opaque;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (lines[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] != key) {
          opaque.insert({x, y});
        }
      }
    }
    ASSERT_EQ(covered, opaque) << "round " << round;
  }
}

TEST(ScanRuns, RowsThatDoNotFitTheBufferGiveNoRuns) {
  const std::vector<std::uint8_t> bits(4 * 3, 0xFF);
  struct Case {
    const char* what;
    PixelRows rows;
  };
  const Case cases[] = {
      {"zero width", {bits, 0, 3, 4, true}},
      {"zero height", {bits, 1, 0, 4, true}},
      {"stride shorter than a row", {bits, 2, 1, 4, true}},
      {"one row too many", {bits, 1, 4, 4, true}},
      {"last row cut short", {std::span(bits).first(10), 2, 2, 8, true}},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(c.rows.Valid()) << c.what;
    EXPECT_FALSE(ForEachRun(c.rows, kBlack, [](const RunRect&) { FAIL(); })) << c.what;
    EXPECT_TRUE(ScanRuns(c.rows, kBlack).empty()) << c.what;
    EXPECT_EQ(BottomLeftColour(c.rows), 0u) << c.what;
  }
  // The last row needs its pixels but not its padding.
  const std::vector<std::uint8_t> two_rows(8 + 6, 0xFF);
  EXPECT_FALSE((PixelRows{std::span(two_rows).first(13), 2, 2, 8, true}.Valid()));
  const PixelRows fits{two_rows, 2, 2, 8, true};
  EXPECT_TRUE(fits.Valid());
  EXPECT_EQ(ScanRuns(fits, kBlack), (std::vector<RunRect>{{0, 1, 2, 2}, {0, 0, 2, 1}}));
}

TEST(HeaderOffset, MovesByTheFrameOnlyForWindowsWithABorder) {
  struct Case {
    bool border;
    int outer_w, outer_h, inner_w, inner_h;
    RegionOffset expected;
  };
  const Case cases[] = {
      {false, 400, 300, 400, 300, {0, 0}},
      {false, 408, 334, 400, 300, {0, 0}},  // frameless windows are left alone
      {true, 408, 334, 400, 300, {4, 30}},  // 4 px frame, 26 px caption
      {true, 406, 325, 400, 300, {3, 22}},
      {true, 400, 300, 400, 300, {0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HeaderOffset(c.border, c.outer_w, c.outer_h, c.inner_w, c.inner_h), c.expected)
        << c.outer_w << "x" << c.outer_h;
  }
}

}  // namespace
}  // namespace hider
