// The binary contract between the menu module and the engine that loads it:
// the 102-entry import table, the 18-entry export table and the engine records
// the module reads directly. The stand-in engine builds against this header
// too, so both sides agree on every slot and layout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

inline constexpr int kMenuApiVersion = 2;
inline constexpr int kImportCount = 102;
inline constexpr int kExportCount = 18;

// A cvar record, owned by the engine. It starts with the name so that a record
// pointer can stand wherever a cvar name is expected.
struct CvarRecord {
  char name[64];
  std::int32_t flags;
  char* string;
  char* resetString;
  char* latchedString;
  std::int32_t modified;
  std::int32_t modificationCount;
  std::int32_t reserved;
  float value;
  std::int32_t integer;
  CvarRecord* next;
};

// One entry of the engine's key table; byte 0 of `down` is nonzero while held.
struct KeyRecord {
  std::int32_t down;
  std::int32_t repeats;
  char* binding;  // null when unbound
};

inline constexpr int kKeyCount = 320;

// Cvar flags: the module archives its own settings; a cvar with either of
// the two fixed bits cannot change while a game is connected, so the controls
// bound to it are greyed then.
inline constexpr int kCvarArchive = 1;
inline constexpr int kCvarFixedByEngine = 0x20;
inline constexpr int kCvarFixedByServer = 0x200;

// Connection states, growing as a game comes up: from "connecting" the fixed
// cvars hold, past "connected" a game is loading or running, "in game" is a
// running game (it may be saved, the menu knows it is over a game).
namespace connection {
inline constexpr int kConnecting = 3;
inline constexpr int kConnected = 4;
inline constexpr int kInGame = 8;
}  // namespace connection

// The input catch bit that sends keys to the menus while it is set.
inline constexpr int kCatchMenus = 2;

// The packed colour is RGBA from the lowest byte; 0xff000000 is opaque black.
using Colour = std::uint32_t;

// A list of names from `ListFiles`: `count` zero-terminated texts.
using FileList = char**;

// Opaque list handle of the inventory services.
using InventoryHandle = void*;

// A slot number tagged with the type of what the engine stores there, so that
// reads and writes of the table are type-checked at both ends.
template <class T>
struct Slot {
  int index;
};

// Console and commands.
inline constexpr Slot<void (*)(const char* format, ...)> kPrint{0};
inline constexpr Slot<void (*)(const char* format, ...)> kPrintDeveloper{1};
inline constexpr Slot<void (*)(char* dest, int size, const char* format, ...)> kFormatString{3};
inline constexpr Slot<char* (*)(const char* format, ...)> kFormatTemp{50};
inline constexpr Slot<void (*)(const char* text)> kAddCommandText{21};
inline constexpr Slot<void (*)(int when, const char* text)> kExecuteCommandText{22};
using CommandHandler = void (*)();
inline constexpr Slot<void (*)(const char* name, CommandHandler handler)> kAddCommand{23};
inline constexpr Slot<void (*)(const char* name)> kRemoveCommand{24};
inline constexpr Slot<int (*)()> kCommandArgc{25};
inline constexpr Slot<void (*)(int index, char* buffer, int size)> kCommandArgv{26};

// Cvars and bindings.
inline constexpr Slot<CvarRecord* (*)(const char* name, const char* def, int flags)> kCvarGet{28};
inline constexpr Slot<void (*)(const char* name, const char* value, int force)> kCvarSet{29};
inline constexpr Slot<void (*)(const char* name, float value, int force)> kCvarSetValue{31};
inline constexpr Slot<int (*)(const char* name)> kCvarInteger{32};
inline constexpr Slot<float (*)(const char* name)> kCvarFloat{33};
inline constexpr Slot<void (*)(const char* name, char* buffer, int size)> kCvarString{34};
inline constexpr Slot<int (*)(int first, const char* command)> kFindKeyForCommand{57};

