// Every keyword in any letter case: the words of block headers, of frame
// statements, "defaults", the font keywords, the defines statements and the
// "timed" of auto-scroll, seen through what the page draws and does.
#include <gtest/gtest.h>

#include <string>

#include "menus/system/test_engine.h"

namespace menus {
namespace {

class LetterCaseTest : public ModuleFixture, public ::testing::WithParamInterface<bool> {
 protected:
  // The script in capitals for one run, in small letters for the other.
  std::string Case(std::string text) const {
    if (GetParam()) {
      for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      }
    }
    return text;
  }
  MenuPage* Page() const { return Module().menu ? Module().menu->Top() : nullptr; }
  engine::Colour ColourOf(const host::DisplayList& list, const std::string& text) const {
    for (const host::TextCall& call : list.Of<host::TextCall>()) {
      if (call.text == text) {
        return call.colour;
      }
    }
    return 0;
  }
};

TEST_P(LetterCaseTest, KeywordsOfEveryKindMatchInAnyCase) {
  // Names (of tints, fonts, frames, blocks and cvars) stay as written, and
  // so do the tags that frame a block.
  Write("menus/defines.rmf", "<stm>" + Case("<tint ") + "red 0xff0000ff" + Case("><font ") +
                                 "small" + Case("><const ") + "half 0.5></stm>");
  Menu("inner", Case("<font type ") + "small" + Case(" tint ") + "red>Inside");
  Menu("page", Case("<stm nopush><frame ") + "panel 200 100" + Case(" center show ") + "inner>" +
                   Case("<defaults tiptint ") + "red>" + Case("<autoscroll ") + "1" +
                   Case(" timed ") + "ui_done>Words");
  exports_->OpenMenu("page", nullptr, 0);
  MenuPage* page = Page();
  ASSERT_NE(page, nullptr) << Developer();
  EXPECT_TRUE(page->IsNoPush());
  EXPECT_EQ(page->TipTextColour(), 0xff0000ffu);
  EXPECT_TRUE(page->DefaultFrame().Top()->autoScrollTimed);
  const Frame* panel = page->FindFrame("panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->x, 220);  // centred
  const host::DisplayList& list = DrawFrame();
  // The tint of the defines, through the font keywords.
  EXPECT_EQ(ColourOf(list, "Inside"), 0xff0000ffu);
  EXPECT_EQ(Developer().find("^1"), std::string::npos) << Developer();
}

TEST_P(LetterCaseTest, HudHeaderWordsMatchInAnyCase) {
  Hud("under", "Under");
  Hud("over", Case("<hud translucent topmost>") + "Over");
  Engine().RunLine("hud under");
  Engine().RunLine("hud over");
  ASSERT_EQ(Module().hud->Pages().size(), 2u);
  EXPECT_TRUE(Module().hud->Pages().back()->IsTopmost());
  EXPECT_EQ(Developer().find("^1"), std::string::npos) << Developer();
}

INSTANTIATE_TEST_SUITE_P(Cases, LetterCaseTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                           return std::string(param.param ? "capitals" : "small_letters");
                         });

}  // namespace
}  // namespace menus
