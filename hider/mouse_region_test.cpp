/*
 * Checks the drag area through the fake desktop's call log, which shows both the calls and their
 * order.
 */
#include "hider/mouse_region.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/fake_desktop.h"

namespace hider {
namespace {

using desktop::FakeDesktop;

TEST(MouseRegion, HeldButtonStartsTheMoveLoopOfTheForm) {
  FakeDesktop d;
  const desktop::Window form = d.AddWindow("Tarnex Minimizer Main", FakeDesktop::kOwnProcess);
  d.clear_log();
  lblMouseRegion_MouseMove(d, form, true);
  const std::vector<std::string> expected = {
      "ReleaseCapture()", "SendMessageA(" + FakeDesktop::Handle(form) + ", 161, 2, 0)"};
  EXPECT_EQ(d.log(), expected);
}

TEST(MouseRegion, MoveWithoutTheButtonDoesNothing) {
  FakeDesktop d;
  const desktop::Window form = d.AddWindow("Tarnex Minimizer Main", FakeDesktop::kOwnProcess);
  d.clear_log();
  lblMouseRegion_MouseMove(d, form, false);
  EXPECT_TRUE(d.log().empty());
}

}  // namespace
}  // namespace hider
