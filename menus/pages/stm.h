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
#include "menus/core/script_reader.h"
#include "menus/pages/control.h"
#include "menus/pages/control_block.h"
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

class Stm final : public ControlBlock {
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
  bool WithinBudget(ScriptReader& reader, std::size_t cost) {
    controlsCost_ += cost;
    // Asked for every word: the budget is worked out again only when the
    // script it comes from changed size.
    return (reader.Size() == budgetFor_ && controlsCost_ + layout.HeldBytes() <= budget_) ||
           CheckBudget(reader);
  }
  // What a block read from a script of `scriptBytes` may hold.
  static std::size_t BudgetFor(int scriptBytes);
  // WithinBudget once the budget may have changed.
  bool CheckBudget(ScriptReader& reader);
  // Adds a control that read its block; placed now in the flow.
  void AddControl(std::unique_ptr<Control> control, ScriptReader* reader);

  Frame& GetFrame() const { return *frame_; }
  Page& GetPage() const;
  const std::string& Name() const { return name_; }
  const DefineTables* Tables() const;

  // Controls enter only through AddControl, which places them.
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

  // What the command table fills.
  std::vector<CvarSetting> enterSettings;
  std::vector<CvarSetting> exitSettings;
  // Adds a hot key; false when its key has one in the block already (the
  // new one is kept, but never fires alone).
  bool AddHotKey(PageHotKey hotKey);
  const std::vector<PageHotKey>& HotKeys() const { return hotKeys_; }
  std::vector<PageLight> lights;
  // A linked cvar changed since the block was read.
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
  bool seenInput = false;
  std::string escapeCommand;
  std::string completeCommand;
  int backdrop = 0;  // shader drawn over the frame before the content
  // The background model ("rovuzo"), drawn after the backdrop.
  std::unique_ptr<Control> background;
  float startTime = 0.0f;
  // Copied by every control made after it is set.
  std::optional<Border> defaultBorder;

  // The screen rectangle overflowing content is clipped to.
  LayoutRect ClipRect() const;
  // Scrolls as little as brings the whole control into the frame's sight.
  void ScrollIntoView(const Control& control);

  // What its controls ask of the block.
  ControlHost& Host() const override;
  LayoutRect PlacedBox(int index) const override;
  int FreeRightOf(int index) const override;
  Align FlowAlign() const override { return layout.GetAlign(); }
  int LineHeight() const override { return layout.LineHeight(); }
  int TextWidth() const override { return layout.TextWidth(); }
  int FreeWidth() const override { return layout.FreeWidth(); }
  void ReserveRight(int pixels) override { layout.ReserveRight(pixels); }
  void ReserveBottom(int pixels) override { layout.ReserveBottom(pixels); }
  int NextTabStop() override;
  int ContentHeight() const override { return layout.ContentHeight(); }
  int ContentWidth() const override { return layout.ContentWidth(); }
  // The auto-scroll and the player's scroll together.
  int ScrollOffset() const override { return scroll_ + userScroll_; }
  // Sideways: content wider than the frame, moved by a bar along the bottom.
  int ScrollOffsetX() const override { return scrollX_; }
  // How far the player can scroll: the content's overhang below the frame.
  int MaxScroll() const override;
  int MaxScrollX() const override;
  // Scrolls by the player (wheel, scroll bars).
  void ScrollBy(int pixels) override;
  void ScrollTo(int pixels) override;
  void ScrollXTo(int pixels) override;
  bool Overflows() const override;
  void RestoreClip() const override;
  void ClipTo(const LayoutRect& box) const override;
  const FontState& Font() const override { return font; }
  bool WordPerCharacter() const override { return wordPerCharacter_; }
  float DrawAlpha() const override { return drawAlpha_; }
  const Border* DefaultBorder() const override { return defaultBorder ? &*defaultBorder : nullptr; }
  bool HasBackdrop() const override { return backdrop != 0 || background != nullptr; }
  Control* LastControl() const override {
    return controls_.empty() ? nullptr : controls_.back().get();
  }
  void WatchLink(engine::CvarRecord& cvar) override;
  bool ClaimKey(int key, const Control& control) override;
  void WaitForKey(const Control& control) override { waitingFor_ = &control; }
  void EndWait(const Control& control) override;
  bool WaitsFor(const Control& control) const override { return waitingFor_ == &control; }
  float TimeNow() const override;
  int MouseX() const override;
  int MouseY() const override;
  float PageScaleX() const override;
  float PageScaleY() const override;
  int ScreenWidth() const override;
  engine::Colour LookUpTint(std::string_view name) const override;
  float LookUpConstFloat(std::string_view name) const override;
  int LookUpConstInteger(std::string_view name) const override;
  bool IsFocused(const Control& control) const override;
  bool IsHovered(const Control& control) const override;
  FrameBox FrameOnScreen() const override;
  void ForwardToSelection(std::uint32_t classBits, const std::string& item) override;
  void ForEachPageControl(const std::function<void(const Control&)>& visit) const override;
  bool ClaimSelectionType(const std::string& type) override;
  void ReleaseSelectionType(const std::string& type) override;

 private:
  Stm(Frame& frame, std::string name);
  bool Load();

  // What running text is measured in: the block's font and the page's scale.
  struct TextMeasure {
    int handle;
    float scale;
    // The engine's measure, taken from its table once per run of words.
    float (*width)(const char* text, int font, float scale);
  };
  // Gives the layout the style of running text in the block's font now.
  TextMeasure PrepareText();
  // `word` is followed by a zero byte: the engine measures it as it stands.
  void AddText(std::string_view word, const TextMeasure& measure);
  void AddText(std::string_view word) { AddText(word, PrepareText()); }
  void UpdateAutoScroll();
  // The running text, in its fonts' styles.
  void DrawText(int ox, int oy, float alpha);

  Frame* frame_;
  std::string name_;
  std::vector<std::unique_ptr<Control>> controls_;
  // Cvars of "link": kept even for controls that were not made, since the
  // block built again may make them.
  std::vector<CvarWatch> links_;
  // The first control of the block that answers to each key.
  std::unordered_map<int, const Control*> controlKeys_;
  // The key binder waiting for a key; null when none waits.
  const Control* waitingFor_ = nullptr;
  // Fade of the frame while the block is drawn; controls scale their alpha.
  float drawAlpha_ = 1.0f;
  int textFont_ = 0;
  bool wordPerCharacter_ = false;
  int scroll_ = 0;
  int userScroll_ = 0;
  int scrollX_ = 0;
  bool clip_ = false;
  LayoutRect clipRect_;  // where the draw under way is clipped to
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
  std::size_t controlsCost_ = 0;
  // What the block may hold, worked out for a script of `budgetFor_` bytes.
  std::size_t budget_ = 0;
  int budgetFor_ = -1;
  bool overBudget_ = false;
};

}  // namespace menus
