// Boxes of the data folder's files: the first two words are the folder and
// the extension, "sort" orders them (name, size, time, or rname, rsize,
// rtime for the reverse), and the cvar gets the chosen name.
#pragma once

#include <string>

#include "menus/controls/row_box.h"

namespace menus {

// The files of one folder.
class FileBoxControl : public RowBoxControl {
  friend struct FileWords;

 public:
  explicit FileBoxControl(ControlBlock& block, ControlKind kind = ControlKind::kFileBox);
  bool Parse(ScriptReader& reader) override;

 protected:
  std::vector<Row> ReadRows() override;
  // The folder, the extension and the block; `unknown` reports a keyword.
  bool ParseFiles(ScriptReader& reader, engine::Format unknown);

  std::string dir_;
  std::string ext_;
  std::string sort_ = "name";
};

// A file box that also walks folders: sub-folders come first (shown with a
// slash) and a click or Enter opens one, the arrows only move the choice;
// ".." goes back up, never above the folder it started in. The cvar gets the
// chosen file's path below that folder, the open folder's path while the
// choice is on its "..".
class FileRequesterControl : public FileBoxControl {
 public:
  explicit FileRequesterControl(ControlBlock& block);
  bool Parse(ScriptReader& reader) override;

 protected:
  std::vector<Row> ReadRows() override;
  void Confirmed(const Row& row) override;

 private:
  std::string sub_;  // the folder open now, below dir_
};

}  // namespace menus
