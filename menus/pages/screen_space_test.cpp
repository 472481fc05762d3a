// The page's screen space on screens of every shape, with "ui_keepaspect" on
// and off, as the draw calls show it.
#include "menus/pages/screen_space.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/system/test_engine.h"

namespace menus {
namespace {

struct Rect {
  float x, y, w, h;
  bool operator==(const Rect&) const = default;
};

void PrintTo(const Rect& r, std::ostream* out) {
  *out << r.x << "," << r.y << " " << r.w << "x" << r.h;
}

struct ShapeCase {
  const char* name;
  int width;
  int height;
  bool keep;
  Rect page;   // the menu's backdrop: its virtual screen
  Rect panel;  // a 200 by 100 frame in the middle of it
  Rect right;  // a HUD frame of 100 by 50 placed against the right and bottom edges
  Rect left;   // one against the left and top edges
  Rect bar;    // one as wide as the virtual screen, along the bottom
};

void PrintTo(const ShapeCase& c, std::ostream* out) {
  *out << c.name;
}

class ScreenSpaceTest : public ModuleFixture, public ::testing::WithParamInterface<ShapeCase> {
 protected:
  ScreenSpaceTest() {
    Engine().screenWidth = GetParam().width;
    Engine().screenHeight = GetParam().height;
    Engine().RunLine(GetParam().keep ? "set ui_keepaspect 1" : "set ui_keepaspect 0");
    Menu("wide", "<backdrop gfx/back><frame panel 200 100 center show inner>");
    Menu("inner", "<backdrop gfx/inner>");
    Hud("corners",
        "<frame l 100 50 show l><frame r 100 50 right bottom show r>"
        "<frame bar 640 40 bottom show b>");
    Hud("b", "<backdrop gfx/b>");
    Hud("l", "<backdrop gfx/l>");
    Hud("r", "<backdrop gfx/r>");
  }
  Rect Pic(const host::DisplayList& list, const std::string& name) const {
    const int shader = engine_->shaders.Find(name);
    for (const host::PicCall& pic : list.Of<host::PicCall>()) {
      if (shader != 0 && pic.shader == shader) {
        return {pic.x, pic.y, pic.w, pic.h};
      }
    }
    return {-1, -1, -1, -1};
  }
};

TEST_P(ScreenSpaceTest, PagesFillOrKeepTheirShape) {
  const ShapeCase& c = GetParam();
  exports_->OpenMenu("wide", nullptr, 0);
  Engine().RunLine("hud corners");
  const host::DisplayList& list = DrawFrame();
  EXPECT_EQ(Pic(list, "gfx/back"), c.page);
  EXPECT_EQ(Pic(list, "gfx/inner"), c.panel);
  EXPECT_EQ(Pic(list, "gfx/r"), c.right);
  EXPECT_EQ(Pic(list, "gfx/l"), c.left);
  EXPECT_EQ(Pic(list, "gfx/b"), c.bar);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ScreenSpaceTest,
    ::testing::Values(
        // Off, the page stretches: the default.
        ShapeCase{"wide_stretched",
                  1920,
                  1080,
                  false,
                  {0, 0, 1920, 1080},
                  {660, 427, 600, 225},
                  {1620, 967, 300, 113},
                  {0, 0, 300, 113},
                  {0, 990, 1920, 90}},
        // On, one factor of 2.25 and the 1440 pixels of the page in the middle.
        ShapeCase{"wide_kept",
                  1920,
                  1080,
                  true,
                  {240, 0, 1440, 1080},
                  {735, 427, 450, 225},
                  {1695, 967, 225, 113},
                  {0, 0, 225, 113},
                  {0, 990, 1920, 90}},
        // 21:9: a factor of 2.25, wider sides.
        ShapeCase{"ultrawide_kept",
                  2560,
                  1080,
                  true,
                  {560, 0, 1440, 1080},
                  {1055, 427, 450, 225},
                  {2335, 967, 225, 113},
                  {0, 0, 225, 113},
                  {0, 990, 2560, 90}},
        // 5:4 is taller than 4:3: bands above and below.
        ShapeCase{"tall_kept",
                  1280,
                  1024,
                  true,
                  {0, 32, 1280, 960},
                  {440, 412, 400, 200},
                  {1080, 924, 200, 100},
                  {0, 0, 200, 100},
                  {0, 944, 1280, 80}},
        // 4:3 screens look the same either way.
        ShapeCase{"four_three_kept",
                  640,
                  480,
                  true,
                  {0, 0, 640, 480},
                  {220, 190, 200, 100},
                  {540, 430, 100, 50},
                  {0, 0, 100, 50},
                  {0, 440, 640, 40}}),
    [](const ::testing::TestParamInfo<ShapeCase>& param) { return std::string(param.param.name); });

// The factors and the origin of the two kinds of space.
TEST(ScreenSpace, IsMadeForTheScreenAndTheCvar) {
  const ScreenSpace stretched = ScreenSpace::For(1920, 1080, false);
  EXPECT_FLOAT_EQ(stretched.scaleX, 3.0f);
  EXPECT_FLOAT_EQ(stretched.scaleY, 2.25f);
  EXPECT_EQ(stretched.originX, 0);
  const ScreenSpace kept = ScreenSpace::For(1920, 1080, true);
  EXPECT_FLOAT_EQ(kept.scaleX, 2.25f);
  EXPECT_FLOAT_EQ(kept.scaleY, 2.25f);
  EXPECT_EQ(kept.originX, 240);
  EXPECT_EQ(kept.VirtualPixelsX(), 1440);
}

}  // namespace
}  // namespace menus
