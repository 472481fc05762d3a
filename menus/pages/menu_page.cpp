/*
 * Runs one menu page from frame to frame: dragging, hover, focus, tips and the mouse cursor, on
 * top of the frames and blocks its base class keeps. Draw drives the work in a fixed order: settle
 * the frames, apply the drag, draw the page below, hit-test the mouse, let the focus follow it,
 * draw the frames, then the tip and cursor. The host's count of cursor moves ties mouse and
 * keyboard together, since a count already seen moves no focus. Blocks can be read again while the
 * page lives, so BlockGoing must drop pointers to their controls before those vanish.
 */
#include "menus/pages/menu_page.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "menus/core/engine.h"
#include "menus/core/nearest_word.h"
#include "menus/core/printable.h"
#include "menus/core/safe_name.h"
#include "menus/input/keys.h"
#include "menus/pages/control.h"
#include "menus/pages/control_host.h"
#include "menus/pages/frame.h"
#include "menus/pages/hit_test.h"
#include "menus/pages/page_host.h"
#include "menus/pages/selection_type.h"
#include "menus/pages/stm.h"
#include "menus/pages/tip_place.h"

namespace menus {

// The move count starts at the host's present value, so cursor moves made before the page existed
// give no focus at its first draw.
MenuPage::MenuPage(std::string name, ControlHost& controls, PageHost& host, MenuPageHost& menu)
    : Page(std::move(name), false, controls, host), menu_(&menu), seenMoves_(menu.CursorMoves()) {
  tipFont_ = engine::RegisterFont("small", 0, 1.0f);
  SetCursor("basic");
  // Both offsets are still 0 here, so the grab point is simply the mouse position.
  dragX_ = MouseX() - offsetX_;
  dragY_ = MouseY() - offsetY_;
}

MenuPage::~MenuPage() = default;

int MenuPage::MouseX() const {
  return menu_->MouseX();
}
int MenuPage::MouseY() const {
  return menu_->MouseY();
}

// The cvar pointer is kept, not the value, so the record must outlive the page. A null cvar makes
// ExitConfig return an empty name.
void MenuPage::SetExitConfig(const std::string& name, engine::CvarRecord* cvar) {
  exitConfig_ = name;
  exitCvar_ = cvar;
}

std::string MenuPage::ExitConfig() const {
  if (exitCvar_ == nullptr || exitCvar_->integer == 0 || exitConfig_.empty()) {
    return {};
  }
  // Used once per request: the config decides whether to ask again.
  engine::CvarSet(exitCvar_->name, "0");
  return exitConfig_;
}

// The name is turned into a font handle at once. Wrapping, measuring and drawing all use this
// handle, which keeps the tip's box and its text in step.
void MenuPage::SetTipFont(const std::string& font) {
  tipFont_ = engine::RegisterFont(font.c_str(), 0, 1.0f);
}

// A name the host does not know leaves the present cursor as it was. The definition is copied
// because Draw needs its hot spot and size at each frame; with no shader registered, Draw shows no
// cursor.
void MenuPage::SetCursor(const std::string& name) {
  if (const CursorDefinition* cursor = menu_->FindCursor(name)) {
    cursorShader_ = engine::RegisterShader(cursor->material.c_str());
    cursor_ = *cursor;
  }
}

// Both names are pasted unquoted into a command line, so one that fails IsSafeName drops the whole
// command without a message. Block "main" and frame "panel" give "menu main panel" and a newline.
void MenuPage::SendMenuLine(const std::string& block, const std::string& frame) {
  if (!IsSafeName(block) || !IsSafeName(frame)) {
    return;
  }
  Host().QueueCommand(std::string("menu ") + block + " " + frame + "\n", true);
}

// Must run while the block's controls still exist, as it compares their addresses. Only the last
// hover is kept as frame, block name and index, for Draw to find again; the present hover is found
// by the next hit test anyway.
void MenuPage::BlockGoing(const Stm& block) {
  focus_.BlockGoing(block);
  const auto& controls = block.Controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const Control* control = controls[i].get();
    if (control == lastHover_) {
      lastHoverPlace_ = HoverPlace{&block.GetFrame(), block.Name(), i};
      lastHover_ = nullptr;
    }
    if (control == hover_) {
      hover_ = nullptr;
    }
    // With this cleared, the next mouse move onto a control counts as reaching a new one and can
    // focus it.
    if (control == pointed_) {
      pointed_ = nullptr;
    }
  }
}

