#include "menus/pages/defines.h"

#include <cstdlib>
#include <string>

#include "menus/core/engine.h"
#include "menus/core/script_reader.h"

namespace menus {

engine::Colour TintLiteral(std::string_view text) {
  const std::string s(text);
  // Colours use all 32 bits: read unsigned so 0xff000000 does not saturate.
  return static_cast<engine::Colour>(std::strtoul(s.c_str(), nullptr, 0));
}

int IntegerLiteral(std::string_view text) {
  const std::string s(text);
  return static_cast<int>(std::strtol(s.c_str(), nullptr, 10));
}

float FloatLiteral(std::string_view text) {
  const std::string s(text);
  return static_cast<float>(std::strtod(s.c_str(), nullptr));
}

engine::Colour DefineTables::Tint(std::string_view name) const {
  const auto it = tints.find(name);
  return it != tints.end() ? it->second : TintLiteral(name);
}

int DefineTables::ConstInteger(std::string_view name) const {
  const auto it = constants.find(name);
  return it != constants.end() ? it->second.integer : IntegerLiteral(name);
}

float DefineTables::ConstFloat(std::string_view name) const {
  const auto it = constants.find(name);
  return it != constants.end() ? it->second.value : FloatLiteral(name);
}

void DefineTables::Clear() {
  tints.clear();
  constants.clear();
}

void ReadDefines(DefineTables& tables, bool isHud) {
  ScriptReader reader;
  reader.OpenScriptFile("defines", !isHud, false);
  ReadDefineStatements(reader, tables, isHud);
}

void ReadDefineStatements(ScriptReader& reader, DefineTables& tables, bool isHud) {
  while (reader.HasMore()) {
    if (!reader.ReadArgs(1) || !reader.HasMore()) {
      continue;  // free words mean nothing here
    }
    reader.ReadArgs(1);
    const std::string keyword = reader.Arg(0);
    reader.SetCommand(keyword);
    if (keyword == "tint") {
      reader.ReadArgs(2);
      const std::string name = reader.Arg(0);
      const engine::Colour value = TintLiteral(reader.Arg(1));
      if (reader.ExpectEnd()) {
        tables.tints[name] = value;
      }
    } else if (keyword == "const") {
      reader.ReadArgs(2);
      const std::string name = reader.Arg(0);
      const ConstValue value{IntegerLiteral(reader.Arg(1)), FloatLiteral(reader.Arg(1))};
      if (reader.ExpectEnd()) {
        tables.constants[name] = value;
      }
    } else if (keyword == "font") {
      reader.ReadArgs(1);
      const std::string name = reader.Arg(0);
      if (reader.ExpectEnd()) {
        engine::RegisterFont(name.c_str(), 0, 1.0f);
      }
    } else if (keyword == "fontremap" && isHud) {
      reader.ReadArgs(3);
      const std::string name = reader.Arg(0);
      const int target = IntegerLiteral(reader.Arg(1));
      const float scale = FloatLiteral(reader.Arg(2));
      if (reader.ExpectEnd()) {
        engine::RegisterFont(name.c_str(), target, scale);
      }
    } else if (keyword == "shader") {
      reader.ReadArgs(1);
      const std::string name = reader.Arg(0);
      if (reader.ExpectEnd()) {
        engine::RegisterShader(engine::FormatTemp("%s/%s", "gfx/menus", name.c_str()));
      }
    } else {
      reader.SkipToControl();
    }
  }
}

bool ReadFontStatement(ScriptReader& reader, FontState& state, const DefineTables* tables) {
  const auto tint = [&](const std::string& text) {
    return tables != nullptr ? tables->Tint(text) : TintLiteral(text);
  };
  while (reader.HasMore() && !reader.ReadArgs(1)) {
    const std::string word = reader.Arg(0);
    if (word == "type") {
      reader.ReadArgs(1);
      state.font = static_cast<std::uint32_t>(engine::RegisterFont(reader.Arg(0).c_str(), 0, 1.0f));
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
      const float speed = FloatLiteral(reader.Arg(0));
      if (speed != 0.0f) {
        state.speed = 1.0f / speed;
      }
    } else {
      reader.ReportError(true, "Unrecognised font keyword '%s'", word.c_str());
      return false;
    }
    if (reader.ArgCount() > 0 && (reader.Arg(0) == ">" || reader.Arg(0) == "<")) {
      return true;  // a value word met the bracket
    }
  }
  return true;
}

}  // namespace menus