// Files, memory and time.
inline constexpr Slot<int (*)(const char* path, void** buffer)> kLoadFile{61};
inline constexpr Slot<void (*)(void* buffer)> kFreeFile{62};
inline constexpr Slot<void (*)(void* buffer)> kReleaseFileBuffer{10};
inline constexpr Slot<FileList (*)(const char* dir, const char* ext, int zero, int* count)>
    kListFiles{12};
inline constexpr Slot<void (*)(FileList list)> kFreeFileList{14};
// Size in bytes and modification time (seconds) of a file; 0 when missing.
inline constexpr Slot<int (*)(const char* path, int* size, int* time)> kFileInfo{13};
inline constexpr Slot<void* (*)(int size, int tag, int zeroFill)> kAllocate{36};
inline constexpr Slot<void (*)(void* pointer)> kFree{38};
inline constexpr Slot<int (*)(int zero)> kMilliseconds{16};

// Engine data, read through the table every time it is needed.
inline constexpr Slot<int*> kScreenWidth{39};
inline constexpr Slot<int*> kScreenHeight{40};
inline constexpr Slot<int*> kInputCatchFlags{41};
inline constexpr Slot<int*> kConnectionState{42};
inline constexpr Slot<KeyRecord*> kKeyStates{43};

// Keys and input.
inline constexpr Slot<void (*)(char* buffer, int size)> kGetClipboardText{58};
inline constexpr Slot<void (*)(int key, const char* command)> kSetKeyBinding{60};
inline constexpr Slot<const char* (*)(int key)> kKeySymbol{54};
inline constexpr Slot<const char* (*)(int key)> kKeyNumberToName{55};
inline constexpr Slot<int (*)(int key)> kKeyNameIsLocalised{56};
inline constexpr Slot<int (*)(const char* name)> kKeyNameToNumber{53};
inline constexpr Slot<int (*)()> kCanSaveGame{73};
inline constexpr Slot<int (*)()> kMenusBlocked{74};

// Localised text.
inline constexpr Slot<const char* (*)(const char* reference)> kGetPackageString{64};
inline constexpr Slot<int (*)(const char** cursor, unsigned char* binds)> kReadCharacter{84};
inline constexpr Slot<unsigned char (*)()> kWordPerCharacterMode{85};

// Sound and force feedback.
inline constexpr Slot<int (*)(const char* path)> kRegisterSound{78};
inline constexpr Slot<void (*)(int sound, int channel)> kStartLocalSound{79};
inline constexpr Slot<int (*)(const char* path, int a, int b)> kRegisterForceEffect{100};
inline constexpr Slot<void (*)(int effect)> kPlayForceEffect{101};

// Drawing and resources.
inline constexpr Slot<int (*)(const char* name, int flags)> kRegisterShader{94};
inline constexpr Slot<void (*)(std::int16_t* width, std::int16_t* height, int shader)>
    kGetShaderSize{92};
inline constexpr Slot<int (*)(const char* name, int flags, float scale)> kRegisterFont{86};
inline constexpr Slot<float (*)(int font, float scale)> kFontHeight{87};
inline constexpr Slot<float (*)(const char* text, int font, float scale)> kStringWidth{88};
inline constexpr Slot<void (*)(float x, float y, const char* text, Colour colour, int font,
                               float scale, int style)>
    kDrawString{89};
inline constexpr Slot<void (*)(float x, float y, float w, float h, int shader)> kDrawPic{95};
inline constexpr Slot<void (*)(float x, float y, float w, float h, Colour colour, int shader)>
    kDrawShaderRect{90};
inline constexpr Slot<void (*)(int x1, int y1, int x2, int y2, int width, Colour colour)> kDrawLine{
    96};
inline constexpr Slot<void (*)(int x, int y, int w, int h, Colour colour)> kDrawBox{97};
inline constexpr Slot<void (*)(int x, int y, int w, int h, int enable)> kSetClipRect{98};
inline constexpr Slot<void (*)(const float* rgba)> kSetColor{99};
inline constexpr Slot<float (*)(float min, float max, float value)> kClampFloat{49};
inline constexpr Slot<int (*)(int zero, int a, int b)> kScaleValue{48};
inline constexpr Slot<void (*)()> kBeginPageBatch{66};
// Models of the model view: a handle (0 when the model cannot be had), its
// frame count, one draw into a screen box with its angles, and the release.
inline constexpr Slot<int (*)(const char* path)> kRegisterModel{68};
inline constexpr Slot<int (*)(int model)> kModelFrameCount{69};
inline constexpr Slot<void (*)(int model, float x, float y, float w, float h, const float* angles,
                               float scale, int frame)>
    kDrawModel{70};
