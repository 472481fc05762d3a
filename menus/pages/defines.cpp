/*
 * Turns the text of menu and HUD scripts into colours, numbers and font settings. A statement loop
 * reads an open defines script, finds each keyword in a row table and lets that row's handler
 * store into the caller's tables or register a font or picture with the engine. Later lookups try
 * those tables first and fall back to reading the text as a literal, with a report when it is
 * neither. The font statement works in the same way on a FontState, word by word, and takes its
 * tints from the same tables.
 */
#include "menus/pages/defines.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "menus/core/engine.h"
#include "menus/core/keyword_table.h"
#include "menus/core/nearest_word.h"
#include "menus/core/script_number.h"
#include "menus/core/script_reader.h"
#include "menus/core/text_case.h"

namespace menus {

// Base 0 lets the prefix choose: 0x means hexadecimal and a leading 0 octal, so "010" gives 8.
// Text that does not start with a number gives 0.
engine::Colour TintLiteral(std::string_view text) {
  const std::string s(text);
  // Colours use all 32 bits: read unsigned so 0xff000000 does not saturate.
  return static_cast<engine::Colour>(std::strtoul(s.c_str(), nullptr, 0));
}

// Base 10 stops at the first character that is no digit, so "7.5" gives 7 and "010" gives 10. The
// wide read lets a number too big for an int reach the clamp instead of wrapping.
int IntegerLiteral(std::string_view text) {
  const std::string s(text);
  return ClampScriptInteger(std::strtoll(s.c_str(), nullptr, 10));
}

float FloatLiteral(std::string_view text) {
  const std::string s(text);
  return ClampScriptNumber(std::strtod(s.c_str(), nullptr));
}

namespace {

// The texts a read puts where values were missing; reported by the reader.
bool IsFiller(std::string_view text) {
  return text == "error" || text == ">" || text == "<";
}

// All of `text` read by a conversion, blanks around it allowed.
template <class Convert>
bool ReadsWhole(std::string_view text, Convert convert) {
  // The C conversions need a terminated string, which a view does not promise.
  const std::string s(text);
  const char* start = s.c_str();
  char* end = nullptr;
  convert(start, &end);
  // Nothing was converted: the text is empty or starts with no number. Without this test an empty
  // text would pass as a whole number below.
  if (end == start) {
    return false;
  }
  while (*end == ' ' || *end == '\t') {
    ++end;
  }
  return *end == '\0';
}

// "12px": a number with a unit after it; what to write instead, else empty.
std::string UnitNote(std::string_view text) {
  // "12px" leaves "px" after the number, so the note says to write 12, and "50%" is treated alike.
  // "red" has no number in front and "12-4" has more than letters behind it, so neither gets a
  // note.
  const std::string s(text);
  char* end = nullptr;
  std::strtod(s.c_str(), &end);
  if (end == s.c_str() || *end == '\0') {
    return {};
  }
  for (const char* c = end; *c != '\0'; ++c) {
    // The cast keeps isalpha defined for bytes above 127, which are negative where char is signed.
    if (std::isalpha(static_cast<unsigned char>(*c)) == 0 && *c != '%') {
      return {};
    }
  }
  return "numbers take no units: write " + s.substr(0, static_cast<std::size_t>(end - s.c_str()));
}

// Only so many names are looked through for a suggestion.
constexpr std::size_t kMostSuggestedNames = 1024;

// A unit note wins over a spelling suggestion: the names are searched only when there is no note.
// Without a reporter the caller's fallback to a literal stays silent.
template <class Map>
void ReportNoNumber(ScriptReader* reporter, std::string_view name, const char* what,
                    const Map& known) {
  if (reporter == nullptr || IsFiller(name)) {
    return;
  }
  const std::string n(name);
  char message[256];
  std::snprintf(message, sizeof message, "'%s' is neither a %s nor a number", n.c_str(), what);
  std::string detail = UnitNote(name);
  if (detail.empty() && known.size() <= kMostSuggestedNames) {
    NearestWord nearest(name, reporter->Suggests());
    for (const auto& entry : known) {
      nearest.Consider(entry.first);
    }
    detail = nearest.Suggestion();
  }
  reporter->ReportMessage(false, message, detail.empty() ? nullptr : detail.c_str());
}

}  // namespace

bool IsTintNumber(std::string_view text) {
  return ReadsWhole(text, [](const char* s, char** end) { return std::strtoul(s, end, 0); });
}

bool IsDecimalNumber(std::string_view text) {
  return ReadsWhole(text, [](const char* s, char** end) { return std::strtod(s, end); });
}

bool CheckDecimal(ScriptReader& reader, std::string_view text) {
  if (IsDecimalNumber(text)) {
    return true;
  }
  if (!IsFiller(text)) {
    const std::string t(text);
    char message[256];
    std::snprintf(message, sizeof message, "'%s' is not a number", t.c_str());
    const std::string note = UnitNote(text);
    reader.ReportMessage(false, message, note.empty() ? nullptr : note.c_str());
  }
  return false;
}

// Defined names come first, so a tint named like a number hides that number. A report does not
// stop the lookup: an undefined plain word still comes out as 0.
engine::Colour DefineTables::Tint(std::string_view name) const {
  const auto it = tints.find(name);
  if (it != tints.end()) {
    return it->second;
  }
  if (!IsTintNumber(name)) {
    ReportNoNumber(reporter, name, "defined tint", tints);
  }
  return TintLiteral(name);
}

// An undefined "12px" is reported with a unit note and still read as 12.
int DefineTables::ConstInteger(std::string_view name) const {
  const auto it = constants.find(name);
  if (it != constants.end()) {
    return it->second.integer;
  }
  if (!IsDecimalNumber(name)) {
    ReportNoNumber(reporter, name, "defined constant", constants);
  }
  return IntegerLiteral(name);
}

float DefineTables::ConstFloat(std::string_view name) const {
  const auto it = constants.find(name);
  if (it != constants.end()) {
    return it->second.value;
  }
  if (!IsDecimalNumber(name)) {
    ReportNoNumber(reporter, name, "defined constant", constants);
  }
  return FloatLiteral(name);
}

void DefineTables::Clear() {
  tints.clear();
  constants.clear();
  fonts.clear();
}

// Adds to what the tables already hold: a name read again replaces its old value and the others
// stay. Call Clear first for a fresh start.
void ReadDefines(DefineTables& tables, bool isHud) {
  ScriptReader reader;
  reader.OpenScriptFile("defines", !isHud, false);
  ReadDefineStatements(reader, tables, isHud);
}

namespace {

// A colour of the defines: a number, as nothing is defined yet.
engine::Colour DefinedTint(ScriptReader& reader, const std::string& text) {
  if (!IsTintNumber(text) && !IsFiller(text)) {
    reader.ReportError(false, "'%s' is not a colour number", text.c_str());
  }
  return TintLiteral(text);
}

// Stores only after ExpectEnd has accepted the end of the statement, so <tint extra 1 2> defines
// nothing.
void DefineTint(DefineTables& tables, ScriptReader& reader) {
  const std::string name = reader.Arg(0);
  const engine::Colour value = DefinedTint(reader, reader.Arg(1));
  if (reader.ExpectEnd()) {
    tables.tints[name] = value;
  }
}

// Keeps both readings of one text: "7.5" is stored as integer 7 and value 7.5, each for its own
// lookup.
void DefineConst(DefineTables& tables, ScriptReader& reader) {
  const std::string name = reader.Arg(0);
  CheckDecimal(reader, reader.Arg(1));
  const ConstValue value{IntegerLiteral(reader.Arg(1)), FloatLiteral(reader.Arg(1))};
  if (reader.ExpectEnd()) {
    tables.constants[name] = value;
  }
}

// Registering with the engine is not enough: the name must also enter the set, or FontType warns
// about it.
void DefineFont(DefineTables& tables, ScriptReader& reader) {
  const std::string name = reader.Arg(0);
  if (reader.ExpectEnd()) {
    engine::RegisterFont(name.c_str(), 0, 1.0f);
    tables.fonts.insert(name);
  }
}

void DefineFontRemap(DefineTables& tables, ScriptReader& reader) {
  const std::string name = reader.Arg(0);
  CheckDecimal(reader, reader.Arg(1));
  CheckDecimal(reader, reader.Arg(2));
  const int target = IntegerLiteral(reader.Arg(1));
  const float scale = FloatLiteral(reader.Arg(2));
  if (reader.ExpectEnd()) {
    engine::RegisterFont(name.c_str(), target, scale);
    tables.fonts.insert(name);
  }
}

// Leaves the tables alone, as registering is the whole effect. A width or height of 0 or less is
// taken to mean that the picture was not found.
void DefineShader(DefineTables& /*tables*/, ScriptReader& reader) {
  const std::string name = reader.Arg(0);
  if (reader.ExpectEnd()) {
    const int shader =
        engine::RegisterShader(engine::FormatTemp("%s/%s", "gfx/menus", name.c_str()));
    std::int16_t w = 0;
    std::int16_t h = 0;
    engine::GetShaderSize(&w, &h, shader);
    if (w <= 0 || h <= 0) {
      reader.ReportError(false, "Unable to find \"gfx/menus/%s\"", name.c_str());
    }
  }
}

// A statement's handler, and whether only the HUD defines take it.
struct DefineHandler {
  bool hudOnly;
  void (*run)(DefineTables&, ScriptReader&);
};

using K = ArgKind;

// The argument list of a row sets how many values are read before its handler runs, so a handler
// that uses Arg(2) needs three entries there.
constexpr std::array<KeywordRow<DefineHandler>, 5> kDefines{{
    {"tint", Args(K::kName, K::kNumber), {false, DefineTint}, "a colour name"},
    {"const", Args(K::kName, K::kNumber), {false, DefineConst}, "a number name"},
    {"font", Args(K::kName), {false, DefineFont}, "registers the font"},
    {"fontremap",
     Args(K::kName, K::kNumber, K::kNumber),
     {true, DefineFontRemap},
     "registers the font with a scale (HUD defines only)"},
    {"shader", Args(K::kName), {false, DefineShader}, "registers a picture of gfx/menus"},
}};
static_assert(WellFormed(kDefines));

// The values of a statement; nothing in a defines file is left unsaid.
bool StatementValues(ScriptReader& reader, int count) {
  // A bracket in the place of the first value means the statement has no values at all, and its
  // handler is then not run.
  if (reader.ReadArgs(count) && (reader.Arg(0) == ">" || reader.Arg(0) == "<")) {
    reader.ReportNotEnough(count);
    return false;
  }
  return true;
}

}  // namespace

constexpr KeywordTableView kDefinesKeywords = ViewOf<kDefines>("defines");

void ReadDefineStatements(ScriptReader& reader, DefineTables& tables, bool isHud) {
  while (reader.HasMore()) {
    if (!reader.ReadArgs(1)) {
      if (!reader.Arg(0).empty()) {
        // Cleared so that the report does not name the statement before this text as its command.
        reader.SetCommand("");
        reader.ReportError(false,
                           "warning: text outside brackets ('%s') has no effect in a defines file",
                           reader.Arg(0).c_str());
      }
      continue;
    }
    if (!reader.HasMore()) {
      continue;
    }
    reader.ReadArgs(1);
    // Statements in any letter case, as every keyword.
    const std::string keyword = Lower(reader.Arg(0));
    // Reports show the keyword as the script spells it, while the lookup uses the lower-case copy.
    reader.SetCommand(reader.Arg(0));
    if (const auto* row = FindKeyword<DefineHandler>(kDefines, keyword)) {
      if (row->handler.hudOnly && !isHud) {
        reader.ReportError(true, "warning: '%s' has no effect in the menu defines",
                           std::string(row->keyword).c_str());
      } else if (StatementValues(reader, row->args.count)) {
        row->handler.run(tables, reader);
      }
    } else if (keyword == (isHud ? "hud" : "stm") || keyword == (isHud ? "/hud" : "/stm")) {
      reader.SkipToControl();  // the file's own tags
    } else {
      // The other system's tags end up here too: "hud" is an unknown statement in the menu
      // defines.
      NearestWord nearest(keyword, reader.Suggests());
      nearest.ConsiderRows(kDefines);
      const std::string suggestion = nearest.Suggestion();
      reader.ReportMessage(true, "Unknown defines statement",
                           suggestion.empty() ? nullptr : suggestion.c_str());
    }
  }
}

namespace {

// What the words of a "font" statement change.
struct FontWords {
  // Refers to the caller's state, so each word takes effect at once and the words before an
  // unknown one stay applied.
  FontState& state;
  const DefineTables* tables;

