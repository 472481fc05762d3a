// Whole frames compared with committed pictures. Set UPDATE_REFERENCE_PICTURES=1
// to write the pictures again after a deliberate change, then look at them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "host/raster/png_file.h"
#include "host/raster/rasteriser.h"
#include "host/raster/sample_files.h"

namespace host {
namespace {

// An options page as the module draws one: art, a framed panel, centred
// labels, buttons with one lit, a slider, a clipped list and a tip.
DisplayList OptionsPage(PictureStore& pictures, FontStore& fonts) {
  // The test below walks the shader numbers from 1 and requires a loadable picture for each name
  // registered here.
  const int background = pictures.Register("gfx/menus/background");
  const int panel = pictures.Register("gfx/menus/panel");
  const int button = pictures.Register("gfx/menus/button");
  const int lit = pictures.Register("gfx/menus/button_hi");
  const int bar = pictures.Register("gfx/menus/slider_bar");
  const int knob = pictures.Register("gfx/menus/slider_knob");
  const int cursor = pictures.Register("gfx/menus/cursor");
  const int blank = pictures.Register("gfx/menus/hud/blank");
  const int small = fonts.Register("small");
  const int medium = fonts.Register("medium");
  const engine::Colour text = 0xffe0e8f0u;
  const engine::Colour amber = 0xff40c0ffu;

  DisplayList list;
  // Centres a label by measuring it at the same font and scale it is drawn with: a label 100 wide
  // around 320 starts at 270.
  const auto centred = [&](float cx, float y, const char* label, engine::Colour colour, int font) {
    list.DrawString(cx - fonts.Width(label, font, 1.0f) / 2, y, label, colour, font, 1.0f, 1024);
  };
  list.DrawPic(0, 0, 640, 480, background);
  list.DrawPic(160, 60, 320, 360, panel);
  centred(320, 80, "VIDEO OPTIONS", amber, medium);
  list.DrawLine(184, 108, 455, 108, 1, 0xff997f5du);

  const char* rows[] = {"Resolution", "Brightness", "Texture Detail"};
  // The rows start at 124, 160 and 196; the values and the slider to their right are placed by
  // hand to match.
  for (int i = 0; i < 3; ++i) {
    const auto y = static_cast<float>(124 + 36 * i);
    list.DrawString(190, y, rows[i], text, small, 1.0f, 1024);
  }
  list.DrawString(330, 124, "800 x 600", text, small, 1.0f, 1024);
  list.DrawPic(330, 164, 120, 8, bar);
  list.DrawPic(400, 156, 12, 20, knob);
  list.DrawString(330, 196, "High", text, small, 1.0f, 1024);

  // A list box cut by its frame.
  list.DrawBox(188, 232, 264, 66, 0xc0100a05u);
  // The clip covers y 234 up to 296, one frame pixel inside the box on the top side. The four rows
  // start at 236, 254, 272 and 290, so the last is cut after 6 of its 18 pixels.
  list.SetClipRect(190, 234, 260, 62, true);
  const char* modes[] = {"640 x 480", "800 x 600", "1024 x 768", "1280 x 1024"};
  for (int i = 0; i < 4; ++i) {
    const auto y = static_cast<float>(236 + 18 * i);
    if (i == 1) {
      list.DrawShaderRect(190, y, 260, 18, 0x80805020u, blank);
    }
    list.DrawString(196, y + 1, modes[i], i == 1 ? amber : text, small, 1.0f, 1024);
  }
  // Clipping has to be switched off here, or the buttons and the tip below would be cut away.
  list.SetClipRect(-1, -1, -1, -1, false);

  list.DrawPic(200, 316, 240, 40, lit);
  centred(320, 328, "APPLY", 0xff60d0ffu, medium);
  list.DrawPic(200, 364, 240, 40, button);
  centred(320, 376, "BACK", text, medium);

  const float tipColour[4] = {1.0f, 1.0f, 1.0f, 0.85f};
  const char* tip = "Saves and restarts";
  // The box is the text's width plus 12, and the text starts 6 pixels in, which leaves 6 on either
  // side. Shader 0 means no picture, so the tint is drawn flat.
  list.DrawShaderRect(372, 300, fonts.Width(tip, small, 1.0f) + 12, 22, 0xd0201810u, 0);
  list.DrawString(378, 303, tip, 0xffffffffu, small, 1.0f, 1024);
  // The current colour multiplies pictures, so it makes the cursor 85% opaque. The text and the
  // rectangle above carry their own colours.
  list.SetColor(tipColour);
  list.DrawPic(366, 322, 32, 32, cursor);
  list.SetColor(nullptr);
  return list;
}

struct Difference {
  int pixels = 0;   // pixels differing by more than the tolerance
  int largest = 0;  // largest channel difference
};

// Both images must have the same size, because b is read at indexes taken from a; the test asserts
// this before calling. A pixel counts once however many of its channels differ: with tolerance 8,
// channel differences of 3, 9 and 20 add one to pixels and can raise largest to 20.
Difference Compare(const Image& a, const Image& b, int tolerance) {
  Difference d;
  for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
    int worst = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      worst = std::max(worst, std::abs(int{a.rgba[i + k]} - int{b.rgba[i + k]}));
    }
    d.largest = std::max(d.largest, worst);
    d.pixels += worst > tolerance ? 1 : 0;
  }
  return d;
}