inline constexpr Slot<void (*)(int model)> kFreeModel{71};
inline constexpr Slot<void (*)()> kEndPageBatch{67};
inline constexpr Slot<void (*)(const float* origin, float radius, int handle)> kAddLight{72};

// Inventory listings.
inline constexpr Slot<InventoryHandle (*)(int mask)> kInventoryList{44};
inline constexpr Slot<void (*)(InventoryHandle list)> kPrintInventoryList{52};

// Menu life-cycle notifications; only slot 35 takes an argument (always 0).
inline constexpr Slot<void (*)(int zero)> kNotifyMenuState{35};
inline constexpr Slot<void (*)()> kNotifyMenuSystemDeleted{59};
inline constexpr Slot<void (*)()> kNotifyMenuSystemCreated{80};
inline constexpr Slot<void (*)()> kNotifyMenusClosed{81};
inline constexpr Slot<void (*)()> kNotifyMenuCreating{82};
inline constexpr Slot<void (*)()> kNotifyMenuCreated{83};
inline constexpr Slot<void (*)()> kNotifyMenuInGame{93};

// The engine's table as handed to `GetUIAPI`: pointer-sized entries, functions
// and data pointers mixed. Unfilled entries are null.
struct ImportTable {
  void* entries[kImportCount];

  template <class T>
  T Get(Slot<T> slot) const {
    return reinterpret_cast<T>(entries[slot.index]);
  }
  template <class T>
  void Set(Slot<T> slot, std::type_identity_t<T> value) {
    entries[slot.index] = reinterpret_cast<void*>(value);
  }
};

// The module's entry points, in table order.
struct ModuleExports {
  void (*Init)();
  void (*Shutdown)();
  int (*IsFullScreenMenuUp)();
  void (*OpenMenuIfNone)(const char* menu, unsigned char flag);
  void (*OpenMenu)(const char* menu, const char* frame, unsigned char flag);
  void (*DrawMenus)();
  void (*PopMenu)();
  void (*CloseMenus)(unsigned char silent);
  int (*ListFullScreenMenus)(char (*names)[64], int* count);
  void (*ShowHud)(const char* hud, const char* frame);
  void (*RemoveHud)(const char* hud, const char* frame);
  void (*DrawHuds)();
  void (*PopAllHuds)();
  int (*IsHudBusy)();
  void (*RequestRedraw)();
  int (*KeyEvent)(int key, unsigned char release, unsigned char decline);
  void (*MouseMove)(int dx, int dy);
  void (*RegisterForceEffects)(int ignored);
};

using GetUIAPIFn = ModuleExports* (*)(int version, ImportTable* imports);

static_assert(sizeof(ImportTable) == kImportCount * sizeof(void*));
static_assert(sizeof(ModuleExports) == kExportCount * sizeof(void*));

#if defined(_WIN32) && !defined(_WIN64)
// The 32-bit layouts engines were built against.
static_assert(offsetof(CvarRecord, flags) == 64);
static_assert(offsetof(CvarRecord, string) == 68);
static_assert(offsetof(CvarRecord, resetString) == 72);
static_assert(offsetof(CvarRecord, latchedString) == 76);
static_assert(offsetof(CvarRecord, modified) == 80);
static_assert(offsetof(CvarRecord, modificationCount) == 84);
static_assert(offsetof(CvarRecord, value) == 92);
static_assert(offsetof(CvarRecord, integer) == 96);
static_assert(offsetof(CvarRecord, next) == 100);
static_assert(sizeof(KeyRecord) == 12);
static_assert(sizeof(void*) == 4);
#endif

}  // namespace engine
