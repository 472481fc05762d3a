/*
 * Fills two boxes with the saved games found in the save folder. Both use the file's name as the
 * row's value and take the time played from text lines inside the file; the load box shows the
 * name itself, the load list a level title looked up in the engine's string packages. Keyword
 * handlers store the options while the block is parsed, and ReadRows uses them afterwards. In the
 * load list, Picked also copies the chosen game's time and difficulty to two optional cvars.
 */
#include "menus/controls/save_boxes.h"

#include <array>
#include <sstream>

#include "menus/controls/file_list.h"
#include "menus/core/engine.h"
#include "menus/core/engine_buffer.h"
#include "menus/core/safe_name.h"
#include "menus/core/script_reader.h"
#include "menus/pages/control_parse.h"

namespace menus {

namespace {

constexpr const char* kSaveDir = "save/";
constexpr const char* kSaveExt = ".vexa";
constexpr const char* kNewSave = "New saved game";

// Puts the key into the format and looks the result up: "LEVELNAMES_%s" with "base1" asks for
// "LEVELNAMES_base1". When there is no such string, or it is empty, the bare key is returned, so
// the player still sees something.
std::string Package(engine::Format format, const std::string& key) {
  const char* reference = engine::FormatTemp(format, key.c_str());
  const char* text = reference != nullptr ? engine::GetPackageString(reference) : nullptr;
  return text != nullptr && *text != '\0' ? std::string(text) : key;
}

}  // namespace

// Takes a name without folder or extension. A refused name or a file that does not load gives an
// info with all fields empty, which callers treat as nothing known.
SaveInfo ReadSaveInfo(const std::string& name) {
  SaveInfo info;
  if (!IsSafeName(name)) {
    return info;
  }
  const std::string path = std::string(kSaveDir) + name + kSaveExt;
  void* buffer = nullptr;
  const int length = engine::LoadFile(path.c_str(), &buffer);
  if (buffer == nullptr) {
    return info;
  }
  // The stream holds its own copy of the text, so the buffer can be freed before the lines are
  // read. A negative length counts as no text.
  std::istringstream lines(std::string(static_cast<const char*>(buffer),
                                       static_cast<std::size_t>(length > 0 ? length : 0)));
  engine::FreeFile(buffer);
  std::string line;
  while (std::getline(lines, line)) {
    // Splits at the first space only, so "level the old mine" gives the word "level" and the value
    // "the old mine". Lines without a space are passed over, and of two lines with the same word
    // the later one wins.
    const std::size_t space = line.find(' ');
    if (space == std::string::npos) {
      continue;
    }
    const std::string word = line.substr(0, space);
    std::string value = line.substr(space + 1);
    // getline leaves the '\r' of a Windows line ending in place; it would otherwise become part of
    // the value and spoil a package lookup.
    while (!value.empty() && (value.back() == '\r' || value.back() == ' ')) {
      value.pop_back();
    }
    if (word == "level") {
      info.level = value;
    } else if (word == "time") {
      info.time = value;
    } else if (word == "difficulty") {
      info.difficulty = value;
    }
  }
  return info;
}

LoadBoxControl::LoadBoxControl(ControlBlock& block) : RowBoxControl(block, ControlKind::kLoadBox) {}

// The saved-game boxes' own keywords; the tables read their values first.
struct SaveWords {
  template <class Self>
  static void Saving(Self& c, ScriptReader& /*r*/) {
    c.saving_ = true;
  }
  template <class Self>
  static void Sort(Self& c, ScriptReader& r) {
    c.sort_ = r.Arg(0);
  }
  static void Auto(LoadListControl& c, ScriptReader& /*r*/) { c.auto_ = true; }
  // The fields the table names.
  static constexpr auto kTimeCvar = &LoadListControl::timeCvar_;
  static constexpr auto kDiffCvar = &LoadListControl::diffCvar_;
  // The field is a template argument, so one body serves both cvars and each instance is still a
  // plain function that fits the keyword table.
  template <engine::CvarRecord* LoadListControl::*Field>
  static void Cvar(LoadListControl& c, ScriptReader& r) {
    c.*Field = engine::CvarGet(r.Arg(0).c_str(), "", 0);
  }
};

namespace {

using K = ArgKind;
using Box = LoadBoxControl;
using List = LoadListControl;

constexpr std::array<ControlKeyword<Box>, 4> kLoadBox{{
    {"sort", Args(K::kName), SaveWords::Sort<Box>, "orders the rows"},
    {"saving", Args(), SaveWords::Saving<Box>, "a first row for a new saved game"},
    {"backfill", Args(K::kTint), RowWords::Backfill<Box>, "the colour behind the chosen row"},
    {"spacing", Args(K::kConstant), RowWords::Spacing<Box>, "room between the rows"},
}};
// A table that breaks the rules of WellFormed stops the build here.
static_assert(WellFormed(kLoadBox));

constexpr std::array<ControlKeyword<List>, 6> kLoadList{{
    {"sort", Args(K::kName), SaveWords::Sort<List>, "orders the rows"},
    {"auto", Args(), SaveWords::Auto, "shows the automatic saves too"},
    {"saving", Args(), SaveWords::Saving<List>, "a first row for a new saved game"},
    {"timecvar", Args(K::kCvar), SaveWords::Cvar<SaveWords::kTimeCvar>,
     "gets the chosen game's time played"},
    {"diffcvar", Args(K::kCvar), SaveWords::Cvar<SaveWords::kDiffCvar>, "gets its difficulty"},
    {"backfill", Args(K::kTint), RowWords::Backfill<List>, "the colour behind the chosen row"},
}};
static_assert(WellFormed(kLoadList));

}  // namespace

constexpr KeywordTableView kLoadBoxKeywords = ViewOf<kLoadBox>("loadbox");
constexpr KeywordTableView kLoadListKeywords = ViewOf<kLoadList>("loadlist");

bool LoadBoxControl::Parse(ScriptReader& reader) {
  return ParseBlock<LoadBoxControl>(reader, kLoadBox, "Unrecognised loadbox keyword '%s'");
}

std::vector<Row> LoadBoxControl::ReadRows() {
  std::vector<Row> rows;
  if (saving_) {
    rows.push_back({kNewSave, "", {}});
  }
  // Each row loads its save file for the time, work that is done when the rows are read and not on
  // each frame.
  for (const FileEntry& entry : ListDataFiles(kSaveDir, kSaveExt, sort_)) {
    rows.push_back({entry.name, entry.name, ReadSaveInfo(entry.name).time});
  }
  return rows;
}

LoadListControl::LoadListControl(ControlBlock& block)
    : RowBoxControl(block, ControlKind::kLoadList) {}

bool LoadListControl::Parse(ScriptReader& reader) {
  return ParseBlock<LoadListControl>(reader, kLoadList, "Unrecognised loadlist keyword '%s'");
}

std::vector<Row> LoadListControl::ReadRows() {
  std::vector<Row> rows;
  if (saving_) {
    rows.push_back({kNewSave, "", {}});
  }
  for (const FileEntry& entry : ListDataFiles(kSaveDir, kSaveExt, sort_)) {
    // True only when the name starts with the prefix: "auto_base1" is automatic, "my_auto_1" is
    // not. Unwanted ones are skipped before their file is loaded.
    const bool automatic = entry.name.rfind("auto_", 0) == 0;
    if (automatic && !auto_) {
      continue;
    }
    const SaveInfo info = ReadSaveInfo(entry.name);
    // A save that names no level is listed under its file name.
    const std::string level =
        info.level.empty() ? entry.name : Package("LEVELNAMES_%s", info.level);
    // The package's word for entering goes before an automatic save's level; without such a string
    // the row reads "ENTERING base1".
    const std::string text = automatic ? Package("GENERIC_%s", "ENTERING") + " " + level : level;
    rows.push_back({text, entry.name, info.time});
  }
  return rows;
}

void LoadListControl::Picked(const Row& row) {
  // Read from the file again, because the row carries the time but not the difficulty.
  const SaveInfo info = ReadSaveInfo(row.value);
  if (timeCvar_ != nullptr) {
    // Written even when the time is empty, so that nothing is left over from the game chosen
    // before.
    engine::CvarSet(timeCvar_->name, info.time.c_str());
  }
  if (diffCvar_ != nullptr) {
    // An empty difficulty skips the lookup, which would have no key to work with. The temporary
    // string lives until CvarSet returns, so its c_str() stays valid for the call.
    engine::CvarSet(diffCvar_->name,
                    info.difficulty.empty() ? "" : Package("GENERIC_%s", info.difficulty).c_str());
  }
}

}  // namespace menus
