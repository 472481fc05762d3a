/*
 * Turns a keyword of a menu script into a call of its handler, which changes the block, its page,
 * the console or the reader's own input. DispatchCommand finds the row; when the row has a fixed
 * number of values it reads them and the closing bracket first, while other handlers take their
 * words from the reader themselves. Commands run while the script is being read, so an include
 * puts its text in front of what follows. Things for later, such as hot keys, lights and exit
 * settings, are stored in the Stm or its page.
 */
#include "menus/system/command_table.h"

#include <array>
#include <cmath>
#include <span>
#include <string>

#include "menus/controls/control_factory.h"
#include "menus/controls/model_control.h"
#include "menus/core/command_queue.h"
#include "menus/core/engine.h"
#include "menus/core/keyword_table.h"
#include "menus/core/nearest_word.h"
#include "menus/core/safe_name.h"
#include "menus/core/script_checks.h"
#include "menus/core/script_reader.h"
#include "menus/core/text_case.h"
#include "menus/pages/frame.h"
#include "menus/pages/page.h"
#include "menus/pages/page_headers.h"
#include "menus/pages/stm.h"
#include "menus/system/module_state.h"

namespace menus {

namespace {

// The buffer starts as zeros and is cut at the first zero, so the result holds the text alone,
// limited by `size`, and is empty for an empty cvar.
std::string CvarText(const std::string& name, int size) {
  std::string buffer(static_cast<std::size_t>(size), '\0');
  engine::CvarString(name.c_str(), buffer.data(), size);
  buffer.resize(std::char_traits<char>::length(buffer.c_str()));
  return buffer;
}

// Set: a non-zero integer, or a text of more than one character.
bool CvarIsSet(const std::string& name) {
  // "1" passes by its number, "00" and "abc" by their length; "0", "a" and the empty text fail
  // both tests.
  return engine::CvarInteger(name.c_str()) != 0 || CvarText(name, 64).size() > 1;
}

using Values = std::span<const std::string>;
using Handler = void (*)(Stm&, ScriptReader&, Values);

// Reads the `count` values of a command and its closing bracket into
// `values`.
void ReadCommandValues(ScriptReader& reader, std::size_t count, std::span<std::string> values) {
  reader.ReadArgs(static_cast<int>(count));
  // A bracket met among the values was already the end of the command.
  bool ended = false;
  for (std::size_t i = 0; i < count; ++i) {
    // Copied, because the next read replaces the reader's arguments.
    values[i] = reader.Arg(static_cast<int>(i));
    // For `<include>` the bracket itself becomes value 0, and the handler still runs with it.
    ended = ended || values[i] == ">" || values[i] == "<";
  }
  // Expecting an end after the bracket was already taken would reach into the next command.
  if (!ended) {
    reader.ExpectEnd();
  } else if (count > 0 && (values[0] == ">" || values[0] == "<")) {
    // The reader says nothing when the bracket comes first.
    reader.ReportNotEnough(static_cast<int>(count));
  }
}

// A handler that reads the words of its command itself.
template <void (*Read)(Stm&, ScriptReader&)>
void ReadsItself(Stm& stm, ScriptReader& reader, Values /*v*/) {
  // Gives a function of two arguments the Handler signature, so both sorts of handler fit one
  // table.
  Read(stm, reader);
}

// The text goes in at the cursor and is read next, as script. An empty cvar name adds nothing, so
// `<exincludecvar t src "">` leaves the script alone while `t` is not set.
void SpliceCvar(ScriptReader& reader, const std::string& cvar) {
  if (!cvar.empty()) {
    reader.InsertAtCursor(CvarText(cvar, 4096));
  }
}

// An empty name adds nothing, as in SpliceCvar; the plain include keyword does not come through
// here.
void Include(Stm& stm, ScriptReader& reader, const std::string& name) {
  if (!name.empty()) {
    reader.IncludeFile(name, stm.GetPage().IsMenuPage());
  }
}

void ControlKeyword(Stm& stm, ScriptReader& reader, ControlKind kind) {
  std::unique_ptr<Control> control = MakeControl(stm, kind);
  // The control reads its own words. IsValid is asked only after a successful Parse, and a control
  // that fails either is destroyed at the end of this function without the block having seen it.
  if (control->Parse(reader) && control->IsValid()) {
    stm.AddControl(std::move(control), &reader);
  }
}

// One instantiation for each kind: the kind is part of the function pointer, so a row of the table
// needs no extra field for it.
template <ControlKind Kind>
void AddControl(Stm& stm, ScriptReader& reader) {
  ControlKeyword(stm, reader, Kind);
}

// A later background model replaces an earlier one.
void BackgroundModel(Stm& stm, ScriptReader& reader) {
  auto model = std::make_unique<ModelControl>(stm, ModelControl::Role::kBackground);
  if (model->Parse(reader) && model->IsValid()) {
    // The block owns the model in a member of its own, apart from the controls added with
    // AddControl. A model that fails to parse leaves the earlier one in place.
    stm.background = std::move(model);
  }
}

void Font(Stm& stm, ScriptReader& reader) {
  // Changes the block's current font in place, so the order of font and text commands in a script
  // matters.
  ReadFontStatement(reader, stm.font, stm.Tables());
}

void Br(Stm& stm, ScriptReader& /*reader*/, Values /*v*/) {
  stm.layout.Break(1.0f);
}
void Hbr(Stm& stm, ScriptReader& /*reader*/, Values /*v*/) {
  stm.layout.Break(0.5f);
}
void Chbr(Stm& stm, ScriptReader& /*reader*/, Values v) {
  const std::string& cvar = v[0];
  // The cvar is read once, when the command is met. Only its number counts, so "abc" breaks no
  // line here although CvarIsSet accepts it.
  if (engine::CvarInteger(cvar.c_str()) != 0) {
    stm.layout.Break(1.0f);
  }
}
// A rule is a line control on a line of its own.
void Hr(Stm& stm, ScriptReader& reader) {
  stm.layout.Break(0.0f);
  ControlKeyword(stm, reader, ControlKind::kLine);
  // Made even when the line control was dropped, so what follows is set apart from the text before
  // either way.
  stm.layout.Break(0.0f);
}

// The alignment is a template argument for the same reason as the kind in AddControl.
template <Align A>
void SetAlign(Stm& stm, ScriptReader& /*reader*/, Values /*v*/) {
  stm.layout.SetAlign(A);
}

// Page settings that only a menu page has: on a HUD they do nothing.
bool MenuPageOnly(Stm& stm, ScriptReader& reader) {
  if (stm.GetPage().IsMenuPage()) {
    return true;
  }
  // Only a warning: the callers' values have been read by now, so the script goes on behind the
  // command.
  reader.ReportError(false, "warning: '%s' has no effect on a HUD", reader.Command().c_str());
  return false;
}

void Cursor(Stm& stm, ScriptReader& reader, Values v) {
  const std::string& name = v[0];
  if (MenuPageOnly(stm, reader)) {
    stm.GetPage().SetCursor(name);
  }
}

// A second hot key for one key of a block is never the one that fires alone.
void AddHotKey(Stm& stm, ScriptReader& reader, PageHotKey hotKey, const std::string& name) {
  // The struct and both texts are counted before anything is stored, so a hot key over the budget
  // never reaches the block.
  if (!stm.WithinBudget(reader,
                        sizeof(PageHotKey) + hotKey.command.size() + hotKey.command2.size())) {
    return;
  }
  if (!stm.AddHotKey(std::move(hotKey))) {
    reader.ReportError(false, "warning: the key '%s' has a hot key in this block already",
                       name.c_str());
  }
  // The argument has been moved from, so the texts are checked in the stored entry.
  const PageHotKey& added = stm.HotKeys().back();
  CheckCommandFiles(reader, added.command);
  CheckCommandFiles(reader, added.command2);
}

void Key(Stm& stm, ScriptReader& reader, Values v) {
  const std::string& key = v[0];
  const std::string& command = v[1];
  if (!reader.RefusedCommandText(command)) {
    // The null cvar and the empty second command make this a hot key with a single command. An
    // unknown key name does not stop it: the entry is added with the number -1.
    AddHotKey(stm, reader, {ScriptKeyNumber(reader, key), nullptr, command, {}}, key);
  }
}

void IKey(Stm& stm, ScriptReader& reader, Values v) {
  const std::string& bound = v[0];
  const std::string& command = v[1];
  if (reader.RefusedCommandText(command)) {
    return;
  }
  // Each search starts one past the key just found, and 0 ends it. With the command on keys 149
  // and 150 the first search gives 149, the one from 150 gives 150 and the one from 151 gives 0,
  // so two hot keys are made. A command bound to no key makes none, and that is not reported.
  for (int key = engine::FindKeyForCommand(0, bound.c_str()); key != 0;
       key = engine::FindKeyForCommand(key + 1, bound.c_str())) {
    AddHotKey(stm, reader, {key, nullptr, command, {}}, engine::KeyNumberToName(key));
  }
}

void CKey(Stm& stm, ScriptReader& reader, Values v) {
  const std::string& key = v[0];
  const std::string& cvar = v[1];
  const std::string& first = v[2];
  const std::string& second = v[3];
  // Both texts are checked before anything is added, so a pair is never stored with only one of
  // its commands.
  if (reader.RefusedCommandText(first) || reader.RefusedCommandText(second)) {
    return;
  }
  // The hot key keeps the cvar itself, not the value it has now, so the choice between the two
  // commands can be made when the key is pressed.
  AddHotKey(stm, reader,
            {ScriptKeyNumber(reader, key), engine::CvarGet(cvar.c_str(), "0", 0), first, second},
            key);
}

void Light(Stm& stm, ScriptReader& reader, Values v) {
  const std::string& a = v[0];
  const std::string& b = v[1];
  const std::string& c = v[2];
  const std::string& d = v[3];
  const std::string& name = v[4];
  PageLight light;
  for (const std::string* value : {&a, &b, &c, &d}) {
    // A value that fails the check does not end the command here: the conversions below run either
    // way.
    CheckDecimal(reader, *value);
  }
  light.origin[0] = FloatLiteral(a);
  light.origin[1] = FloatLiteral(b);
  light.origin[2] = FloatLiteral(c);
  light.radius = FloatLiteral(d);
  light.handle = engine::RegisterShader(name.c_str());
  // `<light 1 2 3 4 misc/glow>` arrives here with the origin 1, 2, 3 and the radius 4.
  if (stm.WithinBudget(reader, sizeof(PageLight))) {
    stm.lights.push_back(light);
  }
}

void AutoScroll(Stm& stm, ScriptReader& reader) {
  reader.ReadArgs(1);
  // With the bracket first the command is already over, and reading on would take words of the
  // next one.
  if (reader.Arg(0) == ">") {
    reader.ReportNotEnough(1);
    return;
  }
  CheckDecimal(reader, reader.Arg(0));
  stm.autoScrollSpeed = FloatLiteral(reader.Arg(0));
  // ReadArgs gives true once the end is met, and HasMore stops the loop where the block ends
  // without a bracket. Words other than "timed" are passed over: `3 fast timed scrolled other`
  // gives the speed 3 and the cvar `scrolled`.
  while (reader.HasMore() && !reader.ReadArgs(1)) {
    if (EqualsNoCase(reader.Arg(0), "timed")) {
      // "timed" as the last word has no cvar to go with it, so the timed flag is left as it was.
      if (!reader.HasMore() || reader.ReadArgs(1)) {
        break;
      }
      stm.autoScrollCvar = engine::CvarGet(reader.Arg(0).c_str(), "0", 0);
      stm.autoScrollTimed = true;
    }
  }
}

void Timeout(Stm& stm, ScriptReader& reader, Values v) {
  const std::string& seconds = v[0];
  CheckDecimal(reader, seconds);
  stm.timeout = FloatLiteral(seconds);
}
void FrameTimeout(Stm& stm, ScriptReader& reader, Values v) {
  // Both commands write the same time, so the last one met sets it; the flag only says what
  // happens when that time is over.
  Timeout(stm, reader, v);
  stm.frameTimeout = true;
}

// Names and values that "set" and "alias" put into a console line: one that
// would end the line or the command is refused with a script error.
bool RefusedName(ScriptReader& reader, const std::string& name) {
  // Callers chain this check and the next with ||, so one command reports at most one refusal.
  if (IsCommandWord(name)) {
    return false;
  }
  reader.ReportError(false, "Refused name %s", name.c_str());
  return true;
}
bool RefusedValue(ScriptReader& reader, const std::string& value, bool quoted) {
  // `quoted` tells whether the value will stand in quotes. A ';' passes inside them, as in an
  // alias, and ends the command outside them, as in a set.
  if (!EndsCommand(value, quoted)) {
    return false;
  }
  reader.ReportError(false, "Refused value %s", value.c_str());
  return true;
}

void Alias(Stm& /*stm*/, ScriptReader& reader, Values v) {
  const std::string& name = v[0];
  const std::string& text = v[1];
  // The text stands in quotes: a ';' in it is the alias's own.
  if (RefusedName(reader, name) || RefusedValue(reader, text, true)) {
    return;
  }
  char line[64];
  engine::FormatString(line, static_cast<int>(sizeof line), "alias \"%s\" \"%s\"\n", name.c_str(),
                       text.c_str());
  line[sizeof line - 1] = '\0';
  engine::ExecuteCommandText(0, line);
}

void Set(Stm& /*stm*/, ScriptReader& reader, Values v) {
  const std::string& cvar = v[0];
  const std::string& value = v[1];
  if (RefusedName(reader, cvar) || RefusedValue(reader, value, false)) {
    return;
  }
  // An empty value has to be written as a pair of quotes; left bare, the line would carry no value
  // at all.
  if (value.empty()) {
    engine::ExecuteCommandText(0, engine::FormatTemp("set %s \"\"\n", cvar.c_str()));
  } else {
    engine::ExecuteCommandText(0, engine::FormatTemp("set %s %s\n", cvar.c_str(), value.c_str()));
  }
}

void ExitSet(Stm& stm, ScriptReader& reader, Values v) {
  const std::string& cvar = v[0];
  const std::string& value = v[1];
  // Nothing is set now: the pair waits until the block goes. The two string objects count towards
  // the budget as well as their characters.
  if (stm.WithinBudget(reader, 2 * sizeof(std::string) + cvar.size() + value.size())) {
    stm.exitSettings.push_back({cvar, value});
  }
}

void EnterSet(Stm& stm, ScriptReader& reader, Values v) {
  const std::string& cvar = v[0];
  const std::string& value = v[1];
  if (stm.WithinBudget(reader, 2 * sizeof(std::string) + cvar.size() + value.size())) {
    stm.enterSettings.push_back({cvar, value});
  }
  // Applied now whether or not the pair could be stored for later returns. CvarSet takes the name
  // and the value apart, so no console line is built as in Set.
  engine::CvarSet(cvar.c_str(), value.c_str());
}

void Cbuf(Stm& /*stm*/, ScriptReader& reader, Values v) {
  const std::string& text = v[0];
  // Refused text is neither checked for the files it names nor queued.
  if (reader.RefusedCommandText(text)) {
    return;
  }
  CheckCommandFiles(reader, text);
  char line[64];
  engine::FormatString(line, static_cast<int>(sizeof line), "%s\n", text.c_str());
  line[sizeof line - 1] = '\0';
  QueueLines(line, true);
}

void Config(Stm& stm, ScriptReader& reader, Values v) {
  const std::string& name = v[0];
  // A refused name leaves the page with the config it already had.
  if (reader.Refused(name)) {
    return;
  }
  CheckConfig(reader, name);
  stm.GetPage().SetConfigName(name);
  // Runs at once, so the commands after this one see the cvars it sets; the name kept by the page
  // is for its return.
  RunMenuConfig(name);
}

void ExitCfg(Stm& stm, ScriptReader& reader, Values v) {
  const std::string& cvar = v[0];
  const std::string& name = v[1];
  if (reader.Refused(name)) {
    return;
  }
  CheckConfig(reader, name);
  if (MenuPageOnly(stm, reader)) {
    // The page gets the cvar and not its present value, so what counts is its state when the page
    // is left.
    stm.GetPage().SetExitConfig(name, engine::CvarGet(cvar.c_str(), "0", 0));
  }
}

void Tab(Stm& stm, ScriptReader& reader) {
  while (reader.HasMore() && !reader.ReadArgs(1)) {
    // A word goes through the page's constants, is scaled to the page's width and then rounded: at
    // scale 1, 20.4 becomes 20, and a word that is no constant gives 0.
    const float position =
        stm.GetPage().LookUpConstFloat(reader.Arg(0)) * stm.GetPage().space.scaleX;
    // Appended in the order written, so a second tab command adds its stops behind those of the
    // first.
    stm.layout.TabStops().push_back(static_cast<int>(std::lround(position)));
  }
}

void Comment(Stm& /*stm*/, ScriptReader& reader) {
  // Reads to the bracket and not a number of values, so a comment may have as many words as it
  // likes.
  reader.ReadToBracket();
}

void IncludeCvar(Stm& /*stm*/, ScriptReader& reader, Values v) {
  const std::string& cvar = v[0];
  reader.InsertAtCursor(CvarText(cvar, 4096));
}
void CIncludeCvar(Stm& /*stm*/, ScriptReader& reader, Values v) {
  const std::string& test = v[0];
  const std::string& source = v[1];
  if (CvarIsSet(test)) {
    SpliceCvar(reader, source);
  }
}
void CnIncludeCvar(Stm& /*stm*/, ScriptReader& reader, Values v) {
  const std::string& test = v[0];
  const std::string& source = v[1];
  // Not the opposite of the test in CIncludeCvar, since only the number counts here. With "abc" or
  // "00" both commands splice their source; with "a" only this one does.
  if (engine::CvarInteger(test.c_str()) == 0) {
    SpliceCvar(reader, source);
  }
}
void ExIncludeCvar(Stm& /*stm*/, ScriptReader& reader, Values v) {
  const std::string& test = v[0];
  const std::string& ifSet = v[1];
  const std::string& ifNot = v[2];
  // One test picks between the two, so a single source is taken, unlike with a cincludecvar and a
  // cnincludecvar side by side.
  SpliceCvar(reader, CvarIsSet(test) ? ifSet : ifNot);
}
void EIncludeCvar(Stm& /*stm*/, ScriptReader& reader, Values v) {
  const std::string& cvar = v[0];
  const std::string& value = v[1];
  const std::string& source = v[2];
  // Letter case is ignored. The text is limited by a buffer of 64 bytes, so a longer value cannot
  // match.
  if (EqualsNoCase(CvarText(cvar, 64), value)) {
    SpliceCvar(reader, source);
  }
}
void IncludeKeyword(Stm& stm, ScriptReader& reader, Values v) {
  const std::string& name = v[0];
  // A missing name arrives as the bracket, and the reader reports that as a file it cannot
  // include.
  reader.IncludeFile(name, stm.GetPage().IsMenuPage());
}
void CInclude(Stm& stm, ScriptReader& reader, Values v) {
  const std::string& test = v[0];
  const std::string& name = v[1];
  if (CvarIsSet(test)) {
    Include(stm, reader, name);
  }
}
void CnInclude(Stm& stm, ScriptReader& reader, Values v) {
  const std::string& test = v[0];
  const std::string& name = v[1];
  // By the number alone, as in CnIncludeCvar, so this and a cinclude on the same cvar can both
  // take effect.
  if (engine::CvarInteger(test.c_str()) == 0) {
    Include(stm, reader, name);
  }
}
void ExInclude(Stm& stm, ScriptReader& reader, Values v) {
  const std::string& test = v[0];
  const std::string& ifSet = v[1];
  const std::string& ifNot = v[2];
  Include(stm, reader, CvarIsSet(test) ? ifSet : ifNot);
}
void EInclude(Stm& stm, ScriptReader& reader, Values v) {
  const std::string& cvar = v[0];
  const std::string& value = v[1];
  const std::string& name = v[2];
  if (EqualsNoCase(CvarText(cvar, 64), value)) {
    Include(stm, reader, name);
  }
}

// The end tags: nothing but their bracket.
void EndTag(Stm& /*stm*/, ScriptReader& /*reader*/, Values /*v*/) {}

using K = ArgKind;
using Row = KeywordRow<Handler>;

// The kinds of a row fix how many values its handler gets, and the handler must not index past
// them: a row with two kinds fills v[0] and v[1]. The size is written out and has to grow with the
// rows: with more rows than that the table does not compile, with fewer it ends in empty ones.
constexpr std::array<Row, 62> kTable{{
    {"font", ArgsAndWords(), ReadsItself<Font>, "the font of the text and controls that follow"},
    {"text", ArgsAndWords(K::kText), ReadsItself<AddControl<ControlKind::kText>>,
     "a caption or a button"},
    {"ctext", ArgsAndWords(), ReadsItself<AddControl<ControlKind::kCText>>,
     "a label and a cvar's text"},
    {"image", ArgsAndWords(K::kName), ReadsItself<AddControl<ControlKind::kImage>>, "a picture"},
    {"list", ArgsAndWords(K::kText), ReadsItself<AddControl<ControlKind::kList>>,
     "items the player steps through"},
    {"slider", ArgsAndWords(), ReadsItself<AddControl<ControlKind::kSlider>>,
     "moves a cvar in steps"},
    {"ticker", ArgsAndWords(), ReadsItself<AddControl<ControlKind::kTicker>>,
     "a line running through its box"},
    {"hbar", ArgsAndWords(), ReadsItself<AddControl<ControlKind::kHBar>>,
     "a scroll bar along the bottom"},
    {"vbar", ArgsAndWords(), ReadsItself<AddControl<ControlKind::kVBar>>,
     "a scroll bar down the right edge"},
    {"backdrop", ArgsAndWords(K::kName), ReadsItself<ReadBackdrop>, "a picture behind the content"},
    {"br", Args(), Br, "ends the line"},
    {"hbr", Args(), Hbr, "half an empty line"},
    {"chbr", Args(K::kCvar), Chbr, "ends the line while the cvar is not 0"},
    {"hr", ArgsAndWords(), ReadsItself<Hr>, "a rule across the frame on a line of its own"},
    {"center", Args(), SetAlign<Align::kCenter>, "the following lines are centred"},
    {"right", Args(), SetAlign<Align::kRight>, "the following lines are right-aligned"},
    {"left", Args(), SetAlign<Align::kLeft>, "the following lines are left-aligned"},
    {"normal", Args(), SetAlign<Align::kNormal>, "alignment back to the start"},
    {"vazov", ArgsAndWords(K::kName), ReadsItself<AddControl<ControlKind::kModel>>,
     "a view of a model"},
    {"rovuzo", ArgsAndWords(K::kName), ReadsItself<BackgroundModel>,
     "the block's background model"},
    {"input", ArgsAndWords(), ReadsItself<AddControl<ControlKind::kInput>>,
     "a line the player types in"},
    {"setkey", ArgsAndWords(K::kText), ReadsItself<AddControl<ControlKind::kSetKey>>,
     "shows and binds the keys of a command"},
    {"cursor", Args(K::kName), Cursor, "the mouse cursor over the page"},
    {"defaults", ArgsAndWords(), ReadsItself<ReadDefaults>, "page defaults"},
    {"key", Args(K::kName, K::kText), Key, "a hot key of the block"},
    {"light", Args(K::kNumber, K::kNumber, K::kNumber, K::kNumber, K::kName), Light,
     "a light in the scene behind the page"},
    {"ikey", Args(K::kText, K::kText), IKey, "a hot key for every key bound to a command"},
    {"ckey", Args(K::kName, K::kCvar, K::kText, K::kText), CKey,
     "a hot key with a command for each state of a cvar"},
    {"filebox", ArgsAndWords(K::kName, K::kName), ReadsItself<AddControl<ControlKind::kFileBox>>,
     "the files of a folder"},
    {"filereq", ArgsAndWords(K::kName, K::kName),
     ReadsItself<AddControl<ControlKind::kFileRequester>>,
     "the files of a folder and its sub-folders"},
    {"loadbox", ArgsAndWords(), ReadsItself<AddControl<ControlKind::kLoadBox>>,
     "saved games by name"},
    {"loadlist", ArgsAndWords(), ReadsItself<AddControl<ControlKind::kLoadList>>,
     "saved games by the map's name"},
    {"selection", ArgsAndWords(K::kName), ReadsItself<AddControl<ControlKind::kSelection>>,
     "the chosen item of one inventory kind"},
    {"meter", ArgsAndWords(), ReadsItself<AddControl<ControlKind::kMeter>>,
     "a bar showing a cvar's share"},
    {"autoscroll", ArgsAndWords(K::kNumber), ReadsItself<AutoScroll>,
     "the content scrolls up by itself"},
    {"timeout", Args(K::kNumber), Timeout, "the block goes after that many seconds"},
    {"frametimeout", Args(K::kNumber), FrameTimeout,
     "the block leaves its frame after that many seconds"},
    {"alias", Args(K::kName, K::kText), Alias, "defines a console alias"},
    {"set", Args(K::kCvar, K::kText), Set, "sets a cvar now"},
    {"exitset", Args(K::kCvar, K::kText), ExitSet, "sets a cvar when the block goes"},
    {"enterset", Args(K::kCvar, K::kText), EnterSet,
     "sets a cvar now and each time the page comes back"},
    {"cbuf", Args(K::kText), Cbuf, "queues console lines, one a frame"},
    {"config", Args(K::kName), Config, "runs a menu config now and when the page comes back"},
    {"exitcfg", Args(K::kCvar, K::kName), ExitCfg,
     "while the cvar is not 0, leaving the page runs the config"},
    {"frame", ArgsAndWords(K::kName, K::kConstant, K::kConstant), ReadsItself<ReadFrameStatement>,
     "adds a frame"},
    {"blank", ArgsAndWords(), ReadsItself<AddControl<ControlKind::kBlank>>, "room in the flow"},
    {"tab", ArgsAndWords(), ReadsItself<Tab>, "tab stops"},
    {"comment", ArgsAndWords(), ReadsItself<Comment>, "ignored, with all its words"},
    {"includecvar", Args(K::kCvar), IncludeCvar, "puts the cvar's text here"},
    {"cincludecvar", Args(K::kCvar, K::kCvar), CIncludeCvar,
     "the source cvar's text when the cvar is set"},
    {"cnincludecvar", Args(K::kCvar, K::kCvar), CnIncludeCvar,
     "the source cvar's text when the cvar's number is 0"},
    {"exincludecvar", Args(K::kCvar, K::kCvar, K::kCvar), ExIncludeCvar,
     "the first source's text when the cvar is set, else the second's"},
    {"eincludecvar", Args(K::kCvar, K::kText, K::kCvar), EIncludeCvar,
     "the source's text when the cvar's text is the value"},
    {"include", Args(K::kName), IncludeKeyword, "puts the file's text here"},
    {"cinclude", Args(K::kCvar, K::kName), CInclude, "includes the file when the cvar is set"},
    {"cninclude", Args(K::kCvar, K::kName), CnInclude,
     "includes the file when the cvar's number is 0"},
    {"exinclude", Args(K::kCvar, K::kName, K::kName), ExInclude,
     "the first file when the cvar is set, else the second"},
    {"einclude", Args(K::kCvar, K::kText, K::kName), EInclude,
     "includes the file when the cvar's text is the value"},
    {"stm", ArgsAndWords(), ReadsItself<ReadStmHeader>, "the start tag of a menu block"},
    {"hud", ArgsAndWords(), ReadsItself<ReadHudHeader>, "the start tag of a HUD block"},
    {"/stm", Args(), EndTag, "the end tag of a menu block"},
    {"/hud", Args(), EndTag, "the end tag of a HUD block"},
}};
// Evaluated while compiling, so a table that fails it is never built into the program.
static_assert(WellFormed(kTable));

}  // namespace

constexpr KeywordTableView kCommandKeywords = ViewOf<kTable>("command");

// True means that the keyword is known, even when its handler then refused the values.
bool DispatchCommand(Stm& stm, ScriptReader& reader) {
  if (const Row* row = FindKeyword<Handler>(kTable, reader.Arg(0))) {
    std::array<std::string, KeywordArgs::kMost> values;
    // A row with `more` hands over an empty span and leaves the words behind the keyword in the
    // reader.
    const std::size_t count = row->args.more ? 0 : row->args.count;
    if (!row->args.more) {
      ReadCommandValues(reader, count, values);
    }
    // The span covers just the values read, not the unused rest of the array, and the strings live
    // until the handler has returned.
    row->handler(stm, reader, std::span<const std::string>(values).first(count));
    return true;
  }
  NearestWord nearest(reader.Arg(0), reader.Suggests());
  nearest.ConsiderRows(kTable);
  const std::string suggestion = nearest.Suggestion();
  // An empty suggestion is passed as a null pointer, so the message goes out without one.
  reader.ReportMessage(true, "Unknown keyword", suggestion.empty() ? nullptr : suggestion.c_str());
  return false;
}

}  // namespace menus
