// The watch tick in its steady states allocates nothing and looks at the
// windows once: one pass while detecting, one lookup for a chosen game. The global allocator of
// this program counts allocations.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "hider/test_app.h"

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace hider::testing {
namespace {

long AllocationsDuring(const std::function<void()>& work) {
  const long before = g_allocations.load();
  work();
  return g_allocations.load() - before;
}

TEST(TickCost, DetectionWithoutAGame) {
  TestApp t;
  SubliminalForm& app = t.Start();
  app.Tick();
  app.Tick();  // timer already fast
  t.d.set_logging(false);
  t.d.reset_counts();
  auto tick = [&] { app.Tick(); };
  EXPECT_EQ(AllocationsDuring(tick), 0);
  EXPECT_EQ(t.d.count(FakeDesktop::Call::EnumWindows), 1);
  EXPECT_EQ(t.d.count(FakeDesktop::Call::FindWindowA), 0);
}

TEST(TickCost, ChosenGameAbsentAndPresent) {
  TestApp t;
  t.Store("DynaScreen", "1");
  t.Store("currentgame_display", "MuR: Glass Ridge (MP)");
  SubliminalForm& app = t.Start();
  app.Tick();
  t.d.set_logging(false);
  t.d.reset_counts();
  EXPECT_EQ(AllocationsDuring([&] { app.Tick(); }), 0);
  EXPECT_EQ(t.d.count(FakeDesktop::Call::FindWindowA), 1);

  t.d.set_logging(true);
  t.d.AddWindow("MuR:Glass Ridge Multiplayer");
  app.Tick();  // registers the keys, greys the box: allowed to allocate
  app.HandleHotKey(0);
  app.HandleHotKey(1);
  app.HandleHotKey(0);  // a recorded game size to normalise
  t.d.set_logging(false);
  t.d.reset_counts();
  EXPECT_EQ(AllocationsDuring([&] { app.Tick(); }), 0);
  EXPECT_EQ(t.d.count(FakeDesktop::Call::FindWindowA), 1);
}

TEST(TickCost, DetectionFindingTheLastRow) {
  TestApp t;
  SubliminalForm& app = t.Start();
  t.d.AddWindow("MuR:Glass Ridge Multiplayer");
  t.d.reset_counts();
  app.Tick();
  EXPECT_EQ(t.d.count(FakeDesktop::Call::EnumWindows), 1);
  EXPECT_EQ(t.d.count(FakeDesktop::Call::FindWindowA), 0);
  EXPECT_EQ(app.frmMain.cmbGamesList.text(), "MuR: Glass Ridge (MP)");
}

}  // namespace
}  // namespace hider::testing
