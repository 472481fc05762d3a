#include "menus/controls/save_boxes.h"

#include <sstream>

#include "menus/controls/file_list.h"
#include "menus/core/engine.h"
#include "menus/core/engine_buffer.h"
#include "menus/core/safe_name.h"
#include "menus/core/script_reader.h"

namespace menus {

namespace {

constexpr const char* kSaveDir = "save/";
constexpr const char* kSaveExt = ".vexa";
constexpr const char* kNewSave = "New saved game";

std::string Package(engine::Format format, const std::string& key) {
  const char* reference = engine::FormatTemp(format, key.c_str());
  const char* text = reference != nullptr ? engine::GetPackageString(reference) : nullptr;
  return text != nullptr && *text != '\0' ? std::string(text) : key;
}

}  // namespace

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
  std::istringstream lines(std::string(static_cast<const char*>(buffer),
                                       static_cast<std::size_t>(length > 0 ? length : 0)));
  engine::FreeFile(buffer);
  std::string line;
  while (std::getline(lines, line)) {
    const std::size_t space = line.find(' ');
    if (space == std::string::npos) {
      continue;
    }
    const std::string word = line.substr(0, space);
    std::string value = line.substr(space + 1);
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

LoadBoxControl::LoadBoxControl(Stm& stm) : RowBoxControl(stm, ControlKind::kLoadBox) {}

bool LoadBoxControl::Parse(ScriptReader& reader) {
  return ParseBlock(
      reader,
      [&](const std::string& word) {
        if (EqualsNoCase(word, "sort")) {
          if (ReadValues(reader, 1)) {
            sort_ = Value(reader, 0);
          }
          return true;
        }
        if (EqualsNoCase(word, "saving")) {
          saving_ = true;
          return true;
        }
        return RowKeyword(reader, word);
      },
      "Unrecognised loadbox keyword '%s'");
}

std::vector<Row> LoadBoxControl::ReadRows() {
  std::vector<Row> rows;
  if (saving_) {
    rows.push_back({kNewSave, "", {}});
  }
  for (const FileEntry& entry : ListDataFiles(kSaveDir, kSaveExt, sort_)) {
    rows.push_back({entry.name, entry.name, ReadSaveInfo(entry.name).time});
  }
  return rows;
}

LoadListControl::LoadListControl(Stm& stm) : RowBoxControl(stm, ControlKind::kLoadList) {}

bool LoadListControl::Parse(ScriptReader& reader) {
  return ParseBlock(
      reader,
      [&](const std::string& word) {
        const auto is = [&](const char* k) { return EqualsNoCase(word, k); };
        if (is("sort")) {
          if (ReadValues(reader, 1)) {
            sort_ = Value(reader, 0);
          }
        } else if (is("auto")) {
          auto_ = true;
        } else if (is("saving")) {
          saving_ = true;
        } else if (is("timecvar") || is("diffcvar")) {
          if (ReadValues(reader, 1)) {
            (is("timecvar") ? timeCvar_ : diffCvar_) =
                engine::CvarGet(Value(reader, 0).c_str(), "", 0);
          }
        } else if (is("backfill")) {
          return RowKeyword(reader, word);
        } else {
          return false;
        }
        return true;
      },
      "Unrecognised loadlist keyword '%s'");
}

std::vector<Row> LoadListControl::ReadRows() {
  std::vector<Row> rows;
  if (saving_) {
    rows.push_back({kNewSave, "", {}});
  }
  for (const FileEntry& entry : ListDataFiles(kSaveDir, kSaveExt, sort_)) {
    const bool automatic = entry.name.rfind("auto_", 0) == 0;
    if (automatic && !auto_) {
      continue;
    }
    const SaveInfo info = ReadSaveInfo(entry.name);
    const std::string level =
        info.level.empty() ? entry.name : Package("LEVELNAMES_%s", info.level);
    const std::string text = automatic ? Package("GENERIC_%s", "ENTERING") + " " + level : level;
    rows.push_back({text, entry.name, info.time});
  }
  return rows;
}

void LoadListControl::Picked(const Row& row) {
  const SaveInfo info = ReadSaveInfo(row.value);
  if (timeCvar_ != nullptr) {
    engine::CvarSet(timeCvar_->name, info.time.c_str());
  }
  if (diffCvar_ != nullptr) {
    engine::CvarSet(diffCvar_->name,
                    info.difficulty.empty() ? "" : Package("GENERIC_%s", info.difficulty).c_str());
  }
}

}  // namespace menus
