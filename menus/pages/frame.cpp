/*
 * Keeps the rectangle, the stack of blocks and the cross-fade of one frame on a page. Load goes
 * back to a block already stacked or has Push build a new one from contentName; Refresh, Settle
 * and Remove later re-enter, rebuild or drop blocks. Draw paints the block being faded from, then
 * the span Drawn picks, then the outline. The owning page is held by raw pointer and must outlive
 * the frame.
 */
#include "menus/pages/frame.h"

#include <algorithm>
#include <iterator>

#include "menus/core/engine.h"
#include "menus/pages/page.h"
#include "menus/pages/stm.h"

namespace menus {

Frame::Frame(Page& owner, std::string frameName) : page(&owner), name(std::move(frameName)) {
  // A frame starts as the page's whole virtual screen (a HUD's as the
  // whole screen).
  const ScreenSpace& space = owner.space;
  // x, y and widthGain keep their zero defaults on this path.
  if (space.fillScreen) {
    width = baseWidth = static_cast<std::uint16_t>(space.width);
    height = baseHeight = static_cast<std::uint16_t>(space.height);
    return;
  }
  x = static_cast<std::int16_t>(space.originX);
  y = static_cast<std::int16_t>(space.originY);
  width = baseWidth = static_cast<std::uint16_t>(space.VirtualPixelsX());
  widthGain = RoundingGain(width, ScreenSpace::kVirtualWidth * space.scaleX);
  height = baseHeight = static_cast<std::uint16_t>(space.VirtualPixelsY());
}

Frame::~Frame() {
  fading_.reset();
  // Top first, as the blocks were stacked.
  while (!stack_.empty()) {
    stack_.pop_back();
  }
}

Stm* Frame::Find(std::string_view blockName) const {
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
    if ((*it)->Name() == blockName) {
      return it->get();
    }
  }
  return nullptr;
}

bool Frame::Load(const std::string& content, float fade) {
  if (content.empty()) {
    return true;
  }
  if (Stm* existing = Find(content)) {
    while (stack_.back().get() != existing) {
      stack_.pop_back();
    }
    Refresh();
    return true;
  }
  // Push builds contentName, not content, so contentName must already hold the name asked for.
  return Push(fade);
}

bool Frame::Push(float fade) {
  // Built before the stack is touched, so a failure here leaves the stack as it was.
  std::unique_ptr<Stm> block = Stm::Create(*this, contentName);
  if (!block) {
    return false;
  }
  // A fade swaps the top instead of stacking on it: the old block leaves the stack for fading_,
  // where Find no longer sees it, and a fade still running loses its own old block at once.
  if (!page->IsMenuPage() && fade != 0.0f && !stack_.empty()) {
    fading_ = std::move(stack_.back());
    stack_.back() = std::move(block);
    fadeTime_ = fade;
  } else {
    stack_.push_back(std::move(block));
  }
  return true;
}

void Frame::Refresh() {
  if (page->IsMenuPage() && link != nullptr && link->target != contentName) {
    page->SendMenuLine(link->target, name);
    link->pending = false;
  }
  Stm* top = Top();
  if (top == nullptr) {
    return;
  }
  if (top->rebuildOnRefresh) {
    // The name is copied out first, since popping destroys the block; Push then builds from
    // contentName, with 0 so that a HUD does not fade.
    contentName = top->Name();
    stack_.pop_back();
    Push(0.0f);
  } else {
    top->ReEntered();
  }
}

void Frame::Settle() {
  while (Stm* top = Top()) {
    top->CheckTimeout();
    if (top->frameTimeout && top->expired) {
      stack_.pop_back();
      if (Stm* below = Top()) {
        contentName = below->Name();
        below->ReEntered();
      }
      // The block uncovered may have timed out too, so it is checked in turn.
      continue;
    }
    if (top->LinkChanged()) {
      RebuildTop();
    }
    break;
  }
}

