// The engine services as C-callable functions over the current engine.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "host/engine.h"
#include "host/text_util.h"
#include "host/utf8.h"

namespace host {

namespace {

// The services are plain functions that carry no engine pointer, so each looks up the current one
// at the call. Without one the process aborts.
Engine& E() {
  return Engine::Current();
}

// Copies at most size - 1 bytes and always ends them with a zero: "Quit" into a buffer of 3 gives
// "Qu". The cut counts bytes, so it can fall inside a multi-byte character. A null or zero-sized
// buffer is left alone.
void CopyOut(const std::string& text, char* buffer, int size) {
  if (buffer == nullptr || size <= 0) {
    return;
  }
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(size) - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
}

// Console and commands.
void Print(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  E().console.Print(FormatV(format, args));
  va_end(args);
}
void PrintDeveloper(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  E().console.PrintDeveloper(FormatV(format, args));
  va_end(args);
}
// The text is complete in a temporary string before dest is written, so dest may itself be one of
// the arguments.
void FormatString(char* dest, int size, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  CopyOut(FormatV(format, args), dest, size);
  va_end(args);
}
// The pointer leads into one of the engine's two alternating buffers, so the caller must use or
// copy the text before the second call after this one.
char* FormatTemp(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  E().FormatTemp(FormatV(format, args));
  va_end(args);
  return const_cast<char*>(E().tempText);
}
void AddCommandText(const char* text) {
  if (text != nullptr) {
    E().AddCommandText(text);
  }
}
// Null means "run the queue"; other text runs at once, ahead of what is queued. The first argument
// is ignored, so it cannot be used to postpone a command.
void ExecuteCommandText(int /*when*/, const char* text) {
  if (text == nullptr) {
    E().ExecutePending();
  } else {
    E().ExecuteNow(text);
  }
}
void AddCommand(const char* name, engine::CommandHandler handler) {
  // A string_view cannot be built from a null pointer, so null becomes an empty name here, as in
  // the other services that make this check.
  E().AddCommand(name != nullptr ? name : "", handler);
}
void RemoveCommand(const char* name) {
  E().RemoveCommand(name != nullptr ? name : "");
}
int CommandArgc() {
  return E().Argc();
}
// An index outside the running command's arguments writes an empty string, because Argv returns
// one.
void CommandArgv(int index, char* buffer, int size) {
  CopyOut(E().Argv(index), buffer, size);
}

// Cvars and keys.
engine::CvarRecord* CvarGet(const char* name, const char* def, int flags) {
  return E().cvars.Get(name, def != nullptr ? def : "", flags);
}
void CvarSet(const char* name, const char* value, int /*force*/) {
  E().cvars.Set(name, value != nullptr ? value : "");
}
void CvarSetValue(const char* name, float value, int /*force*/) {
  E().cvars.SetValue(name, value);
}
int CvarInteger(const char* name) {
  return E().cvars.Integer(name);
}
float CvarFloat(const char* name) {
  return E().cvars.Value(name);
}
void CvarString(const char* name, char* buffer, int size) {
  CopyOut(E().cvars.Text(name), buffer, size);
}
int FindKeyForCommand(int first, const char* command) {
  return E().keys.FindKeyForCommand(first, command != nullptr ? command : "");
}
void GetClipboardText(char* buffer, int size) {
  CopyOut(E().clipboard, buffer, size);
}
// A null command removes the binding, the same call the `unbind` builtin makes, and shows as
// "(none)" in the event. The `bind` builtin goes to the key table directly and leaves no such
// event.
void SetKeyBinding(int key, const char* command) {
  E().Record("SetKeyBinding " + std::to_string(key) + " " + (command ? command : "(none)"));
  E().keys.Bind(key, command);
}
const char* KeyNumberToName(int key) {
  return E().keys.NumberToName(key);
}
int KeyNameIsLocalised(int key) {
  return E().keys.IsLocalised(key) ? 1 : 0;
}
int KeyNameToNumber(const char* name) {
  return E().keys.NameToNumber(name != nullptr ? name : "");
}
int CanSaveGame() {
  return E().canSaveGame ? 1 : 0;
}
int MenusBlocked() {
  return E().menusBlocked ? 1 : 0;
}

// Files, memory and time.
int LoadFile(const char* path, void** buffer) {
  if (buffer == nullptr) {
    // A game's engine stores the buffer through the address it is given.
    E().Record("LoadFile without a buffer address");
    return -1;
  }
  // A path that cannot be read gives -1 and a null buffer, while an empty file is a success of
  // length 0. The bytes are held by the engine until the caller passes the pointer to FreeFile.
  const auto text = E().files.Read(path != nullptr ? path : "");
  if (!text) {
    *buffer = nullptr;
    return -1;
  }
  *buffer = E().fileBuffers.Hold(*text);
  return static_cast<int>(text->size());
}
// Null is accepted silently. A pointer the engine does not hold is recorded, so a test can find a
// bad release in the events.
void FreeFile(void* buffer) {
  if (buffer != nullptr && !E().fileBuffers.Release(buffer)) {
    E().Record("FreeFile of an unknown buffer");
  }
}
engine::FileList ListFiles(const char* dir, const char* ext, int /*zero*/, int* count) {
  const auto names = E().files.List(dir != nullptr ? dir : "", ext != nullptr ? ext : "");
  // The count is written even when nothing matches, and the list is then null. A list that is
  // returned has to go back through FreeFileList, not FreeFile.
  if (count != nullptr) {
    *count = static_cast<int>(names.size());
  }
  return names.empty() ? nullptr : E().fileBuffers.HoldList(names);
}
int FileInfo(const char* path, int* size, int* time) {
  const auto resolved = E().files.Resolve(path != nullptr ? path : "");
  std::error_code error;
  // A path that does not resolve, or that names a folder, returns 0 and leaves both outputs
  // unwritten, so callers must test the result first.
  if (!resolved || !std::filesystem::is_regular_file(*resolved, error)) {
    return 0;
  }
  const auto bytes = std::filesystem::file_size(*resolved, error);
  const auto written = std::filesystem::last_write_time(*resolved, error);
  // Sizes are capped at 0x7fffffff: a file of 3000000000 bytes reports 2147483647 instead of
  // turning negative.
  if (size != nullptr) {
    *size = static_cast<int>(std::min<std::uintmax_t>(bytes, 0x7fffffff));
  }
  if (time != nullptr) {
    // The file clock may count from an epoch of its own, so the time is converted to the system
    // clock before the seconds are taken.
    const auto since = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::file_clock::to_sys(written).time_since_epoch());
    *time = static_cast<int>(since.count());
  }
  return 1;
}
int RegisterModel(const char* path) {
  const std::string name = path != nullptr ? path : "";
  // Registration depends on the file being readable; 0 tells the module that there is no model, as
  // real handles start at 1.
  if (name.empty() || !E().files.Read(name)) {
    return 0;
  }
  return E().models.Register(name);
}
// A stand-in model file is text; "frames N" in it gives its frame count.
int ModelFrameCount(int model) {
  const std::string path = E().models.Name(model);
  if (path.empty()) {
    return 0;
  }
  const std::optional<std::string> text = E().files.Read(path);
  // The file is read again at each call, so nothing about it has to be cached with the handle. A
  // file without the word counts as one frame, while an unknown handle gives 0.
  const std::size_t at = text ? text->find("frames ") : std::string::npos;
  if (at == std::string::npos) {
    return 1;
  }
  // The 7 skips "frames " itself. "frames 12" gives 12; "frames 0", or a word instead of a number,
  // gives 0 from atoi and is raised to 1.
  const int count = std::atoi(text->c_str() + at + 7);
  return std::max(1, count);
}
void DrawModel(int model, float x, float y, float w, float h, const float* angles, float scale,
               int frame) {
  char line[160];
  // Coordinates are rounded to whole numbers to keep the event short and easy to compare. Of the
  // angles just the second is shown, or 0 when there are none.
  std::snprintf(line, sizeof line, "DrawModel %d %.0f %.0f %.0f %.0f yaw %.0f scale %.2f frame %d",
                model, x, y, w, h, angles != nullptr ? angles[1] : 0.0f, scale, frame);
  E().Record(line);
  // The stand-in has no 3D view: a model shows as its picture ("<path>.png"
  // beside the model file), in its box.
  const std::string path = E().models.Name(model);
  if (!path.empty()) {
    // Cuts the extension, so "models/box.txt" becomes "models/box". A path with no dot is kept
    // whole, since rfind then returns npos.
    const std::string picture = path.substr(0, path.rfind('.'));
    // The name goes to both stores, as in RegisterShader, so that the handle drawn with below also
    // finds its picture size.
    E().pictures.Register(picture);
    E().frames.Current().DrawPic(x, y, w, h, E().shaders.Register(picture));
  }
}
// Leaves an event and nothing else: the handle stays registered and can still be drawn.
void FreeModel(int model) {
  E().Record("FreeModel " + std::to_string(model));
}
void FreeFileList(engine::FileList list) {
  if (list != nullptr && !E().fileBuffers.ReleaseList(list)) {
    E().Record("FreeFileList of an unknown list");
  }
}
void* Allocate(int size, int /*tag*/, int /*zeroFill*/) {
  return E().heap.Allocate(size);
}
void Free(void* pointer) {
  E().heap.Free(pointer);
}
// Time is a plain engine field, so it stands still until someone sets it and runs can be repeated
// exactly.
int Milliseconds(int /*zero*/) {
  return E().milliseconds;
}

// Localised text.
const char* GetPackageString(const char* reference) {
  return E().packages.Lookup(reference != nullptr ? reference : "");
}
int ReadCharacter(const char** cursor, unsigned char* binds) {
  return ReadUtf8Character(cursor, binds);
}
unsigned char WordPerCharacterMode() {
  return E().wordPerCharacter ? 1 : 0;
}

// Sound and force feedback.
int RegisterSound(const char* path) {
  return E().sounds.Register(path != nullptr ? path : "");
}
// Nothing is played; the handle is appended so that a test can check which sounds were started and
// in what order.
void StartLocalSound(int sound, int /*channel*/) {
  E().playedSounds.push_back(sound);
}
int RegisterForceEffect(const char* path, int, int) {
  return E().effects.Register(path != nullptr ? path : "");
}
void PlayForceEffect(int effect) {
  E().playedEffects.push_back(effect);
}

// Resources with fixed metrics, so layouts are the same everywhere.
int RegisterShader(const char* name, int /*flags*/) {
  const std::string_view n = name != nullptr ? name : "";
  E().pictures.Register(n);
  return E().shaders.Register(n);
}
void GetShaderSize(std::int16_t* width, std::int16_t* height, int shader) {
  const PictureStore::Size size = E().pictures.SizeOf(shader);
  if (width != nullptr) {
    *width = static_cast<std::int16_t>(size.width);
  }
  if (height != nullptr) {
    *height = static_cast<std::int16_t>(size.height);
  }
}
// The same pairing as for shaders: the handle comes from `fonts`, the metrics from `fontStore`.
// Scale is ignored here because the height and width calls take it each time.
int RegisterFont(const char* name, int /*flags*/, float /*scale*/) {
  const std::string_view n = name != nullptr ? name : "";
  E().fontStore.Register(n);
  return E().fonts.Register(n);
}
float FontHeight(int font, float scale) {
  return E().fontStore.Height(font, scale);
}
float StringWidth(const char* text, int font, float scale) {
  return E().fontStore.Width(text != nullptr ? text : "", font, scale);
}

// Drawing: every call goes into the frame being drawn.
void DrawString(float x, float y, const char* text, engine::Colour colour, int font, float scale,
                int style) {
  // Null text is passed on unchanged, since the display list itself skips such a call.
  E().frames.Current().DrawString(x, y, text, colour, font, scale, style);
}
// Has no colour of its own: the list stores the one set by the last SetColor, which also carries
// over into later frames.
void DrawPic(float x, float y, float w, float h, int shader) {
  E().frames.Current().DrawPic(x, y, w, h, shader);
}
void DrawShaderRect(float x, float y, float w, float h, engine::Colour colour, int shader) {
  E().frames.Current().DrawShaderRect(x, y, w, h, colour, shader);
}
void DrawLine(int x1, int y1, int x2, int y2, int width, engine::Colour colour) {
  E().frames.Current().DrawLine(x1, y1, x2, y2, width, colour);
}
void DrawBox(int x, int y, int w, int h, engine::Colour colour) {
  E().frames.Current().DrawBox(x, y, w, h, colour);
}
void SetClipRect(int x, int y, int w, int h, int enable) {
  E().frames.Current().SetClipRect(x, y, w, h, enable != 0);
}
// Null sets the colour back to white, so a caller that tints a picture should end with it or later
// pictures stay tinted.
void SetColor(const float* rgba) {
  E().frames.Current().SetColor(rgba);
}
// Copies three floats, so the caller's array may go away afterwards. Without an origin the light
// is still recorded, at 0 0 0.
void AddLight(const float* origin, float radius, int handle) {
  Engine::Light light{{0, 0, 0}, radius, handle};
  if (origin != nullptr) {
    std::copy(origin, origin + 3, light.origin);
  }
  E().lights.push_back(light);
}
// The value comes last, after both bounds: ClampFloat(0, 1, 1.5) gives 1. A NaN value fails both
// comparisons and is returned as it is.
float ClampFloat(float min, float max, float value) {
  return value < min ? min : (value > max ? max : value);
}

// Inventory listings: the lists tests put into `Engine::inventory`.
engine::InventoryHandle InventoryList(int mask) {
  return &E().inventory[mask];
}
void PrintInventoryList(engine::InventoryHandle list) {
  if (list == nullptr) {
    return;
  }
  // The cast is unchecked: the handle must be one that InventoryList returned.
  for (const std::string& item : *static_cast<std::vector<std::string>*>(list)) {
    E().console.Print("  " + item + "\n");
  }
}

// A slot gets called without being told its number, so the number is compiled in and each use
// makes a separate function. Notify<59> records "notify 59".
template <int Slot>
void Notify() {
  E().Record("notify " + std::to_string(Slot));
}
void NotifyMenuState(int zero) {
  E().Record("notify 35 " + std::to_string(zero));
}

// Every slot without a service: harmless, counted, zero result. The module's
// calls pass their arguments on the caller-cleaned C convention, so a stub
// taking none is safe for any of them.
template <int Slot>
std::intptr_t Stub() {
  E().RecordStub(Slot);
  return 0;
}

// Expands to one test per slot index and fills just the entries that are still null, so it has to
// run after the real services are set.
template <std::size_t... I>
void FillStubs(engine::ImportTable& table, std::index_sequence<I...>) {
  ((table.entries[I] == nullptr
        ? (table.entries[I] = reinterpret_cast<void*>(&Stub<static_cast<int>(I)>), 0)
        : 0),
   ...);
}

}  // namespace

