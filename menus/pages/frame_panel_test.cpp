// A frame over a control hides it from the mouse only where it paints its
// area; an outline alone lets the control that shows through take the click.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "menus/controls/control_fixture.h"
#include "menus/pages/hit_test.h"

namespace menus {
namespace {

struct Cover {
  const char* name;
  const char* frameWords;  // of the frame "glass", over the whole page
  const char* content;     // of the block it shows
  bool reaches;            // whether a click reaches the button under it
};

constexpr Cover kCovers[] = {
    {"bare", "", "Glass", true},
    {"border_only", "border 0xff00ff00", "Glass", true},
    {"inset_and_border", "inset 20 border 0xff00ff00", "Glass", true},
    {"backdrop", "", "<backdrop gfx/panel>Glass", false},
    {"backdrop_and_border", "border 0xff00ff00", "<backdrop gfx/panel>Glass", false},
};

void PrintTo(const Cover& c, std::ostream* out) {
  *out << c.name;
}

class FramePanelTest : public ControlFixture, public testing::WithParamInterface<Cover> {
 protected:
  // The button the glass lies over, placed at the page's top-left corner.
  Control* Button() {
    const Cover& c = GetParam();
    Picture("gfx/panel", 8, 8);
    Menu("glass", c.content);
    Stm* stm = Open(
        "<text \"Inner button\" key mouse1 \"set pressed inner\" width 200 height 40>"
        "<frame glass 640 480 " +
        std::string(c.frameWords) + " show glass>");
    if (stm == nullptr || stm->Controls().empty()) {
      return nullptr;
    }
    DrawFrame();
    return stm->Controls().front().get();
  }
  // The lines the keys queued reach the engine.
  void Settle() {
    DrawFrame();
    Engine().ExecutePending();
  }
};

TEST_P(FramePanelTest, AClickReachesTheButtonUnlessTheFramePaintsOverIt) {
  const Cover& c = GetParam();
  const Control* button = Button();
  ASSERT_NE(button, nullptr);
  const Frame* glass = Module().menu->Top()->FindFrame("glass");
  ASSERT_NE(glass, nullptr);
  ASSERT_NE(glass->Top(), nullptr);
  const auto [sx, sy] = Origin(*button);
  ASSERT_EQ(sy, 0);
  // The middle of the button, and a point of it on the frame's top line.
  for (const auto& [px, py] : {std::pair{sx + 100, sy + 20}, std::pair{sx + 100, 0}}) {
    const Hit hit = HitTest(*Module().menu->Top(), px, py);
    EXPECT_EQ(hit.frame, glass) << px << "," << py;
    EXPECT_EQ(hit.control, c.reaches ? button : nullptr) << px << "," << py;
  }
  Click(*button);
  Settle();
  EXPECT_EQ(Engine().cvars.Text("pressed"), c.reaches ? "inner" : "");
  // The keyboard reaches it either way.
  Engine().cvars.Set("pressed", "");
  ASSERT_TRUE(TabTo(*button));
  Press(13);
  Settle();
  EXPECT_EQ(Engine().cvars.Text("pressed"), "inner");
}

INSTANTIATE_TEST_SUITE_P(Covers, FramePanelTest, testing::ValuesIn(kCovers),
                         [](const testing::TestParamInfo<Cover>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace menus
