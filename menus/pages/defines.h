// The tint and constant tables of a system, the defines file that fills them,
// and the font state that the "font" statement of a block changes.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "menus/core/engine_api.h"

namespace menus {

class ScriptReader;

struct ConstValue {
  int integer = 0;
  float value = 0.0f;
};

// A literal is accepted wherever a name is: a name that is not defined is read
// as a number (tints with an automatic base).
struct DefineTables {
  std::map<std::string, engine::Colour, std::less<>> tints;
  std::map<std::string, ConstValue, std::less<>> constants;
  std::set<std::string, std::less<>> fonts;  // registered by the defines file
  // While a block is read: where a name that is neither defined nor a number
  // is reported (such a name reads as 0: an invisible colour, a zero size).
  mutable ScriptReader* reporter = nullptr;

  engine::Colour Tint(std::string_view name) const;
  int ConstInteger(std::string_view name) const;
  float ConstFloat(std::string_view name) const;
  void Clear();
};

// The conversions behind the lookups of names that are not defined.
engine::Colour TintLiteral(std::string_view text);
int IntegerLiteral(std::string_view text);
float FloatLiteral(std::string_view text);
// Whether all of `text` is a number: a colour in any base, or a decimal.
bool IsTintNumber(std::string_view text);
bool IsDecimalNumber(std::string_view text);
// Reports `text` when it is no decimal number (the fillers of missing values
// were reported already); true when it is one.
bool CheckDecimal(ScriptReader& reader, std::string_view text);

// Reads the "defines" script of a system: the menu one ("menus/defines.rmf")
// or the HUD one ("huds/defines.hud", which also knows "fontremap").
void ReadDefines(DefineTables& tables, bool isHud);
// The statements of an open defines script.
void ReadDefineStatements(ScriptReader& reader, DefineTables& tables, bool isHud);

// Style flags kept in the top bits of a font value.
inline constexpr std::uint32_t kFontDropShadow = 0x80000000u;
inline constexpr std::uint32_t kFontBlink = 0x40000000u;
inline constexpr std::uint32_t kFontTypematic = 0x20000000u;
inline constexpr std::uint32_t kFontStyleMask = kFontDropShadow | kFontBlink | kFontTypematic;

struct FontState {
  std::uint32_t font = 0;  // engine handle, style flags on top
  engine::Colour tint = 0xffffffffu;
  engine::Colour atint = 0xffffffffu;
  float speed = 0.0f;
  int reset1 = 0;
  int reset2 = 0;

  int Handle() const { return static_cast<int>(font & ~kFontStyleMask); }
};

// Reads a "font" statement after its keyword, up to and including the closing
// bracket; tints are looked up in `tables`. False on an unknown word (reported,
// the rest of the statement skipped).
bool ReadFontStatement(ScriptReader& reader, FontState& state, const DefineTables* tables);

}  // namespace menus
