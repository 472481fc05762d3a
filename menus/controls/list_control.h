// A list of values the player steps through; the chosen one goes to the cvar.
// The first word holds the item texts separated by "|". "match" gives the
// cvar text of each item in the same way (without it the cvar gets the
// item's number); "files DIR EXT" takes the items from the data folder;
// "bitmask BIT" makes a two-item switch of one bit of the cvar; "lock" stops
// at the ends instead of wrapping; "atext" is the label. A click or Enter and
// the right arrow step forward, the left arrow back.
#pragma once

#include <string>
#include <vector>

#include "menus/pages/control.h"

namespace menus {

class ListControl : public Control {
  friend struct ListWords;

 public:
  explicit ListControl(ControlBlock& block);
  bool Parse(ScriptReader& reader) override;
  void FinishParse() override;
  void Draw() override;
  void KeyEvent(int key, bool released) override;
  bool UsesArrow(int key) const override;
  bool Wheel(int lines) override;
  void PageEntered() override;
  bool HasTip() const override;
  std::vector<std::string> GetTip() const override;

  // The item the cvar holds now; 0 when it holds none of them.
  int Current() const;
  const std::vector<std::string>& Items() const { return items_; }

 private:
  void Choose(int index);
  void ReadFiles();

  int font_ = 0;
  std::string label_;
  std::vector<std::string> items_;
  std::vector<std::string> match_;
  // "match" had another number of items than the list then had.
  bool mismatch_ = false;
  std::string filesDir_;
  std::string filesExt_;
  int bit_ = -1;
  bool lock_ = false;
};

// Splits "a|b|c" into its parts.
std::vector<std::string> SplitItems(const std::string& text);

}  // namespace menus
