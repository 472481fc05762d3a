// The control base: what every control a block holds shares. Position, size,
// scale and border; five colours; the bound cvars; key actions; its flags;
// the creation conditions and the grey-out condition; the tip; the common
// keywords.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "menus/core/engine_api.h"
#include "menus/core/format.h"
#include "menus/core/keyword_table.h"
#include "menus/core/text_case.h"
#include "menus/pages/control_records.h"

namespace menus {

class ControlBlock;
class ControlHost;
class ScriptReader;

// Kind codes of the controls, stored in every control.
enum class ControlKind : std::uint8_t {
  kSetKey = 0,
  kSlider = 1,
  kTicker = 2,
  kModel = 3,
  kImage = 4,
  kText = 5,
  kCText = 6,
  kList = 7,
  kInput = 8,
  kFileBox = 9,
  kFileRequester = 10,
  kLoadBox = 11,
  kLoadList = 12,
  kBlank = 14,
  kLine = 15,
  kHBar = 17,
  kVBar = 18,
  kSelection = 19,
  kMeter = 20,
};

class Control;

// A row of a concrete control's own keyword table.
template <class Self>
using ControlKeyword = KeywordRow<void (*)(Self&, ScriptReader&)>;

// The handler of a keyword without values that sets a flag of its control.
template <auto Field, class Self>
void SetFlag(Self& control, ScriptReader& /*reader*/) {
  control.*Field = true;
}

class Control {
 public:
  Control(ControlBlock& block, ControlKind kind);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  virtual int Bottom() const { return screen.y + screen.height; }
  // Takes the position the layout gave the control in its block.
  virtual void PlaceAtCursor();
  virtual bool TipBelowControl() const { return true; }
  virtual void Update() {}
  // Base: one common keyword (argument 0 of the reader's last read); true
  // when it was one. Concrete controls read their whole block.
  virtual bool Parse(ScriptReader& reader);
  virtual bool IsValid() const { return flags.valid; }
  virtual void Draw() {}
  virtual void KeyEvent(int key, bool released);
  virtual void Step(int code);
  virtual void FinishParse();
  virtual bool Layout(ScriptReader* reader);
  virtual bool IsInView() const;
  // The engine asked for a redraw (key bindings may have changed).
  virtual void Refresh() {}
  // The page was entered again (lists re-read their values).
  virtual void PageEntered() {}
  virtual bool CanFocus() const { return true; }
  // Still playing something a "waitanim" page waits for (typing out).
  virtual bool Animating() const { return false; }
  // The mouse finds it (hover and clicks).
  virtual bool TakesClicks() const { return flags.active; }
  // Whether the focused control takes this arrow key itself; when it does
  // not, the arrow moves the page's focus.
  virtual bool UsesArrow(int key) const;
  // The wheel turned `lines` (down positive) over the control; true when the
  // control took it, false to let the frame scroll.
  virtual bool Wheel(int /*lines*/) { return false; }
  virtual bool HasTip() const { return !tip.lines.empty(); }
  virtual std::vector<std::string> GetTip() const { return tip.lines; }
  // An inventory item of selection type `type` was chosen; whether the
  // control took it (selection controls of that type do).
  virtual bool ChooseItem(int /*type*/, const std::string& /*item*/) { return false; }

  // Cvar access through `cvarLink.cvar`.
  std::string CvarText() const;
  float CvarValue() const;
  int CvarIntegerValue() const;
  void SetCvarText(const std::string& text);
  void SetCvarValue(float value);

  bool IsGrayed(bool ignoreConditions) const;
  // Top-left corner on the screen, scroll taken off.
  void ScreenPosition(int& sx, int& sy) const;
  // Makes `screen`'s size and offsets from `place`: the one place virtual
  // units become pixels. Layout calls it, and a control that sized itself again.
  void ScaleToScreen();
  // The pixels `screen.width` gained when ScaleToScreen rounded it: the
  // layout judges a full line by the virtual sizes.
  float WidthGain() const;
  // The size was set again: the border the control has now gets its room.
  void SizeChanged();
  // Virtual units to screen pixels: the control's own factors times its
  // page's (not the page's under "noscale" or for sizes kept in pixels).
  float PixelScaleX() const;
  float PixelScaleY() const;
  // The page's factors, or 1 under "noscale" and for sizes kept in pixels.
  float PageFactorX() const;
  float PageFactorY() const;
  // A virtual length in pixels by the page's factors alone (paddings, art).
  int PagePxX(float v) const;
  int PagePxY(float v) const;
  // The tab stop (screen pixels) in the control's own units, for sizes.
  int TabInUnits() const {
    return static_cast<int>(std::lround(static_cast<float>(tab) / std::max(0.001f, PixelScaleX())));
  }
  // The scale to draw and measure its text at on the screen: the smaller of
  // the two, so text fits the box made from its width and its height.
  float TextScale() const { return std::min(PixelScaleX(), PixelScaleY()); }
  // How far text drawn smaller than the height's factor moves down, to stay
  // centred on the line it would fill at that factor.
  int TextDrop(int font) const;
  // The border's thickness on the screen; 0 without a border.
  int BorderPixels() const;
  // A border `thickness` (virtual) on the screen.
  int BorderPixels(int thickness) const;
  void AlignFromWord(ScriptReader& reader, const std::string& word);

