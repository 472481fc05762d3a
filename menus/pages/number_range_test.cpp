// Numbers at the edges of what a script can write, in every numeric word: the
// page is built, drawn and driven at two screen sizes, and nothing it hands
// the engine is out of range (the sanitizer build also stops at any undefined
// arithmetic on the way).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/display_list.h"
#include "menus/core/script_number.h"
#include "menus/pages/defines.h"
#include "menus/system/test_engine.h"

namespace menus {
namespace {

// The list mixes several kinds of edge. 2147483648 is one past the largest signed 32-bit integer,
// 4294967296 is 2 to the 32nd and would wrap to 0 in 32 bits, and the last entry does not fit 64
// bits either. The others are not finite, carry a sign on zero, or are too small for a normal
// float.
const std::vector<std::string> kExtremes = {
    "2147483648", "-2147483648", "2147483647", "4294967296", "1e23",  "-1e23",
    "nan",        "inf",         "-inf",       "-0",         "1e-45", "99999999999999999999"};

// Every word that takes a number; '#' stands for it.
const std::vector<std::string> kMenuBlocks = {
    "<frame f # 10 right>",
    "<frame f 10 # bottom>",
    "<frame f # # center>",
    "<frame f 100 100 inset #>",
    "<frame f 100 100><frame g # # in f right bottom>",
    "<stm resize # #>",
    "<stm resize # 100>",
    "<light # # # # x>",
    "<timeout #>",
    "<frametimeout #>",
    "<autoscroll #>Text",
    "<tab # #>a\tb",
    "<font speed # typematic>Typed",
    "<text t width # height #>",
    "<text t scale #>",
    "<text t scalex # scaley #>",
    "<text t xoff # yoff #>",
    "<text t boltx # bolty #>",
    "<text t cvar v inc # mod # key mouse1 \"echo x\">",
    "<text t iflt v #><text u grayifgt v #>",
    "<text t border # 0 red>",
    "<meter cvar v change #>",
    "<selection rifle cvar s><image gfx/x change #><image gfx/y change #>",
    "<slider cvar v cvarmax # step #>",
    "<slider cvar v vertical cvarmax 10 step # width # height 20>",
    "<ticker t speed #>",
    "<input cvar v maxchars #>",
    "<vazov m rotation # pitch # roll # gscale # animate # time #>",
    "<loadbox cvar v spacing #>",
    "<hr line # height #>",
    "<text t width 200><text u width #><text w width #>",
};

// The positions and sizes of one draw call.
std::vector<double> Numbers(const host::DrawCall& call) {
  // std::visit needs an overload for every kind of draw call, so a kind added to the variant does
  // not compile until its numbers are listed here.
  struct Visit {
    std::vector<double> operator()(const host::TextCall& c) const { return {c.x, c.y, c.scale}; }
    std::vector<double> operator()(const host::PicCall& c) const { return {c.x, c.y, c.w, c.h}; }
    std::vector<double> operator()(const host::ShaderRectCall& c) const {
      return {c.x, c.y, c.w, c.h};
    }
    std::vector<double> operator()(const host::BoxCall& c) const {
      // A braced list refuses an implicit conversion from a non-constant integer to double, hence
      // the casts.
      return {double(c.x), double(c.y), double(c.w), double(c.h)};
    }
    std::vector<double> operator()(const host::LineCall& c) const {
      return {double(c.x1), double(c.y1), double(c.x2), double(c.y2), double(c.width)};
    }
    std::vector<double> operator()(const host::ClipCall& c) const {
      return {double(c.clip.x), double(c.clip.y), double(c.clip.w), double(c.clip.h)};
    }
    std::vector<double> operator()(const host::ColourCall& c) const {
      return {c.colour[0], c.colour[1], c.colour[2], c.colour[3]};
    }
  };
  return std::visit(Visit{}, call);
}

class NumberRangeTest : public ModuleFixture, public ::testing::WithParamInterface<std::string> {
 protected:
  // Puts the number in place of every '#': "<stm resize # #>" with "inf" becomes "<stm resize inf
  // inf>". The search goes on after the inserted text, so that text is not scanned again.
  static std::string With(const std::string& pattern, const std::string& number) {
    std::string text = pattern;
    for (std::size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at)) {
      text.replace(at, 1, number);
      at += number.size();
    }
    return text;
  }
  // Every position and size of the frame's draw calls is a plain number well
  // inside the 32-bit range.
  static void ExpectInRange(const host::DisplayList& list, const std::string& what) {
    // A failed ASSERT leaves only this function, so the calling test goes on with its next step.
    for (const host::DrawCall& call : list.Calls()) {
      for (const double v : Numbers(call)) {
        ASSERT_TRUE(std::isfinite(v)) << what;
        // The limit is less than half of 2147483648, which leaves room to add two such values
        // without leaving the 32-bit range.
        ASSERT_LT(std::fabs(v), 1e9) << what;
      }
    }
  }
  // Sends each key twice, the second argument first 0 and then 1, then moves the mouse and lets
  // three seconds pass. It runs after a draw, so what it changes shows in the next frame.
  void Drive() {
    for (const int key : {9, 13, 172, 173, 170, 171, 141}) {
      exports_->KeyEvent(key, 0, 0);
      exports_->KeyEvent(key, 1, 0);
    }
    exports_->MouseMove(-5, 7);
    Engine().milliseconds += 3000;
  }
};

TEST_P(NumberRangeTest, EveryNumericWordStaysInRange) {
  // The constant "big" holds the same number, so each pattern below is tried with the number
  // written out and again through the constant's name.
  Write("menus/defines.rmf", "<stm><const big " + GetParam() + "></stm>");
  for (const auto& [w, h] : {std::pair{640, 480}, std::pair{1920, 1080}}) {
    // The size has to be set before a page opens, because a page works out its screen space once,
    // in its constructor.
    Engine().screenWidth = w;
    Engine().screenHeight = h;
    for (const std::string& pattern : kMenuBlocks) {
      for (const std::string& number : {GetParam(), std::string("big")}) {
        const std::string block = With(pattern, number);
        SCOPED_TRACE(block + " at " + std::to_string(w));
        Open(block);
        // The first frame checks the page as it was built, the second the page after keys, mouse
        // and elapsed time have acted on it.
        for (int frame = 0; frame < 2; ++frame) {
          ExpectInRange(DrawFrame(), block);
          Drive();
        }
        exports_->CloseMenus(1);
      }
    }
    Hud("main", With("<hud resize # #><frame f # # right>x", GetParam()));
    Engine().RunLine("hud main");
    // The fade is given the extreme number twice, once for the HUD as named and once with its
    // frame f added.
    Engine().RunLine("hudxfade main " + GetParam());
    Engine().RunLine("hudxfade main " + GetParam() + " f");
    for (int frame = 0; frame < 2; ++frame) {
      ExpectInRange(DrawFrame(), "hud");
      Engine().milliseconds += 500;
    }
    // The HUD must not live on into the next screen size, since it would keep the factors of the
    // old one.
    exports_->PopAllHuds();
  }
}

INSTANTIATE_TEST_SUITE_P(Extremes, NumberRangeTest, ::testing::ValuesIn(kExtremes),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                           // Test names may hold only letters, digits and underscores, and must
                           // differ. "-inf" at index 8 becomes "n8__inf"; the index keeps two
                           // numbers apart even if their cleaned text is equal. The cast is there
                           // because isalnum is undefined for negative char values.
                           std::string name;
                           for (const char c : param.param) {
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           }
                           return "n" + std::to_string(param.index) + "_" + name;
                         });

