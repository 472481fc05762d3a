// The fuzz dictionaries hold every word the module reads: the keywords of
// every keyword table, the words of the reference's keyword tables, and its
// console commands and cvars (scripts run them from keys and configs too).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "menus/core/keyword_table.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

// The words between backticks, split at blanks.
std::vector<std::string> Quoted(const std::string& text) {
  std::vector<std::string> words;
  static const std::regex kQuoted("`([^`]+)`");
  for (std::sregex_iterator it(text.begin(), text.end(), kQuoted), end; it != end; ++it) {
    std::istringstream parts((*it)[1].str());
    for (std::string word; parts >> word;) {
      words.push_back(word);
    }
  }
  return words;
}

// One entry as libFuzzer reads it: the text between the first and the last
// double quote, with \\, \" and \xAB escapes; false for what it refuses.
bool ParseEntry(const std::string& line, std::string& entry) {
  const std::size_t open = line.find('"');
  const std::size_t close = line.find_last_not_of(" \t\r");
  if (open == std::string::npos || close == std::string::npos || close <= open + 1 ||
      line[close] != '"') {
    return false;
  }
  entry.clear();
  for (std::size_t i = open + 1; i < close; ++i) {
    const char c = line[i];
    if (c != '\\') {
      entry += c;
    } else if (i + 1 < close && (line[i + 1] == '\\' || line[i + 1] == '"')) {
      entry += line[++i];
    } else if (i + 3 < close && line[i + 1] == 'x' && std::isxdigit(line[i + 2]) &&
               std::isxdigit(line[i + 3])) {
      entry += static_cast<char>(std::stoi(line.substr(i + 2, 2), nullptr, 16));
      i += 3;
    } else {
      return false;
    }
  }
  return true;
}

// The entries of a libFuzzer dictionary; a line it cannot read is a failure
// (libFuzzer would refuse the whole file).
std::set<std::string> ReadDictionary(const fs::path& path) {
  std::set<std::string> entries;
  int number = 0;
  for (const std::string& line : Lines(ReadFile(path))) {
    ++number;
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') {
      continue;
    }
    std::string entry;
    if (!ParseEntry(line, entry)) {
      ADD_FAILURE() << path << ":" << number << ": not a dictionary entry: " << line;
      continue;
    }
    entries.insert(entry);
  }
  return entries;
}

struct Reference {
  std::vector<std::string> keywords;  // of every keyword table
  int tables = 0;
  std::vector<std::string> commands;  // console commands
  std::vector<std::string> cvars;
};

// The first cells of the table rows that follow line `at`.
std::vector<std::string> FirstCells(const std::vector<std::string>& lines, std::size_t at) {
  std::vector<std::string> words;
  for (std::size_t row = at + 1; row < lines.size() && lines[row].rfind("|", 0) == 0; ++row) {
    const std::size_t end = lines[row].find('|', 1);
    for (const std::string& word : Quoted(lines[row].substr(1, end - 1))) {
      words.push_back(word);
    }
  }
  return words;
}

Reference ReadReference(const std::string& text) {
  Reference ref;
  const std::vector<std::string> lines = Lines(text);
  static const std::regex kMarker(R"(^<!-- keywords [a-z-]+(: .*)? -->$)");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::vector<std::string>* into = nullptr;
    if (std::regex_match(lines[i], kMarker)) {
      into = &ref.keywords;
      ++ref.tables;
    } else if (lines[i].rfind("| Command |", 0) == 0) {
      into = &ref.commands;
    } else if (lines[i].rfind("| Cvar |", 0) == 0) {
      into = &ref.cvars;
    }
    if (into != nullptr) {
      for (const std::string& word : FirstCells(lines, i)) {
        into->push_back(word);
      }
    }
  }
  return ref;
}

class DictionaryTest : public ::testing::Test {
 protected:
  const fs::path root_ = SOURCE_DIR;
  const std::set<std::string> script_ = ReadDictionary(root_ / "fuzz/dict/script.dict");
  const std::set<std::string> console_ = ReadDictionary(root_ / "fuzz/dict/console.dict");
  const Reference ref_ = ReadReference(ReadFile(root_ / "docs/scripting.md"));
};

TEST_F(DictionaryTest, ReadsTheTablesItChecksAgainst) {
  // A table this test cannot read would let its words go unchecked.
  ASSERT_NE(menus::FindKeywordTable("command"), nullptr);
  EXPECT_GE(menus::FindKeywordTable("command")->size, 50u);
  ASSERT_NE(menus::FindKeywordTable("common"), nullptr);
  EXPECT_GE(menus::FindKeywordTable("common")->size, 50u);
  EXPECT_GE(menus::KeywordTables().size(), 20u);
  EXPECT_GE(ref_.tables, 20);
  EXPECT_GE(ref_.keywords.size(), 200u);
  for (const char* command : {"menu", "select", "hudxfade", "usergrenades"}) {
    EXPECT_NE(std::ranges::find(ref_.commands, command), ref_.commands.end()) << command;
  }
  for (const char* cvar : {"ui_keepaspect", "menu_next", "menu_prev", "cl_paused"}) {
    EXPECT_NE(std::ranges::find(ref_.cvars, cvar), ref_.cvars.end()) << cvar;
  }
  EXPECT_GE(script_.size(), 100u);
  EXPECT_GE(console_.size(), 20u);
}

TEST_F(DictionaryTest, ScriptWordsHoldEveryKeyword) {
  for (const menus::KeywordTableView* table : menus::KeywordTables()) {
    for (std::size_t i = 0; i < table->size; ++i) {
      const std::string keyword((*table)[i].keyword);
      EXPECT_TRUE(script_.contains(keyword)) << table->context << " keyword " << keyword;
    }
  }
  for (const std::string& keyword : ref_.keywords) {
    EXPECT_TRUE(script_.contains(keyword)) << "reference keyword " << keyword;
  }
  // Scripts run console lines from keys, configs and cbuf.
  for (const auto* words : {&ref_.commands, &ref_.cvars}) {
    for (const std::string& word : *words) {
      EXPECT_TRUE(script_.contains(word)) << "console word " << word;
    }
  }
}

TEST_F(DictionaryTest, ConsoleWordsHoldEveryCommandAndCvar) {
  for (const auto* words : {&ref_.commands, &ref_.cvars}) {
    for (const std::string& word : *words) {
      EXPECT_TRUE(console_.contains(word)) << "console word " << word;
    }
  }
}

}  // namespace