  // Whether a frame-relative point (scroll taken off) hits the control.
  bool Contains(int fx, int fy) const;
  // Keys reach it and it can hold the focus.
  bool TakesFocus() const { return flags.active && CanFocus() && !IsGrayed(flags.clickable); }
  ControlKind Kind() const { return static_cast<ControlKind>(kind); }
  // What the control may ask of the module (capture, feedback, the queue).
  ControlHost& Host() const;
  // Hovered by the mouse, or holding the focus.
  bool Highlighted() const;

  std::uint8_t kind;
  std::uint8_t align;
  // As the script wrote it; scaled to `screen` once, at layout.
  ControlBox place;
  // Pixels: made from `place` by `ScaleToScreen`, the position by the block's layout.
  ScreenBox screen;
  std::int16_t tab = 0;
  ControlColours colours;
  GreyCondition greyIf;
  ControlTip tip;
  CvarLink cvarLink;
  KeyActions keyActions;
  ControlFlags flags;
  Control* overlayControl = nullptr;
  // Controls that may stand on one another with "overlay", the lowest counted.
  static constexpr int kMaxOverlayDepth = 64;
  std::optional<Border> border;
  // "name": what the console command "select" finds it by (exact).
  std::string controlName;
  // Index of the control's rectangle in its block's layout; -1 when it is not
  // in the flow (overlays).
  int box = -1;

 protected:
  // What the control may ask of the block that holds it.
  ControlBlock& Block() const { return *block_; }
  // The block loop every concrete control runs: a word of its own table
  // `own`, else a common one; an unknown word reports `unknown` and fails.
  template <class Self>
  bool ParseBlock(ScriptReader& reader, std::span<const ControlKeyword<Self>> own,
                  engine::Format unknown);
  // One word of `own` or of the common table, its values read first; false
  // when neither has it.
  template <class Self>
  bool Keyword(ScriptReader& reader, std::span<const ControlKeyword<Self>> own,
               const std::string& word);
  // Reads `count` arguments of a keyword; false when the block's bracket came
  // first (the block has then ended).
  bool ReadValues(ScriptReader& reader, int count);
  const std::string& Value(ScriptReader& reader, int index) const;
  // One word of the common keyword table; false when the table has none.
  bool CommonKeyword(ScriptReader& reader, const std::string& word);
  // `unknown` with the word, the rest of the control skipped; the suggestion
  // (when not empty) on a line of its own.
  static void ReportUnknownWord(ScriptReader& reader, engine::Format unknown,
                                const std::string& word, const std::string& suggestion);
  // Reads the values `args` has the keyword take; false when the block's
  // bracket came first.
  bool TakeValues(ScriptReader& reader, const KeywordArgs& args);

  // Value conversions of the owning page (defines or literals).
  int IntValue(const std::string& text) const;
  float FloatValue(const std::string& text) const;
  engine::Colour ColourValue(const std::string& text) const;

  // Drawing helpers: colours faded with the block and "cvaralpha".
  engine::Colour Faded(engine::Colour colour) const;
  // The colour of text: the highlight while hovered or focused, greyed down.
  engine::Colour TextColour() const;
  // Draws the border round the control when it has one.
  void DrawBorder() const;
  // The control's outer box at screen position (sx, sy), for the draw slots.
  struct Area {
    float x, y, w, h;
  };
  Area OuterArea(int sx, int sy) const {
    return {static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(screen.width),
            static_cast<float>(screen.height)};
  }
  // While it lives, pictures of a greyed control are drawn as greyed texts
  // are: half the brightness, a little see-through.
  class GreyPictures {
   public:
    explicit GreyPictures(const Control& control);
    ~GreyPictures();
    GreyPictures(const GreyPictures&) = delete;
    GreyPictures& operator=(const GreyPictures&) = delete;

   private:
    bool grey_;
  };
  // Whether to draw now: in view, position known.
  bool PreDraw(int& sx, int& sy) const;
  // Draws `label` at the control and `value` at `tab` (or after the label),
  // with the font style flags of `style` (drop shadow, blink).
  void DrawLabelAndValue(const std::string& label, const std::string& value, int font,
                         engine::Colour valueColour, std::uint32_t style = 0) const;
  // One string in the style flags, less the drop shadow with "noshade".
  void DrawStyledText(float tx, float ty, const std::string& text, engine::Colour colour, int font,
                      float scale, std::uint32_t style) const;
  // Runs a command line for this control through the module's queue.
  void RunCommand(const std::string& command) const;

 private:
  friend struct CommonWords;
  void WrapTip(const std::string& text, std::vector<std::string>& lines) const;
  // An overlay takes the factors of what it sits on: its offsets too.
  void Rescale();

  ControlBlock* block_;
  bool ended_ = false;
};

}  // namespace menus
