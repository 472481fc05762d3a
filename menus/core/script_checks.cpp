/*
 * Looks up the keys, pictures, configs, menus and files that a script names, and reports through
 * the reader what the engine cannot supply. A command text is cut into console lines, then into
 * words, and the first word decides which file is looked up. File answers are kept in the reader's
 * map of known files, so a repeated name needs no second load. A menu that is not found may get
 * the nearest existing name as a suggestion.
 */
#include "menus/core/script_checks.h"

#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include "menus/core/engine.h"
#include "menus/core/nearest_word.h"
#include "menus/core/script_reader.h"
#include "menus/core/text_case.h"

namespace menus {

namespace {

// The words of one console line, quotes dropped.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false;
  for (const char c : line) {
    if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      // Runs of blanks give no empty words, and neither does a quoted "": the words after it move
      // one place forward.
      if (!word.empty()) {
        words.push_back(word);
        word.clear();
      }
    } else {
      word += c;
    }
  }
  if (!word.empty()) {
    words.push_back(word);
  }
  return words;
}

// The console lines of a command text: split at ';' and line ends outside
// quotes, as the engine's buffer splits them.
std::vector<std::string> CommandLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  bool quoted = false;
  for (const char c : text) {
    // The quote itself stays in the line, as Words() needs it later to keep a quoted text
    // together.
    if (c == '"') {
      quoted = !quoted;
    }
    if (!quoted && (c == ';' || c == '\n' || c == '\r')) {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  lines.push_back(line);
  return lines;
}

// A name made at run time ("$menu_next") cannot be checked here.
bool Checkable(const std::string& name) {
  return !name.empty() && name.find('$') == std::string::npos;
}

}  // namespace

int ScriptKeyNumber(ScriptReader& reader, const std::string& name) {
  if (EqualsNoCase(name, "any")) {
    return 0;
  }
  const int key = engine::KeyNameToNumber(name.c_str());
  // A bracket or the filler "error" is what ReadArgs() stores when values run out, so it is not
  // treated as a misspelt key.
  if (key <= 0 && name != ">" && name != "<" && name != "error") {
    reader.ReportError(false, "Unknown key name '%s'", name.c_str());
  }
  return key;
}

int ScriptPicture(ScriptReader& reader, const std::string& name) {
  const int shader = engine::RegisterShader(name.c_str());
  std::int16_t w = 0;
  std::int16_t h = 0;
  engine::GetShaderSize(&w, &h, shader);
  if ((w <= 0 || h <= 0) && name != ">" && name != "<" && name != "error") {
    reader.ReportError(false, "Unable to find \"%s\"", name.c_str());
  }
  return shader;
}

bool DataFileExists(ScriptReader& reader, const std::string& path) {
  // try_emplace() inserts only a new path, so `asked` is true the first time alone. The false put
  // in then stays as the answer for a missing file.
  const auto [known, asked] = reader.KnownFiles().try_emplace(path, false);
  if (asked) {
    void* file = nullptr;
    engine::LoadFile(path.c_str(), &file);
    if (file != nullptr) {
      engine::FreeFile(file);
      known->second = true;
    }
  }
  return known->second;
}

void CheckConfig(ScriptReader& reader, const std::string& name) {
  const std::string path = "menus/" + name + ".cfg";
  // Checkable() comes first, so a name with '$' is neither loaded nor remembered.
  if (Checkable(name) && !DataFileExists(reader, path)) {
    reader.ReportError(false, "No config %s", path.c_str());
  }
}

std::string NearestScriptFile(ScriptReader& reader, const std::string& name, bool isMenu) {
  if (!reader.Suggests()) {
    return {};
  }
  const std::string ext = isMenu ? ".rmf" : ".hud";
  int count = 0;
  engine::FileList list = engine::ListFiles(isMenu ? "menus" : "huds", ext.c_str(), &count);
  if (list == nullptr) {
    return {};
  }
  NearestWord nearest(name);
  for (int i = 0; i < count; ++i) {
    std::string_view file = list[i] != nullptr ? list[i] : "";
    // "options.rmf" is considered as "options"; a file called just ".rmf" is passed over.
    if (file.size() > ext.size()) {
      nearest.Consider(file.substr(0, file.size() - ext.size()));
    }
  }
  engine::FreeFileList(list);
  return nearest.Suggestion();
}

void CheckCommandFiles(ScriptReader& reader, const std::string& command) {
  for (const std::string& line : CommandLines(command)) {
    const std::vector<std::string> words = Words(line);
    if (words.size() < 2) {
      continue;
    }
    const std::string verb = Lower(words[0]);
    if (verb == "menu" || verb == "intermission") {
      // The lookup uses lower case: "menu Gone" asks for menus/gone.rmf. The path after "exec"
      // keeps its case.
      const std::string name = Lower(words[1]);
      if (Checkable(name) && !DataFileExists(reader, "menus/" + name + ".rmf")) {
        char message[256];
        std::snprintf(message, sizeof message,
                      "'%s' opens the menu %s, but there is no menus/%s.rmf", line.c_str(),
                      name.c_str(), name.c_str());
        const std::string suggestion = NearestScriptFile(reader, name, true);
        reader.ReportMessage(false, message, suggestion.empty() ? nullptr : suggestion.c_str());
      }
    } else if (verb == "exec") {
      if (Checkable(words[1]) && !DataFileExists(reader, words[1])) {
        reader.ReportError(false, "'%s' runs %s, which the data folder does not have", line.c_str(),
                           words[1].c_str());
      }
    } else if (verb == "confirm" && words.size() >= 4) {
      // In "confirm ui_q here nope" the configs are the third and fourth words; "ui_q" is not
      // looked up.
      CheckConfig(reader, words[2]);
      CheckConfig(reader, words[3]);
    }
  }
}

}  // namespace menus