void MenuPage::Activate() {
  // Its config runs at once: it may not pull this page away meanwhile.
  const PageBuild scope(Host());
  if (!configName_.empty() && IsSafeName(configName_)) {
    menu_->RunConfig(configName_);
  }
  focus_.Invalidate();
  // Where the page above left the cursor is no move of the player's here.
  seenMoves_ = menu_->CursorMoves();
  // Comes after the config has run, so the frames are refreshed with whatever it set.
  RefreshFrames();
}

// Asks down the stack: a small page over one that covers the screen answers true, and false comes
// only when neither this page nor one below it covers.
bool MenuPage::CoversScreen() const {
  if (covers) {
    return true;
  }
  return below != nullptr && below->CoversScreen();
}

// Seconds, so 1500 milliseconds give 1.5. The end time of a tip is kept on this same clock.
float MenuPage::TimeNow() const {
  return static_cast<float>(engine::Milliseconds()) * 0.001f;
}

// Looked up at each call, but the tip colour setters store the result, so a later change of the
// tables does not recolour a tip already set up.
engine::Colour MenuPage::LookUpTint(std::string_view name) const {
  return menu_->Tables().Tint(name);
}
float MenuPage::LookUpConstFloat(std::string_view name) const {
  return menu_->Tables().ConstFloat(name);
}
int MenuPage::LookUpConstInteger(std::string_view name) const {
  return menu_->Tables().ConstInteger(name);
}

// Keeps the grabbed point relative to the page: mouse at 150 with an offset of 100 gives 50. Draw
// holds that point under the mouse, so this has to be called when a drag begins, or the page would
// jump.
void MenuPage::StartDrag() {
  dragX_ = MouseX() - offsetX_;
  dragY_ = MouseY() - offsetY_;
}

void MenuPage::KeyEvent(int k, bool release) {
  menu_->DeliverKey(*this, k, release);
}

// Null, or a control that takes no focus, leaves the focus where it is. Moving the mouse over
// empty space therefore does not lose it.
void MenuPage::FocusOn(const Control* control) {
  if (control != nullptr && control->TakesFocus()) {
    focus_.Focus(*this, control);
  }
}

// Counts are compared for difference, not size, so a counter that wraps round does no harm. The
// count is stored before the hit test, so one move is handled once.
void MenuPage::FollowCursor() {
  const unsigned moves = menu_->CursorMoves();
  if (moves == seenMoves_) {
    return;
  }
  seenMoves_ = moves;
  // Onto another control only: a mouse that jitters where Tab left the
  // cursor takes no focus back.
  const Control* under = HitTest(*this, MouseX(), MouseY()).control;
  if (under != pointed_) {
    pointed_ = under;
    FocusOn(under);
  }
}

Control* MenuPage::StepFocus(bool back) {
  return focus_.Step(*this, back);
}

// The stepped control need not be passed on: CentreCursorOnFocus asks for the focused control
// itself, and so must come second.
void MenuPage::MoveCursorToFocus() {
  StepFocus(key::Held(key::kShift));
  CentreCursorOnFocus();
}

