// One block of a script shown in a frame: its text, controls, hot keys, cvar
// settings, lights, timeout and auto-scroll. Built from "menus/<name>.rmf" on
// a menu page and "huds/<name>.hud" on a HUD.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "menus/core/engine_api.h"
#include "menus/pages/control.h"
#include "menus/pages/defines.h"
#include "menus/pages/layout.h"

namespace menus {

struct Frame;
class Page;
class ScriptReader;

struct PageHotKey {
  int key = 0;  // 0: any key
  engine::CvarRecord* cvar = nullptr;
  std::string command;
  std::string command2;
};

struct PageLight {
  float origin[3] = {};
  float radius = 0.0f;
  int handle = 0;
};

// A cvar a control is linked to, and its change count when the block was read.
struct CvarWatch {
  engine::CvarRecord* cvar = nullptr;
  int count = 0;
};

struct CvarSetting {
  std::string cvar;
  std::string value;
};

class Stm {
 public:
  // Reads the block; null when it cannot be found or read.
  static std::unique_ptr<Stm> Create(Frame& frame, const std::string& name);
  // Blocks shown in frames of blocks being read, the outermost counted: each
  // level costs about a kilobyte of the game's stack (measured by a test),
  // so this many stay far inside a 1 MB stack.
  static constexpr int kMaxNesting = 64;
  // What one page build may read, each block read again counted again:
  // blocks that show big blocks in many frames would cost their product.
  static constexpr std::size_t kMaxBuildBytes = 16u << 20;
  ~Stm();
  Stm(const Stm&) = delete;
  Stm& operator=(const Stm&) = delete;

  // The block's part of a key that reached its page: the wait and input
  // marks before any control sees the key, then on a press the block's hot
  // keys. Controls get keys from the menu system's router, not from here.
  void Key(int key, bool release) {
    NoteKey(key, release);
    FireHotKeys(key, release);
  }
  void NoteKey(int key, bool release);
  void FireHotKeys(int key, bool release);
  void ReEntered();
  void CheckTimeout();
  // Draws at the frame's position; `alpha` scales every colour's alpha.
  void Draw(float alpha);
  // Sends the escape command of an escapable HUD block; true if escapable.
  bool SendEscapeCommand() const;

  // Counts what a word, control or list entry of the block holds; false
  // (once with a message) when the block went past what its script may make
  // it hold.
  bool WithinBudget(ScriptReader& reader, std::size_t cost);
  // Adds a control that read its block; placed now in the flow.
  void AddControl(std::unique_ptr<Control> control, ScriptReader* reader);

  Frame& GetFrame() const { return *frame_; }
  Page& GetPage() const;
  const std::string& Name() const { return name_; }
  const DefineTables* Tables() const;

  // What the command table fills.
  std::vector<std::unique_ptr<Control>> controls;
  std::vector<CvarSetting> enterSettings;
  std::vector<CvarSetting> exitSettings;
  // Adds a hot key; false when its key has one in the block already (the
  // new one is kept, but never fires alone).
  bool AddHotKey(PageHotKey hotKey);
  const std::vector<PageHotKey>& HotKeys() const { return hotKeys_; }
  // Gives `key` to `control`; false when another control of the block
  // answers to it already.
  bool ClaimControlKey(int key, const Control& control);
  std::vector<PageLight> lights;
  // Cvars of "link": kept even for controls that were not made, since the
  // block built again may make them.
  std::vector<CvarWatch> links;
  bool LinkChanged() const;
  // Its auto-scroll, typed-out text or a control is still playing.
  bool Animating() const;
  FontState font;
  Layout layout;
  float timeout = -1.0f;
  bool frameTimeout = false;
  bool expired = false;
  float autoScrollSpeed = 0.0f;
  bool autoScrollTimed = false;
  engine::CvarRecord* autoScrollCvar = nullptr;
  bool rebuildOnRefresh = false;
  bool global = false;
  bool translucent = false;
  bool escapable = false;
  bool waitForKey = false;
  Control* waitingFor = nullptr;  // the control the wait is for
  bool seenInput = false;
  std::string escapeCommand;
  std::string completeCommand;
  int backdrop = 0;  // shader drawn over the frame before the content
  // The background model ("rovuzo"), drawn after the backdrop.
  std::unique_ptr<Control> background;
  float startTime = 0.0f;
  // Fade of the frame while the block is drawn; controls scale their alpha.
  float drawAlpha = 1.0f;
  // Cleared when a control asked for a cvar that the engine could not give.
  bool cvarsFound = true;
  // Copied by every control made after it is set.
  std::optional<Border> defaultBorder;

  // The tab stops in turn, for controls that line up their values ("tab").
  int NextTabStop();
  bool WordPerCharacter() const { return wordPerCharacter_; }
  // Puts back the clipping of the block being drawn (controls that clip
  // their own box call it when they are done).
  void RestoreClip() const;
  // The screen rectangle overflowing content is clipped to.
  LayoutRect ClipRect() const;

  // Scroll offset of the content in pixels (auto-scroll).
  int ScrollOffset() const { return scroll_ + userScroll_; }
  // Sideways: content wider than the frame, moved by a bar along the bottom.
  int ScrollOffsetX() const { return scrollX_; }
  int MaxScrollX() const;
  void ScrollXTo(int pixels);
  // Whether the content runs past the frame either way (it is then clipped).
  bool Overflows() const;
  // How far the player can scroll: the content's overhang below the frame.
  int MaxScroll() const;
  // Scrolls by the player (wheel, scroll bars), kept within the content.
  void ScrollBy(int pixels);
  void ScrollTo(int pixels);
  // Scrolls as little as brings the whole control into the frame's sight.
  void ScrollIntoView(const Control& control);

 private:
  Stm(Frame& frame, std::string name);
  bool Load();

  void AddText(const std::string& words);
  void UpdateAutoScroll();
  // The running text, in its fonts' styles.
  void DrawText(int ox, int oy, float alpha);

  Frame* frame_;
  std::string name_;
  int textFont_ = 0;
  bool wordPerCharacter_ = false;
  int scroll_ = 0;
  int userScroll_ = 0;
  int scrollX_ = 0;
  bool clip_ = false;
  bool scrollComplete_ = false;
  float typeStart_ = -1.0f;  // when typematic running text began
  bool typing_ = false;      // typematic running text not yet all shown
  std::string typedPart_;    // the part of a piece typed out so far
  std::size_t nextTab_ = 0;
  // The width of a blank in the font and scale it was last measured in.
  struct SpaceWidth {
    int font = 0;
    float scale = 0.0f;
    int width = 0;
  };
  std::optional<SpaceWidth> space_;
  std::vector<PageHotKey> hotKeys_;
  // The key numbers of `hotKeys_`, so that a second hot key for one key is
  // found at once however many there are.
  std::unordered_set<int> hotKeyNumbers_;
  // The first control of the block that answers to each key.
  std::unordered_map<int, const Control*> controlKeys_;
  std::size_t controlsCost_ = 0;
  bool overBudget_ = false;
};

}  // namespace menus
