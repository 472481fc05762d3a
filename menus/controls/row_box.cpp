/*
 * Shows rows and keeps the choice nowhere but in the cvar: Chosen looks the cvar's text up among
 * the rows each time it is asked, and clicks, Enter and the arrow keys all go through Pick, which
 * writes it. Reload fills the rows from the derived class's ReadRows, after parsing and again on
 * page entry. Wheel and Draw share first_: Wheel may push it past the end, and Draw brings it back
 * before it places a row.
 */
#include "menus/controls/row_box.h"

#include <algorithm>
#include <cmath>

#include "menus/core/engine.h"
#include "menus/core/script_reader.h"
#include "menus/input/keys.h"
#include "menus/pages/control_block.h"
#include "menus/pages/control_host.h"
#include "menus/pages/defines.h"

namespace menus {

RowBoxControl::RowBoxControl(ControlBlock& block, ControlKind k) : Control(block, k) {
  font_ = block.Font().Handle();
  colours.tint = block.Font().tint;
  colours.atint = block.Font().atint;
  flags.active = true;
  place.width = 240;
  place.height = 96;
}

void RowBoxControl::FinishParse() {
  Control::FinishParse();
  // Not done in the constructor, where the derived ReadRows cannot be reached yet, and its result
  // can depend on keywords parsed since.
  Reload();
}

void RowBoxControl::Reload() {
  rows_ = ReadRows();
  canFocus_ = !rows_.empty();
}

void RowBoxControl::PageEntered() {
  Reload();
}

int RowBoxControl::RowHeight() const {
  // At least 1, because KeyEvent and Draw divide by it.
  return std::max(1, static_cast<int>(std::lround(engine::FontHeight(font_, TextScale()))) +
                         PagePxY(static_cast<float>(spacing_)));
}

// Where rows share a value, the first of them counts as chosen.
int RowBoxControl::Chosen() const {
  const std::string value = CvarText();
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].value == value) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

void RowBoxControl::Pick(int index, bool confirm) {
  if (rows_.empty()) {
    return;
  }
  // The down arrow on the last row passes one too many; the choice then stays where it is.
  index = std::clamp(index, 0, static_cast<int>(rows_.size()) - 1);
  // A copy: what the row does may read the rows again.
  const Row row = rows_[static_cast<std::size_t>(index)];
  SetCvarText(row.value);
  Host().PlayFeedback(Sound::kSelect, Effect::kSelect);
  Picked(row);
  if (confirm) {
    Confirmed(row);
  }
}

void RowBoxControl::KeyEvent(int key, bool released) {
  if (!released && !IsGrayed(flags.clickable) && !rows_.empty()) {
    if (key == key::kMouse1 && Host().ClickFromKeyboard()) {
      // Enter: the row the keyboard chose, wherever the cursor is.
      if (const int chosen = Chosen(); chosen >= 0) {
        Pick(chosen, true);
      }
    } else if (key == key::kMouse1) {
      int sx = 0;
      int sy = 0;
      ScreenPosition(sx, sy);
      const int t = BorderPixels();
      // With rows of 16 pixels and first_ at 2, a click 40 pixels below the inner top edge gives
      // 40 / 16 + 2 = row 4.
      const int at = (Block().MouseY() - sy - t) / RowHeight() + first_;
      if (Contains(Block().MouseX(), Block().MouseY()) && at >= 0 &&
          at < static_cast<int>(rows_.size())) {
        Pick(at, true);
      }
    } else if (key == key::kUp || key == key::kDown) {
      // With no choice Chosen gives -1, so down asks for 0 and up for -2, raised to 0: both start
      // at the first row.
      Pick(std::max(0, Chosen() + (key == key::kUp ? -1 : 1)), false);
    }
  }
  Control::KeyEvent(key, released);
}

bool RowBoxControl::Wheel(int lines) {
  if (rows_.empty()) {
    return false;
  }
  // Kept within the rows when drawn.
  first_ = std::max(0, first_ + lines);
  return true;
}

bool RowBoxControl::UsesArrow(int k) const {
  return k == key::kUp || k == key::kDown || Control::UsesArrow(k);
}

void RowBoxControl::Draw() {
  int sx = 0;
  int sy = 0;
  if (!PreDraw(sx, sy)) {
    return;
  }
  const int t = BorderPixels();
  const int rowHeight = RowHeight();
  const int inside = std::max(1, screen.height - 2 * t);
  const int shown = std::max(1, inside / rowHeight);
  const int chosen = Chosen();
  // Scrolls no further than needed: with 6 rows shown, first_ at 0 and row 8 newly chosen, the
  // range is 3 to 8, so first_ becomes 3 and row 8 is the lowest.
  if (chosen >= 0 && chosen != shownChoice_) {
    first_ = std::clamp(first_, std::max(0, chosen - shown + 1), chosen);
  }
  shownChoice_ = chosen;
  // Ten rows with 6 shown allow 0 to 4, so a first_ of 12 left by the wheel becomes 4.
  first_ = std::clamp(first_, 0, std::max(0, static_cast<int>(rows_.size()) - shown));
  Block().ClipTo({sx + t, sy + t, screen.width - 2 * t, inside});
  // One row more than fits whole, so that a part row fills the bottom; the clip cuts it off.
  for (int i = first_; i < static_cast<int>(rows_.size()) && i < first_ + shown + 1; ++i) {
    const Row& row = rows_[static_cast<std::size_t>(i)];
    const int ry = sy + t + (i - first_) * rowHeight;
    if (i == chosen) {
      engine::DrawBox(sx + t, ry, screen.width - 2 * t, rowHeight, Faded(backfill_));
    }
    const engine::Colour c = i == chosen       ? Faded(colours.atint)
                             : IsGrayed(false) ? TextColour()
                                               : Faded(colours.tint);
    const float ty = static_cast<float>(ry + PagePxY(static_cast<float>(spacing_)) / 2);
    const float s = TextScale();
    const int pad = PagePxX(4);
    engine::DrawString(static_cast<float>(sx + t + pad), ty, row.text.c_str(), c, font_, s);
    if (!row.detail.empty()) {
      const float w = engine::StringWidth(row.detail.c_str(), font_, s);
      engine::DrawString(static_cast<float>(sx + screen.width - t - pad) - w, ty,
                         row.detail.c_str(), c, font_, s);
    }
  }
  // The border lies outside the clip, so the clip has to go first.
  Block().RestoreClip();
  DrawBorder();
}

}  // namespace menus