  engine::Colour Tint(const std::string& text) const {
    return tables != nullptr ? tables->Tint(text) : TintLiteral(text);
  }
};

// Assigning the whole font value drops the style flags set before it, so "type" has to come before
// "dropshadow", "blink" and "typematic" in a statement. A name missing from the defines is warned
// about but registered all the same.
void FontType(FontWords& f, ScriptReader& reader) {
  const std::string& name = reader.Arg(0);
  if (f.tables != nullptr && f.tables->fonts.count(name) == 0 && name != ">" && name != "<") {
    reader.ReportError(false, "warning: font '%s' is not registered by the defines file",
                       name.c_str());
  }
  f.state.font = static_cast<std::uint32_t>(engine::RegisterFont(name.c_str(), 0, 1.0f));
}

template <std::uint32_t Flag>
void FontFlag(FontWords& f, ScriptReader& /*reader*/) {
  f.state.font |= Flag;
}

// The script gives characters a second and the state keeps the inverse, the seconds for one
// character: 4 becomes 0.25. A speed of 0 leaves the old one in place, which also avoids the
// division by zero.
void FontSpeed(FontWords& f, ScriptReader& reader) {
  CheckDecimal(reader, reader.Arg(0));
  const float speed = FloatLiteral(reader.Arg(0));
  if (speed != 0.0f) {
    f.state.speed = 1.0f / speed;
  }
}

using FontHandler = void (*)(FontWords&, ScriptReader&);

// Words act in the order they are written. As "tint" sets both colours, "atint" has to follow it
// to make the hover colour differ.
constexpr std::array<KeywordRow<FontHandler>, 8> kFont{{
    {"type", Args(K::kName), FontType, "the font of that name; drops the style flags"},
    {"tint", Args(K::kTint),
     [](FontWords& f, ScriptReader& r) { f.state.tint = f.state.atint = f.Tint(r.Arg(0)); },
     "the text colour, and the hover colour too"},
    {"atint", Args(K::kTint),
     [](FontWords& f, ScriptReader& r) { f.state.atint = f.Tint(r.Arg(0)); },
     "the colour of a button's text while hovered or focused"},
    {"dropshadow", Args(), FontFlag<kFontDropShadow>, "a dark shadow one pixel down and right"},
    {"blink", Args(), FontFlag<kFontBlink>, "text blinks"},
    {"typematic", Args(), FontFlag<kFontTypematic>, "text types itself out"},
    {"reset", Args(),
     [](FontWords& f, ScriptReader&) {
       f.state.reset1 = 0;
       f.state.reset2 = 0;
     },
     "resets the typing state"},
    {"speed", Args(K::kNumber), FontSpeed, "characters a second of typematic text"},
}};
static_assert(WellFormed(kFont));

}  // namespace

constexpr KeywordTableView kFontKeywords = ViewOf<kFont>("font");

bool ReadFontStatement(ScriptReader& reader, FontState& state, const DefineTables* tables) {
  FontWords words{state, tables};
  while (reader.HasMore() && !reader.ReadArgs(1)) {
    const std::string written = reader.Arg(0);
    const auto* row = FindKeyword<FontHandler>(kFont, written);
    if (row == nullptr) {
      NearestWord nearest(written, reader.Suggests());
      nearest.ConsiderRows(kFont);
      reader.ReportUnknown(true, "Unrecognised font keyword '%s'", written, nearest.Suggestion());
      return false;
    }
    // A word without values skips the read, so Arg(0) is still the word itself and the bracket
    // test below does not match.
    if (row->args.count > 0) {
      reader.ReadArgs(row->args.count);
    }
    row->handler(words, reader);
    // The closing bracket has been used up as a value here, so reading on would take in text
    // behind the statement.
    if (reader.ArgCount() > 0 && (reader.Arg(0) == ">" || reader.Arg(0) == "<")) {
      return true;  // a value word met the bracket
    }
  }
  return true;
}

}  // namespace menus
