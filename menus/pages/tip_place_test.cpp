#include "menus/pages/tip_place.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace menus {
namespace {

const TipRect kScreen{0, 0, 640, 480};

struct PlaceCase {
  const char* name;
  TipRect anchor;
  std::vector<TipRect> others;
  TipRect expected;
};

void PrintTo(const PlaceCase& c, std::ostream* out) {
  *out << c.name;
}

// A tip of 100 x 20, 6 pixels from its control.
const PlaceCase kPlaces[] = {
    {"right_when_free", {100, 100, 200, 30}, {{100, 140, 200, 30}}, {306, 105, 100, 20}},
    // A column of buttons with a label to their right: the tip goes left.
    {"left_when_the_right_is_taken",
     {200, 100, 200, 30},
     {{200, 140, 200, 30}, {406, 90, 200, 50}},
     {94, 105, 100, 20}},
    // At the right edge the tip would leave the screen: below fits between rows.
    {"below_at_the_right_edge", {440, 100, 200, 30}, {}, {490, 136, 100, 20}},
    // Wider than what is left beside: moved inside the screen, never over its control.
    {"kept_inside_the_screen", {0, 0, 600, 30}, {}, {250, 36, 100, 20}},
    // Everything near is taken: the least covered place wins.
    {"least_covered",
     {270, 200, 100, 30},
     {{376, 180, 200, 70}, {270, 236, 100, 30}, {164, 200, 100, 30}},
     {270, 174, 100, 20}},
};

class TipPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(TipPlaceTest, GoesBesideItsControl) {
  const PlaceCase& c = GetParam();
  const TipRect r = PlaceTip(c.anchor, 100, 20, kScreen, c.others, 6);
  EXPECT_EQ(r, c.expected) << r.x << "," << r.y;
  EXPECT_GE(r.x, 0);
  EXPECT_GE(r.y, 0);
  EXPECT_LE(r.x + r.w, 640);
  EXPECT_LE(r.y + r.h, 480);
}

INSTANTIATE_TEST_SUITE_P(Table, TipPlaceTest, ::testing::ValuesIn(kPlaces),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace menus
