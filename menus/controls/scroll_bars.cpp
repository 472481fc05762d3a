/*
 * Scroll bars drawn over a frame, which move the content of the control block they belong to.
 * Neither bar keeps a position of its own: drawing works the thumb out from the block's scroll
 * offset, and input only asks the block to scroll. FinishParse replaces the script's placement
 * with one taken from the frame, and reserves room so that content stays clear of the bar. A click
 * in Step may start a drag, which Update then carries on for as long as the mouse button is held.
 */
#include "menus/controls/scroll_bars.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "menus/core/engine.h"
#include "menus/core/script_reader.h"
#include "menus/input/keys.h"
#include "menus/pages/control_block.h"
#include "menus/pages/control_host.h"
#include "menus/pages/control_parse.h"
#include "menus/pages/defines.h"

namespace menus {

namespace {

// In the page's units, turned to pixels where it is used: both the vertical bar's width and the
// length of its arrows.
constexpr int kBarSize = 16;

enum class Axis { kDown, kAcross };

// Thumb start and length along a track of `track` pixels.
void Thumb(const ControlBlock& block, Axis axis, int track, int& start, int& length) {
  // Example: a track of 200, view 400 and content 800 give a length of 200 * 400 / 800 = 100; at
  // offset 100 of 400 the start is (200 - 100) * 100 / 400 = 25. Content shorter than the view
  // fills the track.
  const bool down = axis == Axis::kDown;
  const int content = std::max(1, down ? block.ContentHeight() : block.ContentWidth());
  const FrameBox frame = block.FrameOnScreen();
  const int view = down ? frame.height : frame.width;
  // The upper bound is never under 8, as std::clamp needs ordered bounds even on a track shorter
  // than that.
  length = std::clamp(track * view / std::max(view, content), 8, std::max(8, track));
  const int max = down ? block.MaxScroll() : block.MaxScrollX();
  const int at = down ? block.ScrollOffset() : block.ScrollOffsetX();
  start = max == 0 ? 0 : (track - length) * at / max;
}

// A fraction outside 0 to 1, from a mouse dragged past the track, ends at the nearest limit.
void ScrollToFraction(ControlBlock& block, Axis axis, float f) {
  const bool down = axis == Axis::kDown;
  const int to = static_cast<int>(
      std::lround(std::clamp(f, 0.0f, 1.0f) *
                  static_cast<float>(down ? block.MaxScroll() : block.MaxScrollX())));
  if (down) {
    block.ScrollTo(to);
  } else {
    block.ScrollXTo(to);
  }
}

}  // namespace

VBarControl::VBarControl(ControlBlock& block) : Control(block, ControlKind::kVBar) {
  flags.active = true;
  colours.tint = colours.atint = 0xffffffffu;
}

bool VBarControl::Parse(ScriptReader& reader) {
  const bool read = ParseBlock<VBarControl>(reader, {}, "Unrecognised vbar keyword '%s'");
  arrow_ = engine::RegisterShader("misc/scroll_arrow");
  bar_ = engine::RegisterShader("misc/scroll_bar");
  return read;
}

void VBarControl::FinishParse() {
  // Fixed to the frame: the content scrolls under it.
  const FrameBox frame = Block().FrameOnScreen();
  flags.backOverlay = true;
  flags.overlay = true;
  // Inside the frame's art, by half its inset.
  const int mx = frame.inset.x / 2;
  const int my = frame.inset.y / 2;
  // Sized from the frame: pixels already.
  place.inPixels = true;
  place.scalex = place.scaley = 1.0f;
  place.width = static_cast<std::int16_t>(PagePxX(kBarSize));
  place.height = static_cast<std::int16_t>(std::max(0, frame.height - 2 * my));
  // The offsets below are reckoned from the screen size, so the size is settled first.
  SizeChanged();
  ScaleToScreen();
  place.xoff = static_cast<std::int16_t>(frame.width - mx - screen.width);
  place.yoff = static_cast<std::int16_t>(my);
  // A bar taking more than half the frame is dropped, and then reserves no room.
  if (frame.width < 2 * place.width) {
    flags.valid = false;
  }
  // The inset already keeps some of the room. With a frame of 420, inset 22 and bar 16, the bar
  // starts at 420 - 11 - 16 = 393 and content ends at 398, so 5 more are reserved.
  if (flags.valid) {
    // Text and controls stop at the bar's left edge.
    Block().ReserveRight(screen.width + mx - frame.inset.x);
  }
}

void VBarControl::Step(int code) {
  // Enter's click has no place on the bar: the arrow keys scroll.
  if (code != key::kMouse1 || IsGrayed(flags.clickable) || Host().ClickFromKeyboard()) {
    return;
  }
  int sx = 0;
  int sy = 0;
  ScreenPosition(sx, sy);
  const int my = Block().MouseY() - sy;
  const int line = Block().LineHeight();
  const int arrow = ArrowLength();
  // The ends scroll by one line a click; only a click on the track between them jumps and can
  // start a drag.
  if (my < arrow) {
    Block().ScrollBy(-line);
  } else if (my >= screen.height - arrow) {
    Block().ScrollBy(line);
  } else {
    ScrollToMouse();
    dragging_ = key::Held(key::kMouse1);
  }
}

void VBarControl::ScrollToMouse() {
  int sx = 0;
  int sy = 0;
  ScreenPosition(sx, sy);
  // Measured from below the upper arrow: with arrows of 16 and a height of 232, a mouse 66 down
  // gives (66 - 16) / 200 = 0.25.
  const int arrow = ArrowLength();
  const int track = std::max(1, screen.height - 2 * arrow);
  ScrollToFraction(Block(), Axis::kDown,
                   static_cast<float>(Block().MouseY() - sy - arrow) / static_cast<float>(track));
}

void VBarControl::Update() {
  // Once the button is up or the bar is grayed the drag is over; only a new click on the track
  // starts another.
  dragging_ = dragging_ && key::Held(key::kMouse1) && !IsGrayed(flags.clickable);
  if (dragging_) {
    ScrollToMouse();
  }
}

void VBarControl::KeyEvent(int key, bool released) {
  if (!released && (key == key::kUp || key == key::kDown) && !IsGrayed(flags.clickable)) {
    Block().ScrollBy(key == key::kUp ? -Block().LineHeight() : Block().LineHeight());
  }
  Control::KeyEvent(key, released);
}

int VBarControl::ArrowLength() const {
  return PagePxY(kBarSize);
}

bool VBarControl::UsesArrow(int k) const {
  return k == key::kUp || k == key::kDown || Control::UsesArrow(k);
}

void VBarControl::Draw() {
  int sx = 0;
  int sy = 0;
  if (!PreDraw(sx, sy)) {
    return;
  }
  const auto [x0, y0, w, h] = OuterArea(sx, sy);
  const int arrow = ArrowLength();
  const float s = static_cast<float>(arrow);
  const int track = screen.height - 2 * arrow;
  // A box: rectangles of the blank shader are never drawn.
  engine::DrawBox(sx, sy + arrow, screen.width, track, Faded(0x60000000u));
  {
    const GreyPictures grey(*this);
    engine::DrawPic(x0, y0, w, s, arrow_);
    // The negative height draws the same arrow upside down, from the bottom edge upwards.
    engine::DrawPic(x0, y0 + h, w, -s, arrow_);
    int start = 0;
    int length = 0;
    Thumb(Block(), Axis::kDown, track, start, length);
    engine::DrawPic(x0, y0 + s + static_cast<float>(start), w, static_cast<float>(length), bar_);
  }
  DrawBorder();
}

HBarControl::HBarControl(ControlBlock& block) : Control(block, ControlKind::kHBar) {
  flags.active = true;
  colours.tint = block.Font().tint;
  colours.atint = block.Font().atint;
  colours.btint = 0x60000000u;
}

struct BarWords {
  // The fields the table names.
  static constexpr auto kInvert = &HBarControl::invert_;
  static constexpr auto kInvisible = &HBarControl::invisible_;
};

namespace {

// The words reach the fields through the member pointers in BarWords, which serve as template
// arguments.
constexpr std::array<ControlKeyword<HBarControl>, 2> kHBar{{
    {"invert", Args(), SetFlag<BarWords::kInvert>, "runs from right to left"},
    {"invisible", Args(), SetFlag<BarWords::kInvisible>, "takes clicks and keys but draws nothing"},
}};
static_assert(WellFormed(kHBar));

}  // namespace

constexpr KeywordTableView kHBarKeywords = ViewOf<kHBar>("hbar");

bool HBarControl::Parse(ScriptReader& reader) {
  return ParseBlock<HBarControl>(reader, kHBar, "Unrecognised hbar keyword '%s'");
}

void HBarControl::FinishParse() {
  const FrameBox frame = Block().FrameOnScreen();
  flags.backOverlay = true;
  flags.overlay = true;
  place.scalex = place.scaley = 1.0f;
  place.inPixels = true;
  const int mx = frame.inset.x / 2;
  const int my = frame.inset.y / 2;
  place.width = static_cast<std::int16_t>(std::max(0, frame.width - 2 * mx));
  // The script's height, or 6 if it gave none, is replaced by its pixels, so a second run would
  // scale it again.
  place.height = static_cast<std::int16_t>(PagePxY(place.height == 0 ? 6 : place.height));
  SizeChanged();
  ScaleToScreen();
  place.xoff = static_cast<std::int16_t>(mx);
  place.yoff = static_cast<std::int16_t>(frame.height - my - screen.height);
  // As for the vertical bar, less what the inset keeps: height 6 and inset 8 reserve 6 + 4 - 8 =
  // 2.
  if (flags.valid) {
    // Scrolled to the end, the last line stands above the bar.
    Block().ReserveBottom(screen.height + my - frame.inset.y);
  }
}

void HBarControl::Step(int code) {
  if (code != key::kMouse1 || IsGrayed(flags.clickable) || Host().ClickFromKeyboard()) {
    return;
  }
  ScrollToMouse();
  dragging_ = key::Held(key::kMouse1);
}

void HBarControl::ScrollToMouse() {
  int sx = 0;
  int sy = 0;
  ScreenPosition(sx, sy);
  const float f = static_cast<float>(Block().MouseX() - sx) /
                  static_cast<float>(std::max<int>(1, screen.width));
  // This bar has no arrows, so its whole width is the track. Inverted, a click at a quarter
  // scrolls to three quarters.
  ScrollToFraction(Block(), Axis::kAcross, invert_ ? 1.0f - f : f);
}

void HBarControl::Update() {
  dragging_ = dragging_ && key::Held(key::kMouse1) && !IsGrayed(flags.clickable);
  if (dragging_) {
    ScrollToMouse();
  }
}

void HBarControl::KeyEvent(int key, bool released) {
  if (!released && (key == key::kLeft || key == key::kRight) && !IsGrayed(flags.clickable)) {
    // Inverting swaps the keys, so that the thumb still moves the way the arrow points.
    const bool forward = (key == key::kRight) != invert_;
    const int step = Block().LineHeight();
    Block().ScrollXTo(Block().ScrollOffsetX() + (forward ? step : -step));
  }
  Control::KeyEvent(key, released);
}

bool HBarControl::UsesArrow(int k) const {
  return k == key::kLeft || k == key::kRight || Control::UsesArrow(k);
}

void HBarControl::Draw() {
  int sx = 0;
  int sy = 0;
  if (invisible_ || !PreDraw(sx, sy)) {
    return;
  }
  int start = 0;
  int length = 0;
  Thumb(Block(), Axis::kAcross, screen.width, start, length);
  if (invert_) {
    // Mirrors the thumb: on a width of 300, a start of 50 and length of 100 become a start of 150.
    start = screen.width - start - length;
  }
  engine::DrawBox(sx + start, sy, length, screen.height, TextColour());
  DrawBorder();
}

}  // namespace menus
