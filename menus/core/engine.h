// Typed calls into the engine over the module's copy of the import table. The
// rest of the module reaches the engine only through these. A slot the engine
// left empty is skipped and yields a zero result.
#pragma once

#include <string>

#include "menus/core/engine_api.h"
#include "menus/core/format.h"

namespace engine {

// The module's private copy of the engine's table (taken by `GetUIAPI`).
ImportTable& Imports();
// "gfx/menus/hud/blank", registered at start: rects drawn with it are skipped.
int& BlankShader();

namespace detail {

// What a slot the engine left empty gives back.
template <class R>
R Missing() {
  // For a void slot the return is discarded at compile time; for other types `R{}` gives 0, 0.0f,
  // false or a null pointer.
  if constexpr (!std::is_void_v<R>) {
    return R{};
  }
}

// `R` and `P` are deduced from the slot and `A` from the arguments, so the arguments convert to
// the engine's parameter types only at the final call. A literal 0 therefore arrives as an `int`
// and cannot become a null pointer; pass `nullptr` for that.
template <class R, class... P, class... A>
R Call(Slot<R (*)(P...)> slot, A... args) {
  // The slot is looked up on each call. The table is a zero-initialised global, so a call made
  // before the engine's entries are copied in finds null and is skipped.
  const auto fn = Imports().Get(slot);
  if (fn == nullptr) {
    return Missing<R>();
  }
  return fn(args...);
}

// `P` holds the fixed parameters, the format being the last of them; whatever follows goes through
// the C ellipsis.
template <class R, class... P, class... A>
R CallVariadic(Slot<R (*)(P..., ...)> slot, A... args) {
  // A class object such as `std::string` has no portable way through the ellipsis, so pass its
  // `c_str()`. Enums and a bare `nullptr` are turned down too, being neither arithmetic nor
  // pointer types.
  static_assert(((std::is_arithmetic_v<A> || std::is_pointer_v<A>)&&...),
                "only numbers and pointers pass through a format");
  const auto fn = Imports().Get(slot);
  if (fn == nullptr) {
    return Missing<R>();
  }
  // Past the format a `float` travels as `double` and a `bool` or `short` as `int`; the caller
  // must keep the specifiers and the values in step.
  return fn(args...);
}

// Returns the address the engine stored, not the value behind it. An empty slot gives null, so the
// caller has to test the pointer before reading through it.
template <class T>
T* Data(Slot<T*> slot) {
  return Imports().Get(slot);
}

}  // namespace detail

// Console. The `...Text` forms print a text as it is, never as a format.
template <class... A>
void Print(Format format, A... args) {
  detail::CallVariadic(kPrint, format.text, args...);
}
inline void PrintText(const char* text) {
  // As an argument, the text keeps its percent signs: "50% done" prints unchanged.
  Print("%s", text);
}
template <class... A>
void PrintDeveloper(Format format, A... args) {
  detail::CallVariadic(kPrintDeveloper, format.text, args...);
}
// When the slot is empty nothing is written to `dest`, not even a terminator, so a caller that
// reads it regardless must initialise it first.
template <class... A>
void FormatString(char* dest, int size, Format format, A... args) {
  detail::CallVariadic(kFormatString, dest, size, format.text, args...);
}
// Null when the slot is empty, unlike a formatted empty text.
template <class... A>
char* FormatTemp(Format format, A... args) {
  return detail::CallVariadic(kFormatTemp, format.text, args...);
}

// Commands.
inline void AddCommandText(const char* text) {
  detail::Call(kAddCommandText, text);
}
inline void ExecuteCommandText(int when, const char* text) {
  detail::Call(kExecuteCommandText, when, text);
}
inline void AddCommand(const char* name, CommandHandler handler) {
  detail::Call(kAddCommand, name, handler);
}
inline void RemoveCommand(const char* name) {
  detail::Call(kRemoveCommand, name);
}
inline int CommandArgc() {
  return detail::Call(kCommandArgc);
}
// An empty slot leaves `buffer` as it was; `CommandArg` zero-fills its own buffer first and so
// returns an empty string then.
inline void CommandArgv(int index, char* buffer, int size) {
  detail::Call(kCommandArgv, index, buffer, size);
}
// Argument `index` of the running command, read into the usual 64 bytes.
std::string CommandArg(int index);

// Cvars and bindings.
inline CvarRecord* CvarGet(const char* name, const char* def, int flags) {
  // The record belongs to the engine and must not be freed here; the pointer is null when the slot
  // is empty.
  return detail::Call(kCvarGet, name, def, flags);
}
inline void CvarSet(const char* name, const char* value) {
  // The trailing 0 is the slot's `force` argument, so no caller of this wrapper can force a
  // change.
  detail::Call(kCvarSet, name, value, 0);
}
inline void CvarSetValue(const char* name, float value) {
  detail::Call(kCvarSetValue, name, value, 0);
}
inline int CvarInteger(const char* name) {
  return detail::Call(kCvarInteger, name);
}
inline float CvarFloat(const char* name) {
  return detail::Call(kCvarFloat, name);
}
inline void CvarString(const char* name, char* buffer, int size) {
  detail::Call(kCvarString, name, buffer, size);
}
inline int FindKeyForCommand(int first, const char* command) {
  return detail::Call(kFindKeyForCommand, first, command);
}

// Files, memory and time.
inline int LoadFile(const char* path, void** buffer) {
  // With an empty slot the result is 0 and `*buffer` is not written, so start it at null.
  return detail::Call(kLoadFile, path, buffer);
}
inline void FreeFile(void* buffer) {
  detail::Call(kFreeFile, buffer);
}
inline void ReleaseFileBuffer(void* buffer) {
  detail::Call(kReleaseFileBuffer, buffer);
}
inline FileList ListFiles(const char* dir, const char* ext, int* count) {
  // The 0 fills the slot's fixed `zero` parameter. `*count` stays untouched when the slot is
  // empty, so it should start at 0 to agree with the null list.
  return detail::Call(kListFiles, dir, ext, 0, count);
}
inline int FileInfo(const char* path, int* size, int* time) {
  return detail::Call(kFileInfo, path, size, time);
}
inline int RegisterModel(const char* path) {
  return detail::Call(kRegisterModel, path);
}
inline int ModelFrameCount(int model) {
  return detail::Call(kModelFrameCount, model);
}
inline void DrawModel(int model, float x, float y, float w, float h, const float* angles,
                      float scale, int frame) {
  detail::Call(kDrawModel, model, x, y, w, h, angles, scale, frame);
}
inline void FreeModel(int model) {
  detail::Call(kFreeModel, model);
}
inline void FreeFileList(FileList list) {
  detail::Call(kFreeFileList, list);
}
inline void* Allocate(int size) {
  // 32 is the allocation tag and 1 asks for zero-filled memory, which `EngineBuffer` relies on.
  // The result can be null.
  return detail::Call(kAllocate, size, 32, 1);
}
inline void Free(void* pointer) {
  detail::Call(kFree, pointer);
}
inline int Milliseconds() {
  return detail::Call(kMilliseconds, 0);
}

// Engine data, read each time.
inline int ScreenWidth() {
  // `Call` has no part in data slots, so the zero result for an empty one is made here by hand.
  const int* p = detail::Data(kScreenWidth);
  return p != nullptr ? *p : 0;
}
inline int ScreenHeight() {
  const int* p = detail::Data(kScreenHeight);
  return p != nullptr ? *p : 0;
}
// Gives the pointer rather than the value, so that callers can set or clear bits such as
// `kCatchMenus` in the engine's own word. It may be null.
inline int* InputCatchFlags() {
  return detail::Data(kInputCatchFlags);
}
inline int ConnectionState() {
  const int* p = detail::Data(kConnectionState);
  return p != nullptr ? *p : 0;
}
// First record of the engine's key table, or null. No range check is made, so the caller keeps its
// index below `kKeyCount`.
inline KeyRecord* KeyStates() {
  return detail::Data(kKeyStates);
}

// Keys and input.
inline void GetClipboardText(char* buffer, int size) {
  detail::Call(kGetClipboardText, buffer, size);
}
inline void SetKeyBinding(int key, const char* command) {
  detail::Call(kSetKeyBinding, key, command);
}
inline const char* KeySymbol(int key) {
  return detail::Call(kKeySymbol, key);
}
inline const char* KeyNumberToName(int key) {
  return detail::Call(kKeyNumberToName, key);
}
inline bool KeyNameIsLocalised(int key) {
  return detail::Call(kKeyNameIsLocalised, key) != 0;
}
inline int KeyNameToNumber(const char* name) {
  return detail::Call(kKeyNameToNumber, name);
}
inline bool CanSaveGame() {
  return detail::Call(kCanSaveGame) != 0;
}
// An empty slot reads as false, meaning menus are allowed, whereas the same default in
// `CanSaveGame` means saving is not.
inline bool MenusBlocked() {
  return detail::Call(kMenusBlocked) != 0;
}

// Localised text.
inline const char* GetPackageString(const char* reference) {
  return detail::Call(kGetPackageString, reference);
}
// Takes the address of the caller's text pointer. With an empty slot it returns 0 and the pointer
// does not move, so a loop over the text must also stop on 0.
inline int ReadCharacter(const char** cursor, unsigned char* binds) {
  return detail::Call(kReadCharacter, cursor, binds);
}
inline bool WordPerCharacterMode() {
  return detail::Call(kWordPerCharacterMode) != 0;
}

// Sound and force feedback.
inline int RegisterSound(const char* path) {
  return detail::Call(kRegisterSound, path);
}
inline void StartLocalSound(int sound) {
  detail::Call(kStartLocalSound, sound, 10);
}
inline int RegisterForceEffect(const char* path) {
  return detail::Call(kRegisterForceEffect, path, 1, 1);
}
inline void PlayForceEffect(int effect) {
  detail::Call(kPlayForceEffect, effect);
}

// Drawing and resources.
inline int RegisterShader(const char* name) {
  return detail::Call(kRegisterShader, name, 8);
}
// The sizes come back through the first two pointers, and neither is written when the slot is
// empty.
inline void GetShaderSize(std::int16_t* width, std::int16_t* height, int shader) {
  detail::Call(kGetShaderSize, width, height, shader);
}
inline int RegisterFont(const char* name, int flags, float scale) {
  return detail::Call(kRegisterFont, name, flags, scale);
}
// Can be 0 when the slot is empty, so do not divide by it untested.
inline float FontHeight(int font, float scale) {
  return detail::Call(kFontHeight, font, scale);
}
inline float StringWidth(const char* text, int font, float scale) {
  return detail::Call(kStringWidth, text, font, scale);
}
inline void DrawString(float x, float y, const char* text, Colour colour, int font, float scale) {
  detail::Call(kDrawString, x, y, text, colour, font, scale, 1024);
}
inline void DrawPic(float x, float y, float w, float h, int shader) {
  detail::Call(kDrawPic, x, y, w, h, shader);
}
inline void DrawLine(int x1, int y1, int x2, int y2, int width, Colour colour) {
  detail::Call(kDrawLine, x1, y1, x2, y2, width, colour);
}
inline void DrawBox(int x, int y, int w, int h, Colour colour) {
  detail::Call(kDrawBox, x, y, w, h, colour);
}
inline void SetClipRect(int x, int y, int w, int h, bool enable) {
  // The slot takes an `int`, so the flag is passed as exactly 1 or 0.
  detail::Call(kSetClipRect, x, y, w, h, enable ? 1 : 0);
}
inline void SetColor(const float* rgba) {
  detail::Call(kSetColor, rgba);
}
// The value comes last, unlike `std::clamp`, where it comes first. An empty slot gives 0 even
// outside the range: limits 1 and 5 with value 3 then yield 0.
inline float ClampFloat(float min, float max, float value) {
  return detail::Call(kClampFloat, min, max, value);
}
inline void BeginPageBatch() {
  detail::Call(kBeginPageBatch);
}
inline void EndPageBatch() {
  detail::Call(kEndPageBatch);
}
inline void AddLight(const float* origin, float radius, int handle) {
  detail::Call(kAddLight, origin, radius, handle);
}
// Skipped for a transparent colour or the blank shader registered at start-up.
void DrawShaderRect(float x, float y, float w, float h, Colour colour, int shader);

// Inventory listings.
inline InventoryHandle InventoryList(int mask) {
  return detail::Call(kInventoryList, mask);
}
inline void PrintInventoryList(InventoryHandle list) {
  detail::Call(kPrintInventoryList, list);
}

// Menu life-cycle notifications.
inline void NotifyMenuState() {
  detail::Call(kNotifyMenuState, 0);
}
inline void NotifyMenuSystemDeleted() {
  detail::Call(kNotifyMenuSystemDeleted);
}
inline void NotifyMenuSystemCreated() {
  detail::Call(kNotifyMenuSystemCreated);
}
inline void NotifyMenusClosed() {
  detail::Call(kNotifyMenusClosed);
}
inline void NotifyMenuCreating() {
  detail::Call(kNotifyMenuCreating);
}
inline void NotifyMenuCreated() {
  detail::Call(kNotifyMenuCreated);
}
inline void NotifyMenuInGame() {
  detail::Call(kNotifyMenuInGame);
}

}  // namespace engine