void FillImportTable(engine::ImportTable& t, Engine& engine) {
  using namespace engine;
  // Clears what an earlier fill left, because FillStubs recognises a free slot by its null entry.
  t = ImportTable{};
  t.Set(kPrint, Print);
  t.Set(kPrintDeveloper, PrintDeveloper);
  t.Set(kFormatString, FormatString);
  t.Set(kFormatTemp, FormatTemp);
  t.Set(kAddCommandText, AddCommandText);
  t.Set(kExecuteCommandText, ExecuteCommandText);
  t.Set(kAddCommand, AddCommand);
  t.Set(kRemoveCommand, RemoveCommand);
  t.Set(kCommandArgc, CommandArgc);
  t.Set(kCommandArgv, CommandArgv);
  t.Set(kCvarGet, CvarGet);
  t.Set(kCvarSet, CvarSet);
  t.Set(kCvarSetValue, CvarSetValue);
  t.Set(kCvarInteger, CvarInteger);
  t.Set(kCvarFloat, CvarFloat);
  t.Set(kCvarString, CvarString);
  t.Set(kFindKeyForCommand, FindKeyForCommand);
  t.Set(kLoadFile, LoadFile);
  t.Set(kFreeFile, FreeFile);
  // Two slots share this function, so a loaded buffer may be given back through either.
  t.Set(kReleaseFileBuffer, FreeFile);
  t.Set(kListFiles, ListFiles);
  t.Set(kFreeFileList, FreeFileList);
  t.Set(kFileInfo, FileInfo);
  t.Set(kRegisterModel, RegisterModel);
  t.Set(kModelFrameCount, ModelFrameCount);
  t.Set(kDrawModel, DrawModel);
  t.Set(kFreeModel, FreeModel);
  t.Set(kAllocate, Allocate);
  t.Set(kFree, Free);
  t.Set(kMilliseconds, Milliseconds);
  // These slots hold addresses of data, not functions: the module reads and writes the engine's
  // fields directly. The table is therefore tied to this engine object and must not be used after
  // it is gone.
  t.Set(kScreenWidth, &engine.screenWidth);
  t.Set(kScreenHeight, &engine.screenHeight);
  t.Set(kInputCatchFlags, &engine.inputCatchFlags);
  t.Set(kConnectionState, &engine.connectionState);
  // The pointer is fetched once and Engine::Reset does not fill the table again, so the key
  // records have to keep their address for the engine's whole life.
  t.Set(kKeyStates, engine.keys.Records());
  t.Set(kGetClipboardText, GetClipboardText);
  t.Set(kSetKeyBinding, SetKeyBinding);
  t.Set(kKeySymbol, KeyNumberToName);
  t.Set(kKeyNumberToName, KeyNumberToName);
  t.Set(kKeyNameIsLocalised, KeyNameIsLocalised);
  t.Set(kKeyNameToNumber, KeyNameToNumber);
  t.Set(kCanSaveGame, CanSaveGame);
  t.Set(kMenusBlocked, MenusBlocked);
  t.Set(kGetPackageString, GetPackageString);
  t.Set(kReadCharacter, ReadCharacter);
  t.Set(kWordPerCharacterMode, WordPerCharacterMode);
  t.Set(kRegisterSound, RegisterSound);
  t.Set(kStartLocalSound, StartLocalSound);
  t.Set(kRegisterForceEffect, RegisterForceEffect);
  t.Set(kPlayForceEffect, PlayForceEffect);
  t.Set(kRegisterShader, RegisterShader);
  t.Set(kGetShaderSize, GetShaderSize);
  t.Set(kRegisterFont, RegisterFont);
  t.Set(kFontHeight, FontHeight);
  t.Set(kStringWidth, StringWidth);
  t.Set(kClampFloat, ClampFloat);
  t.Set(kDrawString, DrawString);
  t.Set(kDrawPic, DrawPic);
  t.Set(kDrawShaderRect, DrawShaderRect);
  t.Set(kDrawLine, DrawLine);
  t.Set(kDrawBox, DrawBox);
  t.Set(kSetClipRect, SetClipRect);
  t.Set(kSetColor, SetColor);
  t.Set(kAddLight, AddLight);
  t.Set(kInventoryList, InventoryList);
  t.Set(kPrintInventoryList, PrintInventoryList);
  t.Set(kNotifyMenuState, NotifyMenuState);
  t.Set(kNotifyMenuSystemDeleted, Notify<59>);
  t.Set(kNotifyMenuSystemCreated, Notify<80>);
  t.Set(kNotifyMenusClosed, Notify<81>);
  t.Set(kNotifyMenuCreating, Notify<82>);
  t.Set(kNotifyMenuCreated, Notify<83>);
  t.Set(kNotifyMenuInGame, Notify<93>);
  FillStubs(t, std::make_index_sequence<kImportCount>{});
}

}  // namespace host
