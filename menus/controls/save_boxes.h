// Boxes of the saved games in "save/" (files ".vexa"). A saved game is a
// text of "word value" lines; the boxes read "level" (the map's name),
// "time" (time played) and "difficulty". "sort" orders them as a file box
// does; "saving" puts a row for a new saved game first (the save page).
// Their tips go to the page's tip place, not under the box.
#pragma once

#include <string>

#include "menus/controls/row_box.h"

namespace menus {

struct SaveInfo {
  std::string level;
  std::string time;
  std::string difficulty;
};

// The facts of "save/<name>.vexa"; empty texts for a missing file or line.
SaveInfo ReadSaveInfo(const std::string& name);

// Saved games by name with the time played at the right; "spacing" adds
// room between the rows.
class LoadBoxControl : public RowBoxControl {
  friend struct SaveWords;

 public:
  explicit LoadBoxControl(ControlBlock& block);
  bool Parse(ScriptReader& reader) override;
  bool TipBelowControl() const override { return false; }

 protected:
  std::vector<Row> ReadRows() override;

 private:
  std::string sort_ = "time";
  bool saving_ = false;
};

// Saved games by the map's own name ("LEVELNAMES_<level>" of the string
// packages); saves whose names begin with "auto_" are shown only with
// "auto", as "GENERIC_ENTERING" and the map. On a pick "timecvar" gets the
// time played and "diffcvar" the difficulty ("GENERIC_<difficulty>").
class LoadListControl : public RowBoxControl {
  friend struct SaveWords;

 public:
  explicit LoadListControl(ControlBlock& block);
  bool Parse(ScriptReader& reader) override;
  bool TipBelowControl() const override { return false; }

 protected:
  std::vector<Row> ReadRows() override;
  void Picked(const Row& row) override;

 private:
  std::string sort_ = "rtime";
  bool auto_ = false;
  bool saving_ = false;
  engine::CvarRecord* timeCvar_ = nullptr;
  engine::CvarRecord* diffCvar_ = nullptr;
};

}  // namespace menus
