#include "menus/controls/scroll_bars.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "menus/core/engine.h"
#include "menus/core/script_reader.h"
#include "menus/input/keys.h"
#include "menus/pages/control_parse.h"
#include "menus/pages/frame.h"
#include "menus/pages/page.h"
#include "menus/pages/stm.h"

namespace menus {

namespace {

constexpr int kBarSize = 16;

enum class Axis { kDown, kAcross };

// Thumb start and length along a track of `track` pixels.
void Thumb(const Stm& stm, Axis axis, int track, int& start, int& length) {
  const bool down = axis == Axis::kDown;
  const int content = std::max(1, down ? stm.layout.ContentHeight() : stm.layout.ContentWidth());
  const int view = down ? stm.GetFrame().height : stm.GetFrame().width;
  length = std::clamp(track * view / std::max(view, content), 8, std::max(8, track));
  const int max = down ? stm.MaxScroll() : stm.MaxScrollX();
  const int at = down ? stm.ScrollOffset() : stm.ScrollOffsetX();
  start = max == 0 ? 0 : (track - length) * at / max;
}

void ScrollToFraction(Stm& stm, Axis axis, float f) {
  const bool down = axis == Axis::kDown;
  const int to = static_cast<int>(std::lround(
      std::clamp(f, 0.0f, 1.0f) * static_cast<float>(down ? stm.MaxScroll() : stm.MaxScrollX())));
  if (down) {
    stm.ScrollTo(to);
  } else {
    stm.ScrollXTo(to);
  }
}

}  // namespace

VBarControl::VBarControl(Stm& stm) : Control(stm, ControlKind::kVBar) {
  active = true;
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
  const Frame& frame = OwnerFrame();
  backOverlay = owner;
  overlay = true;
  // Inside the frame's art, by half its inset.
  const int m = frame.inset / 2;
  // Sized from the frame: pixels already.
  place.inPixels = true;
  place.scalex = place.scaley = 1.0f;
  place.width = static_cast<std::int16_t>(PagePxX(kBarSize));
  place.height = static_cast<std::int16_t>(std::max(0, frame.height - 2 * m));
  SizeChanged();
  ScaleToScreen();
  place.xoff = static_cast<std::int16_t>(frame.width - m - screen.width);
  place.yoff = static_cast<std::int16_t>(m);
  if (frame.width < 2 * place.width) {
    valid = false;
  }
  if (valid) {
    // Text and controls stop at the bar's left edge.
    owner->layout.ReserveRight(screen.width + m - frame.inset);
  }
}

void VBarControl::Step(int code) {
  if (code != key::kMouse1 || IsGrayed(clickable)) {
    return;
  }
  int sx = 0;
  int sy = 0;
  ScreenPosition(sx, sy);
  const int my = OwnerPage().MouseY() - sy;
  const int line = owner->layout.LineHeight();
  const int arrow = ArrowLength();
  if (my < arrow) {
    owner->ScrollBy(-line);
  } else if (my >= screen.height - arrow) {
    owner->ScrollBy(line);
  } else {
    ScrollToMouse();
    dragging_ = key::Held(key::kMouse1);
  }
}

void VBarControl::ScrollToMouse() {
  int sx = 0;
  int sy = 0;
  ScreenPosition(sx, sy);
  const int arrow = ArrowLength();
  const int track = std::max(1, screen.height - 2 * arrow);
  ScrollToFraction(
      *owner, Axis::kDown,
      static_cast<float>(OwnerPage().MouseY() - sy - arrow) / static_cast<float>(track));
}

void VBarControl::Update() {
  dragging_ = dragging_ && key::Held(key::kMouse1) && !IsGrayed(clickable);
  if (dragging_) {
    ScrollToMouse();
  }
}

void VBarControl::KeyEvent(int key, bool released) {
  if (!released && (key == key::kUp || key == key::kDown) && !IsGrayed(clickable)) {
    owner->ScrollBy(key == key::kUp ? -owner->layout.LineHeight() : owner->layout.LineHeight());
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
    engine::DrawPic(x0, y0 + h, w, -s, arrow_);
    int start = 0;
    int length = 0;
    Thumb(*owner, Axis::kDown, track, start, length);
    engine::DrawPic(x0, y0 + s + static_cast<float>(start), w, static_cast<float>(length), bar_);
  }
  DrawBorder();
}

HBarControl::HBarControl(Stm& stm) : Control(stm, ControlKind::kHBar) {
  active = true;
  colours.tint = stm.font.tint;
  colours.atint = stm.font.atint;
  colours.btint = 0x60000000u;
}

struct BarWords {
  // The fields the table names.
  static constexpr auto kInvert = &HBarControl::invert_;
  static constexpr auto kInvisible = &HBarControl::invisible_;
};

namespace {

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
  const Frame& frame = OwnerFrame();
  backOverlay = owner;
  overlay = true;
  place.scalex = place.scaley = 1.0f;
  place.inPixels = true;
  const int m = frame.inset / 2;
  place.width = static_cast<std::int16_t>(std::max(0, frame.width - 2 * m));
  place.height = static_cast<std::int16_t>(PagePxY(place.height == 0 ? 6 : place.height));
  SizeChanged();
  ScaleToScreen();
  place.xoff = static_cast<std::int16_t>(m);
  place.yoff = static_cast<std::int16_t>(frame.height - m - screen.height);
  if (valid) {
    // Scrolled to the end, the last line stands above the bar.
    owner->layout.ReserveBottom(screen.height + m - frame.inset);
  }
}

void HBarControl::Step(int code) {
  if (code != key::kMouse1 || IsGrayed(clickable)) {
    return;
  }
  ScrollToMouse();
  dragging_ = key::Held(key::kMouse1);
}

void HBarControl::ScrollToMouse() {
  int sx = 0;
  int sy = 0;
  ScreenPosition(sx, sy);
  const float f = static_cast<float>(OwnerPage().MouseX() - sx) /
                  static_cast<float>(std::max<int>(1, screen.width));
  ScrollToFraction(*owner, Axis::kAcross, invert_ ? 1.0f - f : f);
}

void HBarControl::Update() {
  dragging_ = dragging_ && key::Held(key::kMouse1) && !IsGrayed(clickable);
  if (dragging_) {
    ScrollToMouse();
  }
}

void HBarControl::KeyEvent(int key, bool released) {
  if (!released && (key == key::kLeft || key == key::kRight) && !IsGrayed(clickable)) {
    const bool forward = (key == key::kRight) != invert_;
    const int step = owner->layout.LineHeight();
    owner->ScrollXTo(owner->ScrollOffsetX() + (forward ? step : -step));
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
  Thumb(*owner, Axis::kAcross, screen.width, start, length);
  if (invert_) {
    start = screen.width - start - length;
  }
  engine::DrawBox(sx + start, sy, length, screen.height, TextColour());
  DrawBorder();
}

}  // namespace menus