// True means the name was found, even when the control could not be focused. The search stops at
// the first match, so a later control of the same name is not reached.
bool MenuPage::Select(const std::string& name) {
  for (const auto& frame : Frames()) {
    for (const auto& block : frame->Drawn()) {
      for (const auto& control : block->Controls()) {
        if (control->controlName != name) {
          continue;
        }
        if (control->TakesFocus()) {
          FocusOn(control.get());
          CentreCursorOnFocus();
        } else {
          // Shown, though it cannot hold the focus (greyed, or no keys).
          block->ScrollIntoView(*control);
          engine::PrintDeveloper("Control \"%s\" takes no focus\n", Printable(name).c_str());
        }
        return true;
      }
    }
  }
  return false;
}

std::string MenuPage::NearestControlName(const std::string& name) const {
  NearestWord nearest(name);
  for (const auto& frame : Frames()) {
    for (const auto& block : frame->Drawn()) {
      for (const auto& control : block->Controls()) {
        // Unnamed controls are left out, as an empty name would be no use as a suggestion.
        if (!control->controlName.empty()) {
          nearest.Consider(control->controlName);
        }
      }
    }
  }
  return nearest.Suggestion();
}

bool MenuPage::Animating() const {
  for (const auto& frame : Frames()) {
    for (const auto& block : frame->Drawn()) {
      if (block->Animating()) {
        return true;
      }
    }
  }
  return false;
}

// The first control that accepts the item ends the search, so at most one takes it.
bool MenuPage::ForwardToSelection(std::uint32_t classBits, const std::string& item) {
  const int type = SelectionType(classBits);
  for (const auto& frame : Frames()) {
    for (const auto& block : frame->Drawn()) {
      for (const auto& control : block->Controls()) {
        if (control->ChooseItem(type, item)) {
          return true;
        }
      }
    }
  }
  return false;
}

void MenuPage::CentreCursorOnFocus() {
  Control* control = FocusedControl();
  if (control == nullptr) {
    return;
  }
  // A control scrolled out of sight comes into it first.
  focus_.FocusedBlock(*this)->ScrollIntoView(*control);
  int sx = 0;
  int sy = 0;
  // Read after the scroll, which shifts where the control stands. A control at 100 that is 51 wide
  // puts the cursor at 125.
  control->ScreenPosition(sx, sy);
  menu_->MoveMouse(sx + control->screen.width / 2, sy + control->screen.height / 2);
  // The keyboard had the last word: earlier moves no longer point.
  pointed_ = control;
  // Taken after MoveMouse, so that a move counted for this jump is not mistaken for the player's.
  seenMoves_ = menu_->CursorMoves();
}

void MenuPage::Scroll(float amount, Frame* only) {
  // The wheel moves by lines of the block's text.
  for (const auto& frame : Frames()) {
    if (only != nullptr && frame.get() != only) {
      continue;
    }
    if (Stm* top = frame->Top()) {
      // Rounded to whole pixels: 3 lines of 16 scroll by 48, and half a line of 15 by 8.
      top->ScrollBy(
          static_cast<int>(std::lround(amount * static_cast<float>(top->layout.LineHeight()))));
    }
  }
}

