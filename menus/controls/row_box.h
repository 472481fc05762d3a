// A box of rows the player picks one from; what the rows are is the kind's.
// The chosen row's value goes to the cvar. A click picks the row under the
// mouse, the up and down arrows move the choice, Enter confirms the chosen
// row as a click on it would; the box scrolls itself so that the choice
// stays in sight. "backfill" is the colour behind the chosen row. Rows are
// read again whenever the page is entered again.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "menus/core/script_reader.h"
#include "menus/pages/control.h"

namespace menus {

struct Row {
  std::string text;    // what is shown
  std::string value;   // what the cvar gets
  std::string detail;  // shown at the right, may be empty
};

// The handlers of the keywords that row boxes share, for the kinds' tables.
struct RowWords {
  template <class Self>
  static void Backfill(Self& c, ScriptReader& r) {
    c.backfill_ = c.ColourValue(r.Arg(0));
  }
  template <class Self>
  static void Spacing(Self& c, ScriptReader& r) {
    c.spacing_ = std::clamp(c.IntValue(r.Arg(0)), 0, 64);
  }
};

class RowBoxControl : public Control {
  friend struct RowWords;

 public:
  RowBoxControl(ControlBlock& block, ControlKind kind);
  void FinishParse() override;
  void Draw() override;
  void KeyEvent(int key, bool released) override;
  bool UsesArrow(int key) const override;
  // Scrolls the rows in sight; the choice stays.
  bool Wheel(int lines) override;
  void PageEntered() override;
  bool CanFocus() const override { return canFocus_; }

  const std::vector<Row>& Rows() const { return rows_; }
  // The row whose value the cvar holds; -1 when none.
  int Chosen() const;

 protected:
  virtual std::vector<Row> ReadRows() = 0;
  // The choice moved to a row (its value is already in the cvar).
  virtual void Picked(const Row& /*row*/) {}
  // A click on a row, or Enter on the chosen one, after `Picked`.
  virtual void Confirmed(const Row& /*row*/) {}
  void Reload();
  // Moves the choice to row `index`; `confirm` for a click or Enter.
  void Pick(int index, bool confirm);

  int font_ = 0;
  int spacing_ = 0;
  engine::Colour backfill_ = 0x80406080u;

 private:
  int RowHeight() const;
  std::vector<Row> rows_;
  int first_ = 0;  // first row in sight
  // The choice the rows were last scrolled to: a new choice comes into sight,
  // the wheel may take an old one out of it.
  int shownChoice_ = -2;
  bool canFocus_ = false;
};

}  // namespace menus
