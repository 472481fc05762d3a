/*
 * Fills a box with the names of a folder's files and, for the second control, lets the user walk
 * through its sub-folders. Parsing stores the folder, the extension and the sort key, and ReadRows
 * hands them to ListDataFiles. Confirmed changes sub_ and calls Reload, so the rows follow the
 * folder that is open.
 */
#include "menus/controls/file_boxes.h"

#include <array>

#include "menus/controls/file_list.h"
#include "menus/core/safe_name.h"
#include "menus/core/script_reader.h"
#include "menus/pages/control_parse.h"

namespace menus {

FileBoxControl::FileBoxControl(ControlBlock& block, ControlKind k) : RowBoxControl(block, k) {}

struct FileWords {
  static void Sort(FileBoxControl& c, ScriptReader& r) { c.sort_ = r.Arg(0); }
};

namespace {

constexpr std::array<ControlKeyword<FileBoxControl>, 2> kFileBox{{
    {"sort", Args(ArgKind::kName), FileWords::Sort, "orders the rows"},
    {"backfill", Args(ArgKind::kTint), RowWords::Backfill<FileBoxControl>,
     "the colour behind the chosen row"},
}};
static_assert(WellFormed(kFileBox));

}  // namespace

// A file requester reads a file box's words.
constexpr KeywordTableView kFileBoxKeywords = ViewOf<kFileBox>("filebox");
constexpr KeywordTableView kFileRequesterKeywords = ViewOf<kFileBox>("filereq");

bool FileBoxControl::Parse(ScriptReader& reader) {
  return ParseFiles(reader, "Unrecognised filebox keyword '%s'");
}

bool FileBoxControl::ParseFiles(ScriptReader& reader, engine::Format unknown) {
  // Without both values the folder and the extension stay empty, but the block is still parsed.
  if (ReadValues(reader, 2)) {
    dir_ = Value(reader, 0);
    ext_ = Value(reader, 1);
  }
  return ParseBlock<FileBoxControl>(reader, kFileBox, unknown);
}

std::vector<Row> FileBoxControl::ReadRows() {
  std::vector<Row> rows;
  for (const FileEntry& entry : ListDataFiles(dir_, ext_, sort_)) {
    rows.push_back({entry.name, entry.name, {}});
  }
  return rows;
}

FileRequesterControl::FileRequesterControl(ControlBlock& block)
    : FileBoxControl(block, ControlKind::kFileRequester) {}

bool FileRequesterControl::Parse(ScriptReader& reader) {
  return ParseFiles(reader, "Unrecognised filereq keyword '%s'");
}

std::vector<Row> FileRequesterControl::ReadRows() {
  std::vector<Row> rows;
  const std::string folder = FolderPrefix(dir_) + sub_;
  // ".." holds the open folder's path, which no other row does: the choice
  // stays on a row inside a folder.
  if (!sub_.empty()) {
    rows.push_back({"..", sub_, {}});
  }
  for (const FileEntry& entry : ListDataFiles(folder, "/", sort_)) {
    // The only way up is the row added above, which a start folder does not have.
    if (entry.name != "." && entry.name != "..") {
      rows.push_back({entry.name + "/", sub_ + entry.name + "/", {}});
    }
  }
  for (const FileEntry& entry : ListDataFiles(folder, ext_, sort_)) {
    // A file of the extension alone would be taken for "..".
    if (!entry.name.empty()) {
      rows.push_back({entry.name, sub_ + entry.name, {}});
    }
  }
  return rows;
}

void FileRequesterControl::Confirmed(const Row& row) {
  // Inside "old/" a sub-folder's value is longer, such as "old/deeper/", so only ".." can equal
  // sub_.
  if (!sub_.empty() && row.value == sub_) {
    // The search skips the closing slash: "old/deeper/" has 11 characters, so it looks back from
    // index 9, finds the slash at 3 and leaves "old/". "old/" has no earlier slash and leaves the
    // empty start folder.
    const std::size_t slash = sub_.find_last_of('/', sub_.size() >= 2 ? sub_.size() - 2 : 0);
    sub_ =
        slash == std::string::npos || sub_.size() < 2 ? std::string() : sub_.substr(0, slash + 1);
  } else if (!row.value.empty() && row.value.back() == '/' && IsSafeName(row.value)) {
    sub_ = row.value;
  } else {
    // A confirmed file ends here: the open folder and its rows stay as they are.
    return;
  }
  // On the new folder's "..", or on nothing in the folder it started in.
  SetCvarText(sub_);
  Reload();
}

}  // namespace menus