// Acts fully only when the hover changes. While it stays the same, the tip can merely expire, and
// an expired tip does not return until the mouse has gone to something else.
void MenuPage::UpdateTip() {
  if (hover_ == lastHover_) {
    if (!tipLines_.empty() && TimeNow() > tipUntil_) {
      tipLines_.clear();
    }
    return;
  }
  // Stored before the early returns, so that a control without a tip, or empty space, is also
  // handled once and its sound is not repeated at each draw.
  lastHover_ = hover_;
  tipLines_.clear();
  if (hover_ == nullptr) {
    return;
  }
  Controls().PlayFeedback(Sound::kHilite1, Effect::kMouseover);
  if (!hover_->HasTip()) {
    return;
  }
  tipLines_ = hover_->GetTip();
  const float s = space.TextScale();
  const auto widest = [&] {
    int w = 0;
    for (const std::string& line : tipLines_) {
      w = std::max(w, static_cast<int>(engine::StringWidth(line.c_str(), tipFont_, s)));
    }
    return w;
  };
  int width = widest();
  // Tips are wrapped in their block's font: in a tip font of another size a
  // line may come out wider than half the screen.
  if (width > space.width / 2) {
    tipLines_ = WrapTip(tipLines_, space.width / 2);
    width = widest();
  }
  // Reckoned after wrapping, from the lines really shown. The duration is in milliseconds: 2500
  // adds 2.5 seconds.
  tipUntil_ = TimeNow() + static_cast<float>(menu_->TipDuration(tipLines_)) * 0.001f;
  Controls().PlayFeedback(Sound::kHilite, Effect::kHilite);
  // The line height is cut to whole pixels before it is multiplied, just as DrawTip does: a height
  // of 12.7 and three lines give 36 in both.
  const int height =
      static_cast<int>(engine::FontHeight(tipFont_, s)) * static_cast<int>(tipLines_.size());
  const int padX = space.X(4);
  const int padY = space.Y(2);
  if (hover_->TipBelowControl()) {
    PlaceTipBeside(*hover_, width, height);
    return;
  }
  // The page's own place: centred near the bottom of its main frame.
  const Frame& frame = DefaultFrame();
  // With a frame at 100 that is 200 wide and no page offset, a tip 80 wide starts at 100 + 100 -
  // 40 = 160.
  tipX_ = frame.x + offsetX_ + frame.width / 2 - width / 2;
  tipY_ = frame.y + offsetY_ + frame.height - height - space.Y(12);
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow. A tip 700 wide on a page of 640 with padding 4 would have the bound -64; it becomes
  // 4, and the tip starts at the left edge.
  tipX_ = std::clamp(tipX_, padX, std::max(padX, space.width - width - padX));
  tipY_ = std::clamp(tipY_, padY, std::max(padY, space.height - height - padY));
}

