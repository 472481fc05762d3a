/*
 * Tests the image, selection and model controls by opening small menu pages and reading back what
 * came out: the draw list, the engine's event log, the cvars and the console text. The fixtures
 * set up pictures and model files in their constructors, so these exist before a test opens its
 * page. Drawing a frame also brings the controls up to date, which is why the timed tests move the
 * clock with At and then draw before they look at a model. Several pages end in "<set after 1>",
 * which shows that reading went on past a block that was refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "menus/controls/control_fixture.h"
#include "menus/controls/image_control.h"
#include "menus/controls/model_control.h"
#include "menus/controls/selection_control.h"
#include "menus/pages/selection_type.h"

namespace menus {
namespace {

class ImageTest : public ControlFixture {
 protected:
  // The sizes matter to the numbers below: gfx/panel is twice as wide as it is high, and the other
  // two are smaller, so a picture drawn at its own size can be told from one stretched into the
  // panel's box.
  ImageTest() {
    Picture("gfx/panel", 32, 16);
    Picture("gfx/on", 8, 8);
    Picture("gfx/under", 8, 8);
  }
};

TEST_F(ImageTest, TakesThePictureSizeAndDrawsItInItsTint) {
  ImageControl* image = FirstAs<ImageControl>("<image gfx/panel tint 0x80ff0000>");
  ASSERT_NE(image, nullptr) << Developer();
  // No width or height is given, so the control's box must come from the picture.
  EXPECT_EQ(HitSize(*image), std::make_pair(32, 16));
  const auto [sx, sy] = Origin(*image);
  const auto pics = PicsOf(DrawFrame(), "gfx/panel");
  ASSERT_EQ(pics.size(), 1u);
  EXPECT_FLOAT_EQ(pics[0].x, static_cast<float>(sx));
  EXPECT_FLOAT_EQ(pics[0].y, static_cast<float>(sy));
  EXPECT_FLOAT_EQ(pics[0].w, 32.0f);
  EXPECT_FLOAT_EQ(pics[0].h, 16.0f);
  // Blue at half alpha (the bytes run red first).
  EXPECT_FLOAT_EQ(pics[0].colour[0], 0.0f);
  EXPECT_FLOAT_EQ(pics[0].colour[2], 1.0f);
  // The alpha byte 0x80 is 128 of 255, about 0.502, hence the tolerance.
  EXPECT_NEAR(pics[0].colour[3], 0.5f, 0.01f);
  // The colour is put back for what is drawn next.
  EXPECT_EQ(DrawFrame().Current().colour, host::kWhite);
}

TEST_F(ImageTest, ScaleSizesThePicture) {
  const Control* image = First("<image gfx/panel scale 2>");
  ASSERT_NE(image, nullptr);
  // Both sides double, 32 by 16 to 64 by 32, and the area that takes the mouse grows with the
  // picture.
  EXPECT_EQ(HitSize(*image), std::make_pair(64, 32));
}

// One row of the shape table: extra keywords and the rectangle they should give. A negative w or h
// stands for a mirrored picture, whose x or y is then the far edge.
struct ShapeCase {
  const char* name;
  const char* words;
  float x, y, w, h;  // from the control's corner
};

// GoogleTest finds this overload by the argument's type and uses it to print the case by name when
// a test fails.
void PrintTo(const ShapeCase& c, std::ostream* out) {
  *out << c.name;
}

// Takes the pictures from ImageTest and the row from WithParamInterface, as the fixture base
// already has the Test class in it.
class ImageShapeTest : public ImageTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ImageShapeTest, FillsOrFitsItsBox) {
  const ShapeCase& c = GetParam();
  // A picture of 32 by 16 in a box of 64 by 64.
  const Control* image = First(std::string("<image gfx/panel width 64 height 64 ") + c.words + ">");
  ASSERT_NE(image, nullptr);
  const auto [sx, sy] = Origin(*image);
  const auto pics = PicsOf(DrawFrame(), "gfx/panel");
  ASSERT_EQ(pics.size(), 1u);
  // The table holds offsets, so the expected place does not depend on where the page puts the
  // control.
  EXPECT_FLOAT_EQ(pics[0].x, static_cast<float>(sx) + c.x);
  EXPECT_FLOAT_EQ(pics[0].y, static_cast<float>(sy) + c.y);
  EXPECT_FLOAT_EQ(pics[0].w, c.w);
  EXPECT_FLOAT_EQ(pics[0].h, c.h);
}

// Keeping the shape, 32 by 16 grows by 2 to 64 by 32, and the 32 pixels left over are split into
// 16 above and 16 below. Flipped both ways it starts from the opposite corner: x is 64, y is 16 +
// 32 = 48, and both sizes are negative.
const ShapeCase kShapeCases[] = {
    {"stretched", "", 0, 0, 64, 64},
    {"proportional", "proportional", 0, 16, 64, 32},
    {"hflip", "hflip", 64, 0, -64, 64},
    {"vflip", "vflip", 0, 64, 64, -64},
    {"proportional_both_flips", "proportional hflip vflip", 64, 48, -64, -32},
};

// The lambda turns the row's name into part of the test's name, so names in the table must be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, ImageShapeTest, ::testing::ValuesIn(kShapeCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ImageTest, BorderIsKeptFreeAroundThePicture) {
  const Control* image = First("<image gfx/panel border 2 0 0xffffffff>");
  ASSERT_NE(image, nullptr);
  // The border of 2 lies outside the picture on both sides: 32 + 2 + 2 = 36.
  EXPECT_EQ(HitSize(*image).first, 36);
  const auto [sx, sy] = Origin(*image);
  const auto pics = PicsOf(DrawFrame(), "gfx/panel");
  ASSERT_EQ(pics.size(), 1u);
  EXPECT_EQ(pics[0].x, static_cast<float>(sx + 2));
  // The picture moves in by the border but keeps its full width of 32.
  EXPECT_EQ(pics[0].w, 32.0f);
}

TEST_F(ImageTest, MissingPictureIsReportedAndMakesNoControl) {
  // The refused image stands first, so the one control left proves that the next block was still
  // read.
  Stm* stm = Open("<image gfx/nothing width 10><image gfx/panel><set after 1>");
  ASSERT_NE(stm, nullptr);
  EXPECT_NE(Developer().find("Unable to find \"gfx/nothing\""), std::string::npos) << Developer();
  ASSERT_EQ(stm->Controls().size(), 1u);
  // A cast to a reference throws when the control is of another type, which fails the test instead
  // of reading the wrong object.
  EXPECT_EQ(dynamic_cast<ImageControl&>(*stm->Controls()[0]).Shader(),
            Engine().shaders.Find("gfx/panel"));
  EXPECT_EQ(Engine().cvars.Text("after"), "1");
}

TEST_F(ImageTest, MissingNameDrawsNothing) {
  Stm* stm = Open("<image><set after 1>");
  ASSERT_NE(stm, nullptr);
  // The page is read to its end although the image before it has no name.
  EXPECT_EQ(Engine().cvars.Text("after"), "1");
  const auto pics = DrawFrame().Of<host::PicCall>();
  // Only the cursor.
  EXPECT_EQ(pics.size(), 1u);
}

// The cvar is unset at first, which counts as off. Setting it to 1 must swap the pictures, not
// draw one over the other, so both are looked for each time.
TEST_F(ImageTest, SetImageShowsWhileTheCvarIsOn) {
  ASSERT_NE(First("<image gfx/panel cvar ui_box setimage gfx/on>"), nullptr);
  EXPECT_EQ(PicsOf(DrawFrame(), "gfx/panel").size(), 1u);
  EXPECT_TRUE(PicsOf(DrawFrame(), "gfx/on").empty());
  Engine().RunLine("set ui_box 1");
  // One frame serves both checks, so they speak of the same moment.
  const auto& list = DrawFrame();
  EXPECT_TRUE(PicsOf(list, "gfx/panel").empty());
  const auto on = PicsOf(list, "gfx/on");
  ASSERT_EQ(on.size(), 1u);
  EXPECT_FLOAT_EQ(on[0].w, 32.0f);  // in the box of the first picture
}

TEST_F(ImageTest, BaseImageIsDrawnUnderThePicture) {
  ASSERT_NE(First("<image gfx/panel baseimage gfx/under>"), nullptr);
  const auto pics = DrawFrame().Of<host::PicCall>();
  // At least two and not exactly two, because the cursor is a picture in the list as well.
  ASSERT_GE(pics.size(), 2u);
  // The list keeps the order of drawing, so the entry at 0 lies under the entry at 1.
  EXPECT_EQ(pics[0].shader, Engine().shaders.Find("gfx/under"));
  EXPECT_EQ(pics[1].shader, Engine().shaders.Find("gfx/panel"));
}

TEST_F(ImageTest, SavingShowsTheShotOfTheSavedGameTheCvarNames) {
  // The cvar will hold just "slot2"; the control has to find the picture under "save/". Its size
  // of 64 by 48 differs from the panel's, so the width checked at the end shows that the shot is
  // fitted into the panel's box.
  Picture("save/slot2", 64, 48);
  ASSERT_NE(First("<image gfx/panel cvar ui_save saving>"), nullptr);
  EXPECT_EQ(PicsOf(DrawFrame(), "gfx/panel").size(), 1u);  // nothing named yet
  Engine().RunLine("set ui_save slot2");
  const auto shots = PicsOf(DrawFrame(), "save/slot2");
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_FLOAT_EQ(shots[0].w, 32.0f);
}

TEST_F(ImageTest, GreyedPictureIsDrawnDim) {
  Engine().RunLine("set ui_g 1");
  // The control is greyed while ui_g equals 1, which was set before the page opened.
  ASSERT_NE(First("<image gfx/panel grayifeq ui_g 1>"), nullptr);
  const auto pics = PicsOf(DrawFrame(), "gfx/panel");
  ASSERT_EQ(pics.size(), 1u);
  // Half in all four channels, alpha included.
  EXPECT_EQ(host::Pack(pics[0].colour), 0x80808080u);
}

// The key command makes the image a button. The same picture is drawn twice, before and after the
// mouse moves onto it, and must go from tint to atint.
TEST_F(ImageTest, ButtonPictureTakesTheHighlightTintWhileHovered) {
  Stm* stm = Open(
      "<blank width 10 height 10 key any \"x\">"
      "<image gfx/panel tint 0xff0000ff atint 0xff00ff00 key any \"y\">");
  ASSERT_NE(stm, nullptr);
  ASSERT_EQ(stm->Controls().size(), 2u);
  EXPECT_EQ(host::Pack(PicsOf(DrawFrame(), "gfx/panel").at(0).colour), 0xff0000ffu);
  Hover(*stm->Controls()[1]);
  EXPECT_EQ(host::Pack(PicsOf(DrawFrame(), "gfx/panel").at(0).colour), 0xff00ff00u);
}

class SelectionTest : public ControlFixture {
 protected:
  // Neither picture is 64 by 64, the box a selection has in these tests, so a picture drawn at its
  // own size would be noticed.
  SelectionTest() {
    Picture("gfx/slot", 8, 8);
    Picture("gfx/gun", 32, 16);
  }
};

TEST_F(SelectionTest, DrawsTheChosenPictureOverItsBack) {
  Engine().RunLine("set ui_rifle gfx/gun");
  SelectionControl* selection =
      FirstAs<SelectionControl>("<selection rifle cvar ui_rifle backimage gfx/slot>");
  // Checked before the pointer is used; ASSERT leaves the test here, where EXPECT would go on and
  // read through null.
  ASSERT_NE(selection, nullptr);
  EXPECT_EQ(selection->Type(), "rifle");
  const auto [sx, sy] = Origin(*selection);
  const auto pics = DrawFrame().Of<host::PicCall>();
  ASSERT_GE(pics.size(), 2u);
  // Both pictures are stretched over the same box, whatever their own sizes, with the back first
  // in the list.
  const host::PicCall back{static_cast<float>(sx), static_cast<float>(sy), 64, 64,
                           Engine().shaders.Find("gfx/slot")};
  const host::PicCall gun{static_cast<float>(sx), static_cast<float>(sy), 64, 64,
                          Engine().shaders.Find("gfx/gun")};
  EXPECT_EQ(pics[0], back);
  EXPECT_EQ(pics[1], gun);
  // Nothing chosen: only the back.
  Engine().RunLine("set ui_rifle \"\"");
  EXPECT_TRUE(PicsOf(DrawFrame(), "gfx/gun").empty());
}

TEST_F(SelectionTest, GreyedSelectionIsDrawnGrey) {
  Engine().RunLine("set ui_rifle gfx/gun; set ui_g 1");
  ASSERT_NE(First("<selection rifle cvar ui_rifle backimage gfx/slot grayifeq ui_g 1>"), nullptr);
  // Differs from a greyed image, where alpha is halved too: here the colours are half and alpha is
  // 0.75.
  const host::ColourF grey{0.5f, 0.5f, 0.5f, 0.75f};
  // Kept as a copy, so both pictures and the colour left at the end are read from a single frame.
  host::DisplayList frame = DrawFrame();
  EXPECT_EQ(PicsOf(frame, "gfx/slot").at(0).colour, grey);
  EXPECT_EQ(PicsOf(frame, "gfx/gun").at(0).colour, grey);
  EXPECT_EQ(frame.Current().colour, host::kWhite);
  // Turning the condition off must bring back plain white without opening the page again.
  Engine().RunLine("set ui_g 0");
  EXPECT_EQ(PicsOf(DrawFrame(), "gfx/gun").at(0).colour, host::kWhite);
}

TEST_F(SelectionTest, ProportionalKeepsTheShapeInTheMiddle) {
  Engine().RunLine("set ui_pistol gfx/gun");
  const Control* selection = First("<selection pistol cvar ui_pistol proportional>");
  ASSERT_NE(selection, nullptr);
  const auto [sx, sy] = Origin(*selection);
  const auto pics = PicsOf(DrawFrame(), "gfx/gun");
  ASSERT_EQ(pics.size(), 1u);
  EXPECT_FLOAT_EQ(pics[0].x, static_cast<float>(sx));
  // The gun is 32 by 16 and doubles to 64 by 32, so 64 - 32 = 32 pixels are left and half of them,
  // 16, go above it.
  EXPECT_FLOAT_EQ(pics[0].y, static_cast<float>(sy + 16));
  EXPECT_FLOAT_EQ(pics[0].w, 64.0f);
  EXPECT_FLOAT_EQ(pics[0].h, 32.0f);
}

TEST_F(SelectionTest, MissingPictureFillsTheBoxWithoutACrash) {
  Engine().RunLine("set ui_ammo gfx/none");
  // The fixture has no gfx/none, so there are no proportions to keep. The control must still draw
  // the name, across the full width of 64.
  ASSERT_NE(First("<selection ammo cvar ui_ammo proportional>"), nullptr);
  const auto pics = PicsOf(DrawFrame(), "gfx/none");
  ASSERT_EQ(pics.size(), 1u);
  EXPECT_FLOAT_EQ(pics[0].w, 64.0f);
}

TEST_F(SelectionTest, OnePerKindOnAPage) {
  Stm* stm = Open(
      "<selection rifle cvar a><selection rifle cvar b><selection grenade cvar c><set after 1>");
  ASSERT_NE(stm, nullptr);
  // The second rifle is dropped and the grenade takes its place at index 1.
  ASSERT_EQ(stm->Controls().size(), 2u);
  EXPECT_EQ(dynamic_cast<SelectionControl&>(*stm->Controls()[1]).Type(), "grenade");
  EXPECT_EQ(Printed(), "Error : Only one selection allowed per type per page\n");
  EXPECT_EQ(Engine().cvars.Text("after"), "1");
  // The kind is free again on the next page.
  Engine().RunLine("killmenu");
  // Without this the message from the first page would still be in the text that Printed returns.
  Engine().console.Clear();
  ASSERT_NE(Open("<selection rifle cvar a>"), nullptr);
  EXPECT_EQ(Printed(), "");
  ASSERT_EQ(Module().menu->Top()->DefaultFrame().Top()->Controls().size(), 1u);
}

TEST_F(SelectionTest, ReloadedPageKeepsItsSelection) {
  ASSERT_NE(Open("<selection rifle cvar a>"), nullptr);
  // Both commands have to leave one selection and print nothing. If the rifle of the page before
  // the reload still counted, the new one would be refused as a second of its type.
  for (const char* line : {"reloadall", "refresh"}) {
    Engine().RunLine(line);
    ASSERT_NE(Module().menu, nullptr) << line;
    // Fetched again after each command, since a pointer taken before it may belong to a page that
    // is gone.
    const Stm* stm = Module().menu->Top()->DefaultFrame().Top();
    ASSERT_NE(stm, nullptr) << line;
    EXPECT_EQ(stm->Controls().size(), 1u) << line;
  }
  EXPECT_EQ(Printed(), "");
}

TEST_F(SelectionTest, EveryKindIsAKeyword) {
  Stm* stm = Open(
      "<selection rifle><selection pistol><selection item><selection ammo>"
      "<selection misc><selection GRENADE>");
  // Six different types share a page, so the rule of one per type does not strike here.
  ASSERT_NE(stm, nullptr);
  ASSERT_EQ(stm->Controls().size(), 6u);
  // The script wrote GRENADE; the type is kept in lower case.
  EXPECT_EQ(dynamic_cast<SelectionControl&>(*stm->Controls()[5]).Type(), "grenade");
  EXPECT_EQ(Printed(), "");
}

// A value of class bits and the type number expected for it.
struct ClassCase {
  std::uint32_t bits;
  int type;
};

// Tests a plain function, so it needs no menu and does without the control fixture.
class SelectionTypeTest : public ::testing::TestWithParam<ClassCase> {};

TEST_P(SelectionTypeTest, FollowsTheBitsOfTheInventoryListings) {
  EXPECT_EQ(SelectionType(GetParam().bits), GetParam().type);
}

// Bits 25, 26, 30, 27, 29 and 28 give the types 0 to 5 in that order. Bit 31 and no bit at all
// give 4, the same as bit 29. With bits 28 and 25 both set, 25 decides and the type is 0.
INSTANTIATE_TEST_SUITE_P(Bits, SelectionTypeTest,
                         ::testing::Values(ClassCase{1u << 25, 0}, ClassCase{1u << 26, 1},
                                           ClassCase{1u << 30, 2}, ClassCase{1u << 27, 3},
                                           ClassCase{1u << 29, 4}, ClassCase{1u << 28, 5},
                                           ClassCase{1u << 31, 4}, ClassCase{0, 4},
                                           ClassCase{1u << 28 | 1u << 25, 0}));

class SelectionItemTest : public SelectionTest {
 protected:
  SelectionItemTest() { Picture("gfx/other", 8, 8); }
  // Two rifles and a grenade as items, a rifle and a grenade selection.
  Stm* Inventory(const std::string& more = "") {
    // An image's "change" carries its class bits: 33554432 is 1 << 25, a rifle, and 268435456 is 1
    // << 28, a grenade. The tests count on this order of controls: 0 and 1 are the rifle and
    // grenade selections, 2 is the rifle gfx/gun, 3 the grenade gfx/slot, 4 the rifle gfx/other.
    return Open(
        "<selection rifle cvar ui_rifle><selection grenade cvar ui_nade><br>"
        "<image gfx/gun change 33554432><image gfx/slot change 268435456>"
        "<image gfx/other change 33554432>" +
        more);
  }
};

TEST_F(SelectionItemTest, AClickOnAnItemHandsItToTheSelectionOfItsKind) {
  Stm* stm = Inventory();
  ASSERT_NE(stm, nullptr);
  ASSERT_EQ(stm->Controls().size(), 5u);
  Click(*stm->Controls()[2]);
  EXPECT_EQ(Engine().cvars.Text("ui_rifle"), "gfx/gun");
  // The other selection must stay empty: the item goes by its class bits and not to whichever
  // selection comes first.
  EXPECT_EQ(Engine().cvars.Text("ui_nade"), "");
  EXPECT_EQ(Played("select"), 1);
  // From here gfx/slot is on the page twice, as the item itself and inside the grenade selection,
  // which is why two pictures are counted at the end.
  Click(*stm->Controls()[3]);
  EXPECT_EQ(Engine().cvars.Text("ui_nade"), "gfx/slot");
  EXPECT_EQ(Engine().cvars.Text("ui_rifle"), "gfx/gun");
  // The selection shows what it was given.
  EXPECT_EQ(PicsOf(DrawFrame(), "gfx/slot").size(), 2u);
}

TEST_F(SelectionItemTest, ASelectionStepsThroughTheItemsOfItsKind) {
  Stm* stm = Inventory();
  ASSERT_NE(stm, nullptr);
  Control& rifle = *stm->Controls()[0];
  // The cvar is empty, so the first click takes the first rifle on the page. The second skips the
  // grenade between the two and takes gfx/other.
  Click(rifle);
  EXPECT_EQ(Engine().cvars.Text("ui_rifle"), "gfx/gun");
  Click(rifle);
  EXPECT_EQ(Engine().cvars.Text("ui_rifle"), "gfx/other");
  Click(rifle);  // round again; the grenade is no rifle
  EXPECT_EQ(Engine().cvars.Text("ui_rifle"), "gfx/gun");
  EXPECT_EQ(Engine().cvars.Text("ui_nade"), "");
}

TEST_F(SelectionItemTest, TheKeyboardAloneChoosesWithTabAndTheArrows) {
  Stm* stm = Inventory();
  ASSERT_NE(stm, nullptr);
  // Moves the mouse off the controls, so the focus that follows can come from the keyboard alone.
  MouseTo(-10, -10);
  EXPECT_EQ(Focused(), nullptr);
  Press(9);
  ASSERT_EQ(Focused(), stm->Controls()[0].get());  // the rifle selection
  Press(173);                                      // right
  EXPECT_EQ(Engine().cvars.Text("ui_rifle"), "gfx/gun");
  // The selection holds the first of two rifles, so one step back goes round to the other.
  Press(172);  // left, round to the last rifle
  EXPECT_EQ(Engine().cvars.Text("ui_rifle"), "gfx/other");
  EXPECT_EQ(Focused(), stm->Controls()[0].get());  // the arrows did not move the focus
  // Tab to the grenade item and Enter hands it over.
  Press(9);
  Press(9);
  Press(9);
  // Three presses go from control 0 past 1 and 2 to 3, so images with class bits are stops for Tab
  // too.
  ASSERT_EQ(Focused(), stm->Controls()[3].get());
  Press(13);
  EXPECT_EQ(Engine().cvars.Text("ui_nade"), "gfx/slot");
}

TEST_F(SelectionItemTest, ItemsInAnotherFrameOfThePageCount) {
  // The panel's image has bit 25 set, which makes it a rifle for the selection on the main page.
  Menu("panel", "<backdrop gfx/slot><image gfx/other change 33554432>");
  Stm* stm = Open("<selection rifle cvar ui_rifle><frame panel 200 100 center show panel>");
  ASSERT_NE(stm, nullptr);
  DrawFrame();
  Click(*stm->Controls()[0]);
  EXPECT_EQ(Engine().cvars.Text("ui_rifle"), "gfx/other");
  // Emptied so that the next check cannot pass on the value left by the click on the selection.
  Engine().RunLine("set ui_rifle \"\"");
  Frame* panel = Module().menu->Top()->FindFrame("panel");
  ASSERT_NE(panel, nullptr);
  // Now the other way round: the item in the panel must reach the selection outside it.
  Click(*panel->Top()->Controls().at(0));
  EXPECT_EQ(Engine().cvars.Text("ui_rifle"), "gfx/other");
}

TEST_F(SelectionItemTest, WithoutItemsTheSelectionRefuses) {
  Stm* stm = Open("<selection ammo cvar ui_ammo><image gfx/gun change 33554432>");
  ASSERT_NE(stm, nullptr);
  // The one item on the page is a rifle, so an ammo selection has nothing to step to: it plays the
  // refusing sound and leaves its cvar alone.
  Click(*stm->Controls()[0]);
  EXPECT_EQ(Played("invalid"), 1);
  EXPECT_EQ(Engine().cvars.Text("ui_ammo"), "");
  // And an item with no selection of its kind changes nothing.
  Click(*stm->Controls()[1]);
  EXPECT_EQ(Engine().cvars.Text("ui_ammo"), "");
}

TEST_F(SelectionItemTest, PicturesWithoutClassBitsAreNoItems) {
  Stm* stm = Open("<selection rifle cvar ui_rifle><image gfx/gun><image gfx/other change -5>");
  ASSERT_NE(stm, nullptr);
  EXPECT_FALSE(stm->Controls()[1]->TakesClicks());
  // As a 32-bit number -5 has bit 25 set, so taking it for class bits would make this picture a
  // rifle. A negative change must not count.
  EXPECT_FALSE(stm->Controls()[2]->TakesClicks());
  // With no items to offer, a click on the selection leaves its cvar empty.
  Click(*stm->Controls()[0]);
  EXPECT_EQ(Engine().cvars.Text("ui_rifle"), "");
}

class ModelTest : public ControlFixture {
 protected:
  // The soldier has 100 frames. The folder "people" has two models but none called people.glm, so
  // it needs a cvar to name one. A file that gives no number of frames serves below as a model
  // with one frame.
  ModelTest() {
    Write("models/soldier/soldier.glm", "model frames 100");
    Write("models/people/alice.glm", "model");
    Write("models/people/bob.glm", "model");
  }
  // The model draws of the engine's log, newest last.
  std::vector<std::string> Draws() const { return EventsStarting("DrawModel "); }
  std::string LastDraw() const {
    const auto draws = Draws();
    // An empty string when nothing was drawn, so that a search in it fails the check; back() on an
    // empty vector is undefined.
    return draws.empty() ? std::string() : draws.back();
  }
};

TEST_F(ModelTest, DrawsItsModelInItsBox) {
  ModelControl* model = FirstAs<ModelControl>("<vazov soldier width 100 height 50>");
  ASSERT_NE(model, nullptr) << Developer();
  EXPECT_EQ(model->Model(), Engine().models.Find("models/soldier/soldier.glm"));
  const auto [sx, sy] = Origin(*model);
  DrawFrame();
  // The log line runs: handle, place, size, yaw, scale, frame. A handle that differs from the one
  // the control reports would fail here.
  EXPECT_EQ(LastDraw(), std::to_string(model->Model()) + " " + std::to_string(sx) + " " +
                            std::to_string(sy) + " 100 50 yaw 0 scale 1.00 frame 0");
}

TEST_F(ModelTest, TurnsAtItsRate) {
  At(0);
  ModelControl* model = FirstAs<ModelControl>("<vazov soldier rotation 10 rotate 90>");
  ASSERT_NE(model, nullptr);
  // This first frame starts the model's clock at 0, so no time has passed and the angle is still
  // the scripted 10.
  DrawFrame();
  EXPECT_FLOAT_EQ(model->Yaw(), 10.0f);
  At(1000);
  DrawFrame();
  // One second at 90 degrees a second: 10 + 90.
  EXPECT_FLOAT_EQ(model->Yaw(), 100.0f);
  EXPECT_NE(LastDraw().find("yaw 100"), std::string::npos) << LastDraw();
  At(4000);
  DrawFrame();
  // Three more seconds add 270 to 100, and 370 wraps to 10.
  EXPECT_FLOAT_EQ(model->Yaw(), 10.0f);  // once round
}

TEST_F(ModelTest, ClickStopsAndStartsTheTurning) {
  At(0);
  ModelControl* model = FirstAs<ModelControl>("<vazov soldier rotate 90 control>");
  ASSERT_NE(model, nullptr);
  DrawFrame();
  At(1000);
  // The click comes a second after the start, so the model has turned by 90 before it stops.
  Click(*model);
  EXPECT_FLOAT_EQ(model->Yaw(), 90.0f);
  At(3000);
  DrawFrame();
  // Two seconds pass while it is stopped, and none of that time may be added.
  EXPECT_FLOAT_EQ(model->Yaw(), 90.0f);
  Click(*model);
  At(4000);
  DrawFrame();
  // One second after the restart the angle is 90 + 90. A jump over the pause would have shown
  // here.
  EXPECT_FLOAT_EQ(model->Yaw(), 180.0f);
}

TEST_F(ModelTest, WithoutControlAClickChangesNothing) {
  At(0);
  // The key command lets the view take the click, so the test shows that a click alone does not
  // stop the turning when "control" is missing.
  ModelControl* model = FirstAs<ModelControl>("<vazov soldier rotate 90 key any \"x\">");
  ASSERT_NE(model, nullptr);
  DrawFrame();
  At(1000);
  Click(*model);
  At(2000);
  DrawFrame();
  // The full two seconds count: 2 * 90.
  EXPECT_FLOAT_EQ(model->Yaw(), 180.0f);
}

TEST_F(ModelTest, SecondCvarIsGivenTheAngle) {
  ASSERT_NE(First("<vazov soldier rotation 45 cvar2 ui_yaw>"), nullptr);
  DrawFrame();
  // The model does not turn here; the cvar is given the angle all the same.
  EXPECT_FLOAT_EQ(Engine().cvars.Value("ui_yaw"), 45.0f);
}

TEST_F(ModelTest, FollowsTheMouse) {
  // A box of 100 by 100 makes the numbers easy: an offset of 50 from the middle is 180 * 50 / 100
  // = 90 degrees.
  ModelControl* model = FirstAs<ModelControl>("<vazov soldier mousex mousey width 100 height 100>");
  ASSERT_NE(model, nullptr);
  const auto [sx, sy] = Origin(*model);
  MouseTo(sx + 50, sy + 50);
  // The angle is read without a DrawFrame in between, so moving the mouse has to bring the model
  // up to date by itself.
  EXPECT_FLOAT_EQ(model->Yaw(), 0.0f);
  MouseTo(sx + 100, sy + 50);
  EXPECT_FLOAT_EQ(model->Yaw(), 90.0f);
  MouseTo(sx, sy + 50);
  EXPECT_FLOAT_EQ(model->Yaw(), -90.0f);
}

TEST_F(ModelTest, AnimationWaitsThenPlaysItsFrames) {
  At(0);
  // Frames 2 to 5, ten a second, after a wait of one second.
  ModelControl* model = FirstAs<ModelControl>("<vazov soldier anim 2 5 animate 10 time 1>");
  ASSERT_NE(model, nullptr);
  DrawFrame();
  EXPECT_EQ(model->Frame(), 2);
  At(900);
  DrawFrame();
  // At 0.9 seconds the wait is not over, so the first frame stands still.
  EXPECT_EQ(model->Frame(), 2);
  At(1250);
  DrawFrame();
  // A quarter of a second past the wait makes 2.5 steps, cut to 2: frame 2 + 2.
  EXPECT_EQ(model->Frame(), 4);
  EXPECT_NE(LastDraw().find("frame 4"), std::string::npos);
  At(1550);  // five steps over four frames: round again
  DrawFrame();
  // 0.55 seconds make 5 whole steps, and 5 % 4 = 1 gives frame 2 + 1.
  EXPECT_EQ(model->Frame(), 3);
}

TEST_F(ModelTest, AnimationStaysWithinTheFramesOfTheModel) {
  Write("models/short/short.glm", "model frames 4");
  At(0);
  ModelControl* model = FirstAs<ModelControl>("<vazov short anim 2 9 animate 10>");
  ASSERT_NE(model, nullptr) << Developer();
  std::vector<int> seen;
  // At ten frames a second, 100 milliseconds are one step, so the eleven samples see each step
  // once.
  for (int ms = 0; ms <= 1000; ms += 100) {
    At(ms);
    DrawFrame();
    seen.push_back(model->Frame());
  }
  // Frames 2 and 3 in turn: the model has no frame 4 to 9.
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2}));
}

TEST_F(ModelTest, FirstFrameBeyondTheModelShowsItsLast) {
  Engine().RunLine("set ui_who alice");
  ModelControl* model = FirstAs<ModelControl>("<vazov people cvar ui_who anim 6 9>");
  ASSERT_NE(model, nullptr) << Developer();
  DrawFrame();
  // The model has frame 0 alone, so the last frame is cut from 9 to 0 and the first from 6 down to
  // it.
  EXPECT_EQ(model->Frame(), 0);
  EXPECT_NE(LastDraw().find("frame 0"), std::string::npos);
}

TEST_F(ModelTest, OneShotStopsAtTheLastFrame) {
  At(0);
  ModelControl* model = FirstAs<ModelControl>("<vazov soldier anim 2 5 animate 10 oneshot>");
  ASSERT_NE(model, nullptr);
  DrawFrame();
  At(5000);
  DrawFrame();
  // Five seconds would be 50 steps; with oneshot they stop at 3, the last of the four frames,
  // which is frame 5.
  EXPECT_EQ(model->Frame(), 5);
}

TEST_F(ModelTest, LongestAnimationCountsOn) {
  At(0);
  // The script's last frame is the largest int. The soldier's 100 frames cut it to 99, and the ten
  // steps of one second give frame 10.
  ModelControl* model = FirstAs<ModelControl>("<vazov soldier anim 0 2147483647 animate 10>");
  ASSERT_NE(model, nullptr);
  DrawFrame();
  At(1000);
  DrawFrame();
  EXPECT_EQ(model->Frame(), 10);
}

TEST_F(ModelTest, CvarNamesTheModelAndAChangeSwapsIt) {
  Engine().RunLine("set ui_who alice");
  ModelControl* model = FirstAs<ModelControl>("<vazov people cvar ui_who>");
  ASSERT_NE(model, nullptr);
  // The handle is kept in a number of its own, because after the swap the control no longer knows
  // it.
  const int alice = Engine().models.Find("models/people/alice.glm");
  EXPECT_EQ(model->Model(), alice);
  Engine().RunLine("set ui_who bob");
  DrawFrame();
  EXPECT_EQ(model->Model(), Engine().models.Find("models/people/bob.glm"));
  // The whole list is compared: alice is given back once, and nothing else is.
  EXPECT_EQ(EventsStarting("FreeModel "), std::vector<std::string>{std::to_string(alice)});
  // A name with no model keeps the one shown.
  Engine().RunLine("set ui_who carol");
  DrawFrame();
  EXPECT_EQ(model->Model(), Engine().models.Find("models/people/bob.glm"));
}

TEST_F(ModelTest, ModelIsFreedWithThePage) {
  ModelControl* model = FirstAs<ModelControl>("<vazov soldier>");
  ASSERT_NE(model, nullptr);
  // Read before the page closes, as the control is destroyed with the page and the pointer is then
  // no longer valid.
  const int handle = model->Model();
  Engine().RunLine("killmenu");
  EXPECT_EQ(EventsStarting("FreeModel "), std::vector<std::string>{std::to_string(handle)});
}

TEST_F(ModelTest, GreyedViewIsDimmedByAShadeOverIt) {
  Engine().RunLine("set ui_off 1");
  Stm* stm = Open("<vazov soldier width 100 height 50 grayifeq ui_off 1>");
  ASSERT_NE(stm, nullptr);
  ASSERT_EQ(stm->Controls().size(), 1u);
  const auto [sx, sy] = Origin(*stm->Controls()[0]);
  auto boxes = DrawFrame().Of<host::BoxCall>();
  ASSERT_EQ(boxes.size(), 1u);
  // The shade covers exactly the model's box, in black with half alpha.
  EXPECT_EQ(boxes[0], (host::BoxCall{sx, sy, 100, 50, 0x80000000u}));
  Engine().RunLine("set ui_off 0");
  // Without the grey there is no box at all, so the shade is not part of the normal drawing.
  EXPECT_TRUE(DrawFrame().Of<host::BoxCall>().empty());
}

class BackgroundModelTest : public ModelTest {
 protected:
  // The picture for the backdrop, needed to see whether the model is drawn after it.
  BackgroundModelTest() { Picture("gfx/menus/panel", 8, 8); }
  // Where the model pictures of a frame's draw calls went, in order.
  std::vector<host::PicCall> ModelPics(const host::DisplayList& list) const {
    // The draw list shows a drawn model as a picture named after its path without ".glm", so the
    // order against pictures and text can be checked.
    return PicsOf(list, "models/soldier/soldier");
  }
};

TEST_F(BackgroundModelTest, FillsTheFrameBehindTextAndControls) {
  At(0);
  Stm* stm = Open(
      "<backdrop gfx/menus/panel><rovuzo soldier rotation 30 rotate 90 gscale 2>"
      "Words<text \"Button\" key any \"x\">");
  ASSERT_NE(stm, nullptr);
  ASSERT_NE(stm->background, nullptr) << Developer();
  // The button alone is counted: a background model is kept in its own field and not among the
  // controls.
  EXPECT_EQ(stm->Controls().size(), 1u);
  const auto& list = DrawFrame();
  EXPECT_EQ(LastDraw(), std::to_string(Engine().models.Find("models/soldier/soldier.glm")) +
                            " 0 0 640 480 yaw 30 scale 2.00 frame 0");
  // The backdrop first, then the model, then the running text and controls.
  const auto& calls = list.Calls();
  // Stops the test before the entries 0 to 3 are read by index.
  ASSERT_GE(calls.size(), 4u);
  const auto* backdrop = std::get_if<host::PicCall>(&calls[0]);
  ASSERT_NE(backdrop, nullptr);
  EXPECT_EQ(backdrop->shader, Engine().shaders.Find("gfx/menus/panel"));
  const auto* model = std::get_if<host::PicCall>(&calls[1]);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(*model, ModelPics(list).at(0));
  // std::get throws when the entry is of another kind, so a wrong order fails here as well.
  EXPECT_EQ(std::get<host::TextCall>(calls[2]).text, "Words");
  EXPECT_EQ(std::get<host::TextCall>(calls[3]).text, "Button");
  // It moves with the model words, as a model view does.
  At(1000);
  DrawFrame();
  // One second at 90 degrees a second, on top of the 30 it began with.
  EXPECT_NE(LastDraw().find("yaw 120"), std::string::npos) << LastDraw();
}

TEST_F(BackgroundModelTest, TakesItsOwnFrameAtAnyScreenSize) {
  // The screen is 1280 / 640 = 2 times as wide and 720 / 480 = 1.5 times as high as the virtual
  // one. The frame of 200 by 240 becomes 400 by 360, and at the bottom right it starts at 1280 -
  // 400 = 880 and 720 - 360 = 360.
  Engine().screenWidth = 1280;
  Engine().screenHeight = 720;
  Menu("side", "<rovuzo soldier>Side");
  Stm* stm = Open("<frame side 200 240 right bottom show side>Main");
  ASSERT_NE(stm, nullptr);
  DrawFrame();
  // 200 by 240 virtual pixels at the bottom right of a 1280x720 screen.
  EXPECT_EQ(LastDraw().substr(LastDraw().find(' ') + 1),
            "880 360 400 360 yaw 0 scale 1.00 frame 0");
  // One draw in all: the main page has no model of its own and does not take the side frame's.
  EXPECT_EQ(Draws().size(), 1u);
}

TEST_F(BackgroundModelTest, StaysWhileTheContentScrolls) {
  // The blank is higher than the screen, so the page really can be scrolled by 200.
  Stm* stm = Open("<rovuzo soldier>Top<br><blank width 10 height 1000><br>Bottom");
  ASSERT_NE(stm, nullptr);
  stm->ScrollTo(200);
  // Were the model part of the content, y would be -200 here.
  EXPECT_EQ(ModelPics(DrawFrame()).at(0),
            (host::PicCall{0, 0, 640, 480, ModelPics(DrawFrame()).at(0).shader}));
}

TEST_F(BackgroundModelTest, LaterOneReplacesTheFirstAndIsFreedWithThePage) {
  // The folder "people" has no people.glm, so the second command fails.
  Stm* stm = Open("<rovuzo soldier><rovuzo people anim 0 0>");
  ASSERT_NE(stm, nullptr);
  DrawFrame();
  const int people = Engine().models.Find("models/people/people.glm");
  EXPECT_EQ(people, 0);  // no such model: the first stays
  ASSERT_NE(stm->background, nullptr);
  Engine().RunLine("killmenu");
  // One release for the one model that was loaded; the failed command leaves no handle to give
  // back.
  EXPECT_EQ(EventsStarting("FreeModel ").size(), 1u);
}

TEST_F(BackgroundModelTest, APanelWithABackgroundModelHidesTheButtonUnder) {
  Menu("panel", "<rovuzo soldier>");
  // The button fills the whole page and lies under the panel, so a press that got through the
  // panel would run its command.
  ASSERT_NE(Open("<blank width 640 height 480 key mouse1 \"set a 1\">"
                 "<frame panel 200 100 center show panel>"),
            nullptr);
  // The panel of 200 by 100 in the middle of 640 by 480 spans 220 to 420 across and 190 to 290
  // down, so this point is just inside its corner.
  MouseTo(400, 280);  // over the panel's model, no control there
  Press(141);
  EXPECT_TRUE(Module().queue.Empty());
  MouseTo(10, 10);  // beside the panel: the button
  Press(141);
  EXPECT_FALSE(Module().queue.Empty());
}

// The words after the command and the message they should bring.
struct BadBackgroundCase {
  const char* block;
  const char* message;
};

class BadBackgroundTest : public ModelTest,
                          public ::testing::WithParamInterface<BadBackgroundCase> {};

TEST_P(BadBackgroundTest, IsReportedInItsOwnWordsAndShowsNothing) {
  Stm* stm = Open(std::string("Line one\n<rovuzo ") + GetParam().block + "><set after 1>");
  ASSERT_NE(stm, nullptr);
  // A background that failed must not stay on the page half set up.
  EXPECT_EQ(stm->background, nullptr);
  EXPECT_NE(Developer().find(std::string("^12 : Command \"rovuzo\" : ") + GetParam().message),
            std::string::npos)
      << Developer();
  EXPECT_EQ(Engine().cvars.Text("after"), "1");
  DrawFrame();
  // Looks at the engine's log too, in case a refused model were still drawn.
  EXPECT_TRUE(Draws().empty());
}

// A model that does not exist, a name that leads out of the folder, and a good model with an
// unknown keyword, which refuses the whole command.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadBackgroundTest,
    ::testing::Values(BadBackgroundCase{"nosuch", "Invalid rovuzo model"},
                      BadBackgroundCase{"../soldier", "Invalid rovuzo model"},
                      BadBackgroundCase{"soldier bogus", "Unrecognised rovuzo keyword 'bogus'"}));

// A console line to run first and the words of the block to open after it.
struct BadModelCase {
  const char* name;
  const char* setup;
  const char* block;
};

void PrintTo(const BadModelCase& c, std::ostream* out) {
  *out << c.name;
}

class BadModelTest : public ModelTest, public ::testing::WithParamInterface<BadModelCase> {};

TEST_P(BadModelTest, IsAnInvalidModelAndNoControl) {
  // Has to come before the page opens, because the cvar names the model already while the block is
  // read.
  Engine().RunLine(GetParam().setup);
  Stm* stm = Open(std::string("<vazov ") + GetParam().block + "><set after 1>");
  ASSERT_NE(stm, nullptr);
  EXPECT_TRUE(stm->Controls().empty());
  EXPECT_NE(Developer().find("Invalid vazov model"), std::string::npos) << Developer();
  EXPECT_EQ(Engine().cvars.Text("after"), "1");
  // Nothing may be left registered either: the names that fail are refused without loading another
  // model in their place.
  EXPECT_TRUE(Engine().models.Names().empty());
}

// Where no cvar is needed, "echo" fills the setup. The second row has no folder at all. The last
// two hold "..", once in the cvar's text and once in the folder, since both become part of the
// path.
const BadModelCase kBadModelCases[] = {
    {"no_file", "echo", "ghost rotate 5"},
    {"no_name", "echo", ""},
    {"cvar_names_none", "set ui_who carol", "people cvar ui_who"},
    {"cvar_leaves_the_folder", "set ui_who ../../soldier/soldier", "people cvar ui_who"},
    {"folder_leaves_models", "echo", "../models/soldier"},
};

INSTANTIATE_TEST_SUITE_P(Table, BadModelTest, ::testing::ValuesIn(kBadModelCases),
                         [](const auto& p) { return std::string(p.param.name); });

// Keywords to add to the soldier's view and the piece of the log line they should lead to.
struct ModelValueCase {
  const char* words;
  const char* drawn;  // in the engine's log
};

void PrintTo(const ModelValueCase& c, std::ostream* out) {
  *out << c.words;
}

class ModelValueTest : public ModelTest, public ::testing::WithParamInterface<ModelValueCase> {};

// Looks at the drawn result and not at the control's fields, so it covers the way from the keyword
// to the engine.
TEST_P(ModelValueTest, OutOfRangeValuesAreBounded) {
  ASSERT_NE(First(std::string("<vazov soldier ") + GetParam().words + ">"), nullptr);
  DrawFrame();
  EXPECT_NE(LastDraw().find(GetParam().drawn), std::string::npos) << LastDraw();
}

// The scale is held between 0.01 and 100, and a word that is no number ends at the lower bound.
// For "anim 5 2" the last frame is raised to 5; for "anim -4 -2" both become 0. The words hold
// spaces and signs, which a test name may not, so TestName makes the name from them.
INSTANTIATE_TEST_SUITE_P(Values, ModelValueTest,
                         ::testing::Values(ModelValueCase{"gscale 2", "scale 2.00"},
                                           ModelValueCase{"gscale -3", "scale 0.01"},
                                           ModelValueCase{"gscale big", "scale 0.01"},
                                           ModelValueCase{"gscale 1e9", "scale 100.00"},
                                           ModelValueCase{"anim 5 2", "frame 5"},
                                           ModelValueCase{"anim -4 -2", "frame 0"}),
                         [](const auto& p) { return TestName(p.param.words); });

}  // namespace
}  // namespace menus
