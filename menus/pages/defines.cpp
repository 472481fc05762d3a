#include "menus/pages/defines.h"

#include <cstdlib>
#include <string>

#include "menus/core/engine.h"
#include "menus/core/script_number.h"
#include "menus/core/script_reader.h"
#include "menus/core/text_case.h"

namespace menus {

engine::Colour TintLiteral(std::string_view text) {
  const std::string s(text);
  // Colours use all 32 bits: read unsigned so 0xff000000 does not saturate.
  return static_cast<engine::Colour>(std::strtoul(s.c_str(), nullptr, 0));
}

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
  const std::string s(text);
  const char* start = s.c_str();
  char* end = nullptr;
  convert(start, &end);
  if (end == start) {
    return false;
  }
  while (*end == ' ' || *end == '\t') {
    ++end;
  }
  return *end == '\0';
}

void ReportNoNumber(ScriptReader* reporter, std::string_view name, const char* what) {
  if (reporter != nullptr && !IsFiller(name)) {
    const std::string n(name);
    reporter->ReportError(false, "'%s' is neither a %s nor a number", n.c_str(), what);
  }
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
    reader.ReportError(false, "'%s' is not a number", t.c_str());
  }
  return false;
}

engine::Colour DefineTables::Tint(std::string_view name) const {
  const auto it = tints.find(name);
  if (it != tints.end()) {
    return it->second;
  }
  if (!IsTintNumber(name)) {
    ReportNoNumber(reporter, name, "defined tint");
  }
  return TintLiteral(name);
}

int DefineTables::ConstInteger(std::string_view name) const {
  const auto it = constants.find(name);
  if (it != constants.end()) {
    return it->second.integer;
  }
  if (!IsDecimalNumber(name)) {
    ReportNoNumber(reporter, name, "defined constant");
  }
  return IntegerLiteral(name);
}

float DefineTables::ConstFloat(std::string_view name) const {
  const auto it = constants.find(name);
  if (it != constants.end()) {
    return it->second.value;
  }
  if (!IsDecimalNumber(name)) {
    ReportNoNumber(reporter, name, "defined constant");
  }
  return FloatLiteral(name);
}

void DefineTables::Clear() {
  tints.clear();
  constants.clear();
  fonts.clear();
}

void ReadDefines(DefineTables& tables, bool isHud) {
  ScriptReader reader;
  reader.OpenScriptFile("defines", !isHud, false);
  ReadDefineStatements(reader, tables, isHud);
}

void ReadDefineStatements(ScriptReader& reader, DefineTables& tables, bool isHud) {
  // The values of the statements; nothing in a defines file is left unsaid.
  const auto values = [&reader](int count) {
    if (reader.ReadArgs(count) && (reader.Arg(0) == ">" || reader.Arg(0) == "<")) {
      reader.ReportNotEnough(count);
      return false;
    }
    return true;
  };
  const auto tint = [&reader](const std::string& text) {
    if (!IsTintNumber(text) && !IsFiller(text)) {
      reader.ReportError(false, "'%s' is not a colour number", text.c_str());
    }
    return TintLiteral(text);
  };
  while (reader.HasMore()) {
    if (!reader.ReadArgs(1)) {
      if (!reader.Arg(0).empty()) {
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
    reader.SetCommand(reader.Arg(0));
    if (keyword == "tint") {
      if (!values(2)) {
        continue;
      }
      const std::string name = reader.Arg(0);
      const engine::Colour value = tint(reader.Arg(1));
      if (reader.ExpectEnd()) {
        tables.tints[name] = value;
      }
    } else if (keyword == "const") {
      if (!values(2)) {
        continue;
      }
      const std::string name = reader.Arg(0);
      CheckDecimal(reader, reader.Arg(1));
      const ConstValue value{IntegerLiteral(reader.Arg(1)), FloatLiteral(reader.Arg(1))};
      if (reader.ExpectEnd()) {
        tables.constants[name] = value;
      }
    } else if (keyword == "font") {
      if (!values(1)) {
        continue;
      }
      const std::string name = reader.Arg(0);
      if (reader.ExpectEnd()) {
        engine::RegisterFont(name.c_str(), 0, 1.0f);
        tables.fonts.insert(name);
      }
    } else if (keyword == "fontremap" && isHud) {
      if (!values(3)) {
        continue;
      }
      const std::string name = reader.Arg(0);
      CheckDecimal(reader, reader.Arg(1));
      CheckDecimal(reader, reader.Arg(2));
      const int target = IntegerLiteral(reader.Arg(1));
      const float scale = FloatLiteral(reader.Arg(2));
      if (reader.ExpectEnd()) {
        engine::RegisterFont(name.c_str(), target, scale);
        tables.fonts.insert(name);
      }
    } else if (keyword == "shader") {
      if (!values(1)) {
        continue;
      }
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
    } else if (keyword == (isHud ? "hud" : "stm") || keyword == (isHud ? "/hud" : "/stm")) {
      reader.SkipToControl();  // the file's own tags
    } else if (keyword == "fontremap") {
      reader.ReportError(true, "warning: 'fontremap' has no effect in the menu defines");
    } else {
      reader.ReportError(true, "Unknown defines statement");
    }
  }
}

bool ReadFontStatement(ScriptReader& reader, FontState& state, const DefineTables* tables) {
  const auto tint = [&](const std::string& text) {
    return tables != nullptr ? tables->Tint(text) : TintLiteral(text);
  };
  while (reader.HasMore() && !reader.ReadArgs(1)) {
    const std::string written = reader.Arg(0);
    const std::string word = Lower(written);
    if (word == "type") {
      reader.ReadArgs(1);
      const std::string& name = reader.Arg(0);
      if (tables != nullptr && tables->fonts.count(name) == 0 && name != ">" && name != "<") {
        reader.ReportError(false, "warning: font '%s' is not registered by the defines file",
                           name.c_str());
      }
      state.font = static_cast<std::uint32_t>(engine::RegisterFont(name.c_str(), 0, 1.0f));
    } else if (word == "tint") {
      reader.ReadArgs(1);
      state.tint = state.atint = tint(reader.Arg(0));
    } else if (word == "atint") {
      reader.ReadArgs(1);
      state.atint = tint(reader.Arg(0));
    } else if (word == "dropshadow") {
      state.font |= kFontDropShadow;
    } else if (word == "blink") {
      state.font |= kFontBlink;
    } else if (word == "typematic") {
      state.font |= kFontTypematic;
    } else if (word == "reset") {
      state.reset1 = 0;
      state.reset2 = 0;
    } else if (word == "speed") {
      reader.ReadArgs(1);
      CheckDecimal(reader, reader.Arg(0));
      const float speed = FloatLiteral(reader.Arg(0));
      if (speed != 0.0f) {
        state.speed = 1.0f / speed;
      }
    } else {
      reader.ReportError(true, "Unrecognised font keyword '%s'", written.c_str());
      return false;
    }
    if (reader.ArgCount() > 0 && (reader.Arg(0) == ">" || reader.Arg(0) == "<")) {
      return true;  // a value word met the bracket
    }
  }
  return true;
}

}  // namespace menus