// Builds four candidate boxes, right of the control, below, left and above, lets LeastCovering
// pick one, then moves it inside the screen. The tip's lines may be replaced by narrower ones
// here, so the width and height passed in hold only for the boxes below and above.
void MenuPage::PlaceTipBeside(const Control& control, int width, int height) {
  const int padX = space.X(4);
  const int padY = space.Y(2);
  // The gap follows the page's width beside the control, its height above
  // and below it.
  const int gapX = space.X(6);
  const int gapY = space.Y(6);
  const auto box = [](const Control& c) {
    int sx = 0;
    int sy = 0;
    c.ScreenPosition(sx, sy);
    return TipRect{sx, sy, c.screen.width, c.screen.height};
  };
  // What the tip should leave readable: the other controls and the text.
  std::vector<TipRect> others;
  for (const auto& frame : Frames()) {
    for (const auto& block : frame->Drawn()) {
      for (const auto& c : block->Controls()) {
        if (c.get() != &control) {
          others.push_back(box(*c));
        }
      }
      // Text pieces lie in the block's own coordinates. The frame's place, the page offset and the
      // scroll bring them to screen coordinates, to compare with the boxes of the controls.
      const int fx = frame->x + offsetX_ - block->ScrollOffsetX();
      const int fy = frame->y + offsetY_ - block->ScrollOffset();
      for (const TextPiece& piece : block->layout.Texts()) {
        others.push_back(
            {fx + piece.rect.x, fy + piece.rect.y, piece.rect.width, piece.rect.height});
      }
    }
  }
  const TipRect anchor = box(control);
  // Its label: the nearest thing before it on its line, which says what the
  // control is and must stay readable beside the tip.
  std::vector<TipRect> label;
  for (const TipRect& other : others) {
    // The spans must truly overlap: for a control at 50 with height 10, something starting at 60
    // is on the next line. Of those ending at or before the control, with one pixel of tolerance,
    // the one reaching furthest right wins, so an end at 95 beats one at 80.
    const bool sameLine = other.y < anchor.y + anchor.h && anchor.y < other.y + other.h;
    if (sameLine && other.x + other.w <= anchor.x + 1 &&
        (label.empty() || other.x + other.w > label[0].x + label[0].w)) {
      label.assign(1, other);
    }
  }
  const TipRect screen{padX, padY, space.width - 2 * padX, space.height - 2 * padY};
  const float s = space.TextScale();
  const int lineHeight = static_cast<int>(engine::FontHeight(tipFont_, s));
  // Beside the control the tip may be wrapped narrower, to fit the room there.
  struct Candidate {
    TipRect rect;
    std::vector<std::string> lines;
  };
  std::vector<Candidate> candidates;
  const auto beside = [&](int room, bool right) {
    std::vector<std::string> lines = tipLines_;
    int w = width;
    // Wraps only if the padded tip is too wide and the room is still worth using. With padding 4,
    // a tip 200 wide and room for 150, the limit becomes 142, provided that is at least
    // space.X(90). In less room the tip keeps its full width and the box reaches past the room.
    if (w + 2 * padX > room && room - 2 * padX >= space.X(90)) {
      lines = WrapTip(tipLines_, room - 2 * padX);
      w = 0;
      for (const std::string& line : lines) {
        w = std::max(w, static_cast<int>(engine::StringWidth(line.c_str(), tipFont_, s)));
      }
    }
    const int h = lineHeight * static_cast<int>(lines.size());
    const int x = right ? anchor.x + anchor.w + gapX : anchor.x - gapX - (w + 2 * padX);
    // Centred on the control's height: a control at 100 with height 20, a tip 24 high and padding
    // 2 give 110 - 14 = 96.
    candidates.push_back(
        {{x, anchor.y + anchor.h / 2 - (h + 2 * padY) / 2, w + 2 * padX, h + 2 * padY}, lines});
  };
  beside(screen.x + screen.w - (anchor.x + anchor.w + gapX), true);
  const int midX = anchor.x + anchor.w / 2 - (width + 2 * padX) / 2;
  candidates.push_back(
      {{midX, anchor.y + anchor.h + gapY, width + 2 * padX, height + 2 * padY}, tipLines_});
  beside(anchor.x - gapX - screen.x, false);
  candidates.push_back(
      {{midX, anchor.y - gapY - (height + 2 * padY), width + 2 * padX, height + 2 * padY},
       tipLines_});
  std::vector<TipRect> places;
  for (const Candidate& c : candidates) {
    places.push_back(c.rect);
  }
  // The index serves both lists, so places must keep the order of candidates; otherwise the lines
  // would not fit the chosen box.
  const std::size_t chosen = LeastCovering(places, anchor, screen, others, label);
  const TipRect place = InsideScreen(places[chosen], screen);
  tipLines_ = candidates[chosen].lines;
  // The box includes the padding, while the stored position is that of the text. DrawTip takes the
  // padding off again for the background.
  tipX_ = place.x + padX;
  tipY_ = place.y + padY;
}

// Flows the words of all the lines together, so old line breaks are lost and a short line is
// filled from the next. Repeated spaces shrink to one. A single word wider than the limit is not
// split but stands on a line of its own, so the result can still be too wide.
std::vector<std::string> MenuPage::WrapTip(const std::vector<std::string>& lines,
                                           int maxWidth) const {
  std::vector<std::string> out;
  std::string line;
  const float s = space.TextScale();
  for (const std::string& text : lines) {
    std::size_t start = 0;
    // The last word sets start to one past the size, which ends the loop. An empty text passes
    // once and yields no word.
    while (start <= text.size()) {
      std::size_t end = text.find(' ', start);
      if (end == std::string::npos) {
        end = text.size();
      }
      const std::string word = text.substr(start, end - start);
      start = end + 1;
      if (word.empty()) {
        continue;
      }
      const std::string joined = line.empty() ? word : line + " " + word;
      if (!line.empty() &&
          engine::StringWidth(joined.c_str(), tipFont_, s) > static_cast<float>(maxWidth)) {
        out.push_back(line);
        line = word;
      } else {
        line = joined;
      }
    }
  }
  if (!line.empty()) {
    out.push_back(line);
  }
  return out;
}