// One picture to compare with, and how far a frame may stray from it.
struct Reference {
  const char* file;
  FontMode mode;
  int tolerance;  // per channel
  int allowed;    // pixels beyond it
};

// GoogleTest finds this overload by its name and uses it to show the parameter in test output.
void PrintTo(const Reference& ref, std::ostream* out) {
  *out << ref.file;
}

class PictureTest : public ::testing::TestWithParam<Reference> {};

TEST_P(PictureTest, FrameLooksAsCommitted) {
  const Reference& ref = GetParam();
  PictureStore pictures(ReadSample);
  FontStore fonts(ref.mode);
  ASSERT_TRUE(fonts.LoadFaces(ReadSample));
  const DisplayList list = OptionsPage(pictures, fonts);
  // A missing picture would still render, as a checkerboard or flat colour, and could be written
  // into the reference. Requiring each one first turns that into a clear failure. The walk ends at
  // the first number without a name.
  for (int shader = 1; !pictures.Name(shader).empty(); ++shader) {
    ASSERT_NE(pictures.Find(shader), nullptr) << pictures.Name(shader);
  }
  const Image frame = Render(list, pictures, fonts, 640, 480);
  const std::string path = std::string(REFERENCE_DIR) + "/" + ref.file;
  // An update run ends as skipped, not passed, since nothing was compared. The frame is written
  // before any reference is loaded, so this also works when no picture exists yet.
  if (std::getenv("UPDATE_REFERENCE_PICTURES") != nullptr) {
    ASSERT_TRUE(SavePng(frame, path));
    GTEST_SKIP() << "wrote " << path;
  }
  const std::optional<Image> expected = LoadImageFile(path);
  ASSERT_TRUE(expected) << "no reference picture " << path;
  ASSERT_EQ(expected->width, frame.width);
  ASSERT_EQ(expected->height, frame.height);
  const Difference d = Compare(frame, *expected, ref.tolerance);
  EXPECT_LE(d.pixels, ref.allowed) << "largest difference " << d.largest;
}

// Fixed text must match exactly. TrueType allows 40 pixels to differ by more than 8 in some
// channel; smaller differences are not counted.
INSTANTIATE_TEST_SUITE_P(Frames, PictureTest,
                         ::testing::Values(Reference{"options_fixed.png", FontMode::kFixed, 0, 0},
                                           Reference{"options_truetype.png", FontMode::kTrueType, 8,
                                                     40}),
                         [](const ::testing::TestParamInfo<Reference>& param) {
                           // Becomes the last part of the test's name, so it must be unique per
                           // entry and contain only letters, digits or underscores.
                           return param.param.mode == FontMode::kFixed ? "Fixed" : "TrueType";
                         });

}  // namespace
}  // namespace host
