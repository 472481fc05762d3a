#include "menus/pages/frame.h"

#include <algorithm>

#include "menus/core/engine.h"
#include "menus/pages/page.h"
#include "menus/pages/stm.h"

namespace menus {

Frame::Frame(Page& owner, std::string frameName) : page(&owner), name(std::move(frameName)) {
  // A frame starts as the page's whole virtual screen (a HUD's as the
  // whole screen).
  const ScreenSpace& space = owner.space;
  if (space.fillScreen) {
    width = baseWidth = static_cast<std::uint16_t>(space.width);
    height = baseHeight = static_cast<std::uint16_t>(space.height);
    return;
  }
  x = static_cast<std::int16_t>(space.originX);
  y = static_cast<std::int16_t>(space.originY);
  width = baseWidth = static_cast<std::uint16_t>(space.VirtualPixelsX());
  height = baseHeight = static_cast<std::uint16_t>(space.VirtualPixelsY());
}

Frame::~Frame() {
  fading.reset();
  // Top first, as the blocks were stacked.
  while (!stack.empty()) {
    stack.pop_back();
  }
}

Stm* Frame::Find(std::string_view blockName) const {
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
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
    while (stack.back().get() != existing) {
      stack.pop_back();
    }
    Refresh();
    return true;
  }
  return Push(fade);
}

bool Frame::Push(float fade) {
  std::unique_ptr<Stm> block = Stm::Create(*this, contentName);
  if (!block) {
    return false;
  }
  if (!page->IsMenuPage() && fade != 0.0f && !stack.empty()) {
    fading = std::move(stack.back());
    stack.back() = std::move(block);
    fadeStart = page->TimeNow();
    fadeTime = fade;
  } else {
    stack.push_back(std::move(block));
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
    contentName = top->Name();
    stack.pop_back();
    Push(0.0f);
  } else {
    top->ReEntered();
  }
}

void Frame::Settle() {
  while (Stm* top = Top()) {
    top->CheckTimeout();
    if (top->frameTimeout && top->expired) {
      stack.pop_back();
      if (Stm* below = Top()) {
        contentName = below->Name();
        below->ReEntered();
      }
      continue;
    }
    if (top->LinkChanged()) {
      contentName = top->Name();
      stack.pop_back();
      Push(0.0f);
    }
    break;
  }
}

bool Frame::Remove(std::string_view blockName) {
  for (auto it = stack.begin(); it != stack.end(); ++it) {
    if ((*it)->Name() == blockName) {
      stack.erase(it);
      return true;
    }
  }
  if (fading && fading->Name() == blockName) {
    fading.reset();
    return true;
  }
  return false;
}

std::span<const std::unique_ptr<Stm>> Frame::Drawn() const {
  if (stack.empty()) {
    return {};
  }
  // A translucent block shows the blocks below it first.
  std::size_t first = stack.size() - 1;
  while (first > 0 && stack[first]->translucent) {
    --first;
  }
  return std::span(stack).subspan(first);
}

namespace {

void DrawStack(std::span<const std::unique_ptr<Stm>> blocks, float alpha) {
  for (const auto& block : blocks) {
    block->Draw(alpha);
  }
}

}  // namespace

void Frame::Draw() {
  if (!stack.empty()) {
    const float pageAlpha = page->FadeAlphaForFrame(name);
    if (!page->IsMenuPage() && fading) {
      const float progress = engine::ClampFloat(
          0.0f, 1.0f, fadeTime > 0.0f ? (page->TimeNow() - Top()->startTime) / fadeTime : 1.0f);
      fadeAlpha = 1.0f - progress;
      fading->Draw(fadeAlpha * pageAlpha);
      const bool done = fadeAlpha <= 0.0f;
      fadeAlpha = progress;
      DrawStack(Drawn(), fadeAlpha * pageAlpha);
      if (done) {
        fading.reset();
      }
    } else {
      fadeAlpha = 1.0f;
      DrawStack(Drawn(), pageAlpha);
    }
  }
  if (decoration) {
    // A one-pixel outline: boxes are filled.
    const int left = x + page->PageOffsetX();
    const int top = y + page->PageOffsetY();
    const engine::Colour c = decoration->colour;
    engine::DrawBox(left, top, width, 1, c);
    engine::DrawBox(left, top + height - 1, width, 1, c);
    engine::DrawBox(left, top + 1, 1, height - 2, c);
    engine::DrawBox(left + width - 1, top + 1, 1, height - 2, c);
  }
}

}  // namespace menus