void MenuPage::DrawTip() const {
  if (tipLines_.empty()) {
    return;
  }
  const float s = space.TextScale();
  const int lineHeight = static_cast<int>(engine::FontHeight(tipFont_, s));
  int width = 0;
  for (const std::string& line : tipLines_) {
    // Measured again from the final lines, since placing the tip may have wrapped them anew.
    width = std::max(width, static_cast<int>(engine::StringWidth(line.c_str(), tipFont_, s)));
  }
  const int height = lineHeight * static_cast<int>(tipLines_.size());
  const int padX = space.X(4);
  const int padY = space.Y(2);
  engine::DrawBox(tipX_ - padX, tipY_ - padY, width + 2 * padX, height + 2 * padY, tipBack_);
  int y = tipY_;
  for (const std::string& line : tipLines_) {
    engine::DrawString(static_cast<float>(tipX_), static_cast<float>(y), line.c_str(), tipText_,
                       tipFont_, s);
    y += lineHeight;
  }
}

void MenuPage::Draw(bool isTop) {
  // Before the hover and the focus are taken: blocks may go.
  SettleFrames();
  if (draggable_) {
    if (menu_->Dragging()) {
      // Comes to offset = mouse - grab point: with the mouse at 150, the offset 100 and the grab
      // point 40, it adds 10 and gives 110. It depends on the present mouse position alone, so no
      // error builds up over frames.
      offsetX_ += (MouseX() - offsetX_) - dragX_;
      offsetY_ += (MouseY() - offsetY_) - dragY_;
    }
  }
  // Drawn before this page opens its batch, so it lies underneath and the two batches do not nest.
  // Passing false keeps its hover, tip and cursor out of the picture.
  if ((draggable_ || !covers) && below != nullptr) {
    below->Draw(false);
  }
  engine::BeginPageBatch();
  // Tested after the drag, so the hit test sees the page where it will be drawn.
  hover_ = isTop ? HitTest(*this, MouseX(), MouseY()).control : nullptr;
  // Must come before UpdateTip compares the hovers: a block read again under a resting mouse then
  // counts as the same hover, and neither restarts the tip nor repeats its sound. The place is
  // dropped even when nothing matches, so it is looked for once.
  if (lastHoverPlace_) {
    for (const auto& block : lastHoverPlace_->frame->Drawn()) {
      if (block->Name() == lastHoverPlace_->block &&
          lastHoverPlace_->index < block->Controls().size()) {
        lastHover_ = block->Controls()[lastHoverPlace_->index].get();
      }
    }
    lastHoverPlace_.reset();
  }
  if (isTop) {
    FollowCursor();
  } else {
    // Moves over the page above are none of this page's.
    seenMoves_ = menu_->CursorMoves();
  }
  DrawFrames();
  engine::EndPageBatch();
  // A "waitanim" page takes input again once what it shows has played.
  if (!inputEnabled_ && !Animating()) {
    inputEnabled_ = true;
  }
  if (isTop) {
    // The tip and then the cursor come after the page's batch, so they lie over its frames, with
    // the cursor on top.
    UpdateTip();
    DrawTip();
    if (cursorShader_ != 0) {
      // The cursor's art and hot spot are virtual sizes too.
      engine::DrawPic(static_cast<float>(MouseX() - space.X(static_cast<float>(cursor_.hotX))),
                      static_cast<float>(MouseY() - space.Y(static_cast<float>(cursor_.hotY))),
                      static_cast<float>(space.X(static_cast<float>(cursor_.width))),
                      static_cast<float>(space.Y(static_cast<float>(cursor_.height))),
                      cursorShader_);
    }
  }
}

}  // namespace menus
