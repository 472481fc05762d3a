/*
 * Checks font measuring in both modes, the UTF-8 decoder beneath it and the font face that
 * supplies the glyphs. Fixed metrics are compared with exact numbers, since they depend on no font
 * file. The TrueType tests load sample faces and compare mostly relations, such as wide against
 * narrow, so they don't hang on the exact advances of a face.
 */
#include "host/fonts.h"

#include <gtest/gtest.h>

#include "host/raster/sample_files.h"

namespace host {
namespace {

TEST(FontStoreTest, FixedMetricsByName) {
  struct Case {
    const char* font;
    const char* text;
    float scale;
    float width;
    float height;
  };
  const Case cases[] = {
      {"small", "Quit", 1.0f, 32.0f, 16.0f},        {"medium", "Quit", 1.0f, 40.0f, 20.0f},
      {"fonts/title", "Quit", 2.0f, 64.0f, 32.0f},  {"small", "", 1.0f, 0.0f, 16.0f},
      {"small", "caf\xc3\xa9", 1.0f, 32.0f, 16.0f},  // one character for the two bytes
      {"small", "\xff\xfe", 0.5f, 8.0f, 8.0f},       // stray bytes are a character each
  };
  FontStore fonts;
  for (const Case& c : cases) {
    // One store serves all rows, so "small" gets the same handle each time it comes up again.
    const int font = fonts.Register(c.font);
    EXPECT_FLOAT_EQ(fonts.Width(c.text, font, c.scale), c.width) << c.font << " " << c.text;
    EXPECT_FLOAT_EQ(fonts.Height(font, c.scale), c.height) << c.font;
  }
  EXPECT_EQ(fonts.Mode(), FontMode::kFixed);
}

TEST(FontStoreTest, HandlesCountFromOneAndRepeatsGetTheirHandleBack) {
  FontStore fonts;
  EXPECT_EQ(fonts.Register("small"), 1);
  EXPECT_EQ(fonts.Register("medium"), 2);
  EXPECT_EQ(fonts.Register("small"), 1);
  EXPECT_EQ(fonts.Name(2), "medium");
  // Two names are registered, so 3 is the first handle past the end. Unknown handles still
  // measure: two cells of 8 make 16.
  for (int unknown : {0, -1, 3}) {
    EXPECT_EQ(fonts.Name(unknown), "");
    EXPECT_FLOAT_EQ(fonts.Height(unknown, 1.0f), 16.0f);
    EXPECT_FLOAT_EQ(fonts.Width("ab", unknown, 1.0f), 16.0f);
  }
}

// The rows pair each valid length with ways a sequence can go wrong. A bad sequence must give back
// its bytes one by one, with none lost and the character after it intact.
TEST(FontStoreTest, DecodesUtf8LikeTheEngineReadsCharacters) {
  struct Case {
    const char* text;
    std::vector<int> codes;
  };
  const Case cases[] = {
      {"A", {'A'}},
      {"\xc3\xa9", {0xe9}},
      {"\xe2\x82\xac", {0x20ac}},
      {"\xf0\x9f\x98\x80", {0x1f600}},
      {"\xe2\x82", {0xe2, 0x82}},            // cut short
      {"\xc0\xaf", {0xc0, 0xaf}},            // overlong
      {"\xed\xa0\x80", {0xed, 0xa0, 0x80}},  // surrogate
      {"\xc3"
       "A",
       {0xc3, 'A'}},  // no continuation
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeUtf8(c.text), c.codes) << c.text;
  }
}

class TrueTypeFontTest : public ::testing::Test {
 protected:
  // A fatal assertion is allowed here but not in a constructor, and when it fails the test body is
  // skipped.
  void SetUp() override { ASSERT_TRUE(fonts.LoadFaces(ReadSample)); }
  FontStore fonts{FontMode::kTrueType};
};

TEST_F(TrueTypeFontTest, ProportionalWidthsAndTheFixedLineHeight) {
  ASSERT_EQ(fonts.Mode(), FontMode::kTrueType);
  const int small = fonts.Register("small");
  const int medium = fonts.Register("medium");
  EXPECT_FLOAT_EQ(fonts.Height(small, 1.0f), 16.0f);
  EXPECT_FLOAT_EQ(fonts.Height(medium, 1.5f), 30.0f);
  const float narrow = fonts.Width("iiii", small, 1.0f);
  const float wide = fonts.Width("WWWW", small, 1.0f);
  EXPECT_GT(narrow, 0.0f);
  // In a monospaced layout both widths would be equal, so this shows that the face's own advances
  // are used.
  EXPECT_GT(wide, 2.0f * narrow);
  EXPECT_NEAR(fonts.Width("Options", small, 2.0f), 2.0f * fonts.Width("Options", small, 1.0f),
              0.01f);
  EXPECT_FLOAT_EQ(fonts.Width("", small, 1.0f), 0.0f);
  // A scale that isn't positive gives an empty layout, not a negative width.
  EXPECT_FLOAT_EQ(fonts.Width("Quit", small, -1.0f), 0.0f);
}

TEST_F(TrueTypeFontTest, LayoutIsWhatTheWidthMeasures) {
  const int font = fonts.Register("medium");
  const FontStore::Line line = fonts.Layout("Save Game", font, 1.0f);
  ASSERT_EQ(line.glyphs.size(), 9u);
  ASSERT_NE(line.face, nullptr);
  // Drawing follows the layout while menus are placed by the width, so the two have to match.
  EXPECT_FLOAT_EQ(line.width, fonts.Width("Save Game", font, 1.0f));
  EXPECT_FLOAT_EQ(line.glyphs.front().x, 0.0f);
  for (std::size_t i = 1; i < line.glyphs.size(); ++i) {
    EXPECT_GT(line.glyphs[i].x, line.glyphs[i - 1].x);
  }
  // The width includes the last glyph's advance, so the last pen position lies short of it.
  EXPECT_LT(line.glyphs.back().x, line.width);
  // The baseline sits inside the line, nearer its bottom.
  EXPECT_GT(line.baseline, 10.0f);
  EXPECT_LT(line.baseline, 20.0f);
}

TEST(FontStoreFallbackTest, TrueTypeWithoutItsFaceMeasuresFixed) {
  FontStore fonts(FontMode::kTrueType);
  // Neither text is a font, so both faces are missing: the measure falls back to three cells of 8,
  // and the layout has no face to offer.
  EXPECT_FALSE(fonts.SetFaces("not a font", ""));
  EXPECT_EQ(fonts.Mode(), FontMode::kFixed);
  const int font = fonts.Register("small");
  EXPECT_FLOAT_EQ(fonts.Width("abc", font, 1.0f), 24.0f);
  EXPECT_EQ(fonts.Layout("abc", font, 1.0f).face, nullptr);
}

TEST(FontFaceTest, RefusesBytesThatAreNoFont) {
  // The last sample contains zero bytes, so its length must be given: four bytes and the seven of
  // "garbage" make 11. Without it the string would end at the first zero.
  for (const std::string& bytes : {std::string(), std::string("abc"), std::string(64, '\0'),
                                   std::string("\x00\x01\x00\x00garbage", 11)}) {
    EXPECT_FALSE(FontFace::FromBytes(bytes).has_value());
  }
}

TEST(FontFaceTest, GlyphBitmapsFollowTheScale) {
  std::optional<std::string> bytes = ReadSample(FontStore::kMonoFile);
  ASSERT_TRUE(bytes);
  std::optional<FontFace> face = FontFace::FromBytes(*bytes);
  ASSERT_TRUE(face);
  const float scale = face->ScaleForHeight(16.0f);
  const FontFace::Bitmap small = face->Render('H', scale, 0.0f);
  const FontFace::Bitmap big = face->Render('H', 2 * scale, 0.0f);
  EXPECT_GT(small.width, 0);
  EXPECT_LT(small.top, 0);  // above the baseline
  // Bitmap sizes are whole pixels, so doubling the small one also doubles its rounding; two pixels
  // of slack allow for that.
  EXPECT_NEAR(big.height, 2 * small.height, 2);
  // A blank has an advance but no ink, so its bitmap is empty.
  EXPECT_EQ(face->Render(' ', scale, 0.0f).width, 0);
}

}  // namespace
}  // namespace host
