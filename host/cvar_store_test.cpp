/*
 * Checks that a cvar keeps one record whose text, float and integer fields agree after each
 * change. Each test builds its own CvarStore, so no cvar carries over, and several hold the
 * pointer from Get to watch later Set calls through it.
 */
#include "host/cvar_store.h"

#include <gtest/gtest.h>

#include <cstring>

namespace host {
namespace {

TEST(CvarStore, GetCreatesOnceWithDefaultAndKeepsRecordFieldsInStep) {
  CvarStore cvars;
  engine::CvarRecord* r = cvars.Get("cg_drawCrosshair", "2", engine::kCvarArchive);
  ASSERT_NE(r, nullptr);
  EXPECT_STREQ(r->name, "cg_drawCrosshair");
  EXPECT_STREQ(r->string, "2");
  EXPECT_STREQ(r->resetString, "2");
  EXPECT_EQ(r->integer, 2);
  EXPECT_FLOAT_EQ(r->value, 2.0f);
  EXPECT_EQ(r->flags, engine::kCvarArchive);
  // A second get returns the same record and does not reset the value.
  cvars.Set("CG_DRAWCROSSHAIR", "0");
  // Names match in any case, and the default "5" is ignored because the cvar already exists.
  EXPECT_EQ(cvars.Get("cg_drawcrosshair", "5", 0), r);
  EXPECT_STREQ(r->string, "0");
  EXPECT_EQ(cvars.Count(), 1u);
}

TEST(CvarStore, SetMarksModifiedOnlyOnChange) {
  CvarStore cvars;
  engine::CvarRecord* r = cvars.Get("menu_mouse_x", "0", 0);
  // Cleared by hand so that the checks below see only what the Set calls do.
  r->modified = 0;
  cvars.Set("menu_mouse_x", "0");
  EXPECT_EQ(r->modified, 0);
  EXPECT_EQ(r->modificationCount, 0);
  cvars.Set("menu_mouse_x", "3.5");
  EXPECT_EQ(r->modified, 1);
  EXPECT_EQ(r->modificationCount, 1);
  EXPECT_FLOAT_EQ(r->value, 3.5f);
  // 3.5 is cut to 3, not rounded to 4.
  EXPECT_EQ(r->integer, 3);
}

TEST(CvarStore, SetValueWritesTheUsualText) {
  CvarStore cvars;
  cvars.SetValue("a", 320.0f);
  cvars.SetValue("b", 0.25f);
  EXPECT_EQ(cvars.Text("a"), "320");
  EXPECT_EQ(cvars.Text("b"), "0.25");
}

TEST(CvarStore, MissingCvarsReadAsZeroAndEmpty) {
  CvarStore cvars;
  EXPECT_EQ(cvars.Find("nothing"), nullptr);
  EXPECT_EQ(cvars.Integer("nothing"), 0);
  EXPECT_EQ(cvars.Value("nothing"), 0.0f);
  EXPECT_EQ(cvars.Text("nothing"), "");
}

TEST(CvarStore, RecordsAreChainedAndNeverMove) {
  CvarStore cvars;
  engine::CvarRecord* first = cvars.Get("first", "1", 0);
  // These make the vector of entries grow; `first` stays valid because each entry is allocated on
  // its own.
  for (int i = 0; i < 100; ++i) {
    cvars.Get("cvar" + std::to_string(i), "x", 0);
  }
  EXPECT_STREQ(first->name, "first");
  ASSERT_NE(first->next, nullptr);
  EXPECT_STREQ(first->next->name, "cvar0");
}

}  // namespace
}  // namespace host