bool Frame::Remove(std::string_view blockName) {
  for (auto it = stack_.begin(); it != stack_.end(); ++it) {
    if ((*it)->Name() == blockName) {
      // The block a fade went to is gone: so is the fade, or what it faded
      // from would come back with the frame's next block.
      if (std::next(it) == stack_.end()) {
        fading_.reset();
      }
      stack_.erase(it);
      return true;
    }
  }
  if (fading_ && fading_->Name() == blockName) {
    fading_.reset();
    return true;
  }
  return false;
}

void Frame::RebuildTop() {
  if (Stm* top = Top()) {
    contentName = top->Name();
    stack_.pop_back();
    Push(0.0f);
  }
}

LayoutRect Frame::OnScreen() const {
  return {x + page->PageOffsetX(), y + page->PageOffsetY(), width, height};
}

LayoutRect Frame::Shown() const {
  if (!within) {
    return OnScreen();
  }
  const LayoutRect cut{within->x + page->PageOffsetX(), within->y + page->PageOffsetY(),
                       within->width, within->height};
  // A frame at x -80 and 800 wide, on a screen 640 wide, shows from 0 with a width of 640.
  return Overlap(cut, {0, 0, page->space.width, page->space.height});
}

bool Frame::Cut() const {
  return within && Shown() != OnScreen();
}

std::span<const std::unique_ptr<Stm>> Frame::Drawn() const {
  if (stack_.empty()) {
    return {};
  }
  // A translucent block shows the blocks below it first.
  std::size_t first = stack_.size() - 1;
  // With an opaque A, an opaque B and a translucent C, first goes from 2 to 1 and stops: B and C
  // are drawn, A is not.
  while (first > 0 && stack_[first]->translucent) {
    --first;
  }
  return std::span(stack_).subspan(first);
}

namespace {

void DrawStack(std::span<const std::unique_ptr<Stm>> blocks, float alpha) {
  for (const auto& block : blocks) {
    block->Draw(alpha);
  }
}

}  // namespace

void Frame::Draw() {
  if (!stack_.empty()) {
    const float pageAlpha = page->FadeAlphaForFrame(name);
    if (!page->IsMenuPage() && fading_) {
      // With a start at 1.0 s, a fade of 1 s and the time at 1.25 s, progress is 0.25: the old
      // block gets 0.75, the new one 0.25. A fade time of 0 or less counts as finished.
      const float progress = engine::ClampFloat(
          0.0f, 1.0f, fadeTime_ > 0.0f ? (page->TimeNow() - Top()->startTime) / fadeTime_ : 1.0f);
      fadeAlpha_ = 1.0f - progress;
      fading_->Draw(fadeAlpha_ * pageAlpha);
      // Noted now, since fadeAlpha_ is about to take the new block's value.
      const bool done = fadeAlpha_ <= 0.0f;
      fadeAlpha_ = progress;
      DrawStack(Drawn(), fadeAlpha_ * pageAlpha);
      if (done) {
        fading_.reset();
      }
    } else {
      fadeAlpha_ = 1.0f;
      DrawStack(Drawn(), pageAlpha);
    }
  }
  if (decoration) {
    const bool cut = Cut();
    if (cut) {
      const LayoutRect shown = Shown();
      engine::SetClipRect(shown.x, shown.y, shown.width, shown.height, true);
    }
    // A one-pixel outline: boxes are filled.
    const int left = x + page->PageOffsetX();
    const int top = y + page->PageOffsetY();
    const engine::Colour c = decoration->colour;
    engine::DrawBox(left, top, width, 1, c);
    engine::DrawBox(left, top + height - 1, width, 1, c);
    // The sides leave out the corner pixels already drawn, so a translucent colour is not laid on
    // twice there: at height 100 they are 98 pixels long.
    engine::DrawBox(left, top + 1, 1, height - 2, c);
    engine::DrawBox(left + width - 1, top + 1, 1, height - 2, c);
    if (cut) {
      engine::SetClipRect(-1, -1, -1, -1, false);
    }
  }
}

}  // namespace menus