// A frame header near the 32-bit edges ("640 - -2147483648" once): the size
// is brought into range first, so the frame is empty and sits at the edge.
TEST_F(NumberRangeTest, HugeFrameSizesGiveEmptyFramesAtTheEdge) {
  // This test has no parameter, so it must not call GetParam. The expected edges below rest on a
  // screen of 640 by 480.
  Open("<frame f -2147483648 10 right><frame g 2147483648 -2147483648 bottom>");
  ASSERT_NE(Module().menu, nullptr);
  const Page& page = *Module().menu->Top();
  // FindFrame is not const but only looks the name up, so the cast lets nothing be modified.
  const Frame* f = const_cast<Page&>(page).FindFrame("f");
  const Frame* g = const_cast<Page&>(page).FindFrame("g");
  ASSERT_NE(f, nullptr);
  ASSERT_NE(g, nullptr);
  // The negative width becomes 0 before the frame is placed, so right alignment gives 640 - 0 =
  // 640. In the same way g's height becomes 0 and its y 480, while its oversized width stops at
  // 65535.
  EXPECT_EQ(f->width, 0);
  EXPECT_EQ(f->x, 640);
  EXPECT_EQ(g->height, 0);
  EXPECT_EQ(g->y, 480);
  EXPECT_EQ(g->width, 65535);
}

// The one conversion every script number goes through.
TEST(ScriptNumberTest, ClampTable) {
  // The two conversions read the same text differently. For "1e23" the float is clamped to 1e6,
  // but the integer takes only the leading digits and gives 1. "inf" has no leading digits, so its
  // integer is 0.
  struct Case {
    const char* text;
    float value;
    int integer;
  };
  const Case cases[] = {
      {"2147483648", 1e6f, 1000000},
      {"-2147483648", -1e6f, -1000000},
      {"1e23", 1e6f, 1},
      {"-1e23", -1e6f, -1},
      {"nan", 0.0f, 0},
      {"inf", 1e6f, 0},
      {"-inf", -1e6f, 0},
      {"-0", 0.0f, 0},
      {"12.5", 12.5f, 12},
      {"-7", -7.0f, -7},
      {"abc", 0.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FloatLiteral(c.text), c.value);
    // -0.0f compares equal to 0.0f, so the check above would accept a negative zero; only the sign
    // bit shows it.
    EXPECT_FALSE(std::signbit(FloatLiteral(c.text)) && FloatLiteral(c.text) == 0.0f);
    EXPECT_EQ(IntegerLiteral(c.text), c.integer);
  }
  // These inputs are too big for a float and for a 32-bit integer, so the clamp has to come before
  // any narrowing.
  EXPECT_EQ(ClampScriptNumber(1e300), 1e6f);
  EXPECT_EQ(ClampScriptInteger(-(1LL << 62)), -1000000);
}

}  // namespace
}  // namespace menus
