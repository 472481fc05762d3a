/*
 * Runs the stack of HUD pages: Create puts a page, or content for a frame of one, on it, Remove
 * and Pop take them off, and Draw shows the top and then drops expired pages. A whole-screen
 * cross-fade moves the stack into fading_ and builds a new one; Draw then sets fadeAlpha_ before
 * each of its two draws, for FadeAlphaForFrame to hand out. Pages hold a raw pointer to the one
 * below, so Relink has to follow when pages are added, moved or erased.
 */
#include "menus/pages/hud_system.h"

#include <algorithm>
#include <cmath>

#include "menus/core/engine.h"
#include "menus/core/printable.h"
#include "menus/core/safe_name.h"
#include "menus/pages/page.h"

namespace menus {

namespace {

float Now() {
  return static_cast<float>(engine::Milliseconds()) * 0.001f;
}

// A page points at the one below it; this order keeps that one alive while the upper one is
// destroyed.
void DeleteTopDown(hud_system::Stack& stack) {
  while (!stack.empty()) {
    stack.pop_back();
  }
}

}  // namespace

hud_system::hud_system(ControlHost& controls, PageHost& pages)
    : controls_(&controls), host_(&pages) {
  tables.Clear();
  ReadDefines(tables, true);
  engine::PrintDeveloper("hud_system initialised...\n");
}

hud_system::~hud_system() {
  DeleteTopDown(fading_);
  DeleteTopDown(top_);
  engine::PrintDeveloper("hud_system deleted...\n");
  tables.Clear();
}

void hud_system::Relink() {
  for (Stack* stack : {&top_, &fading_}) {
    for (std::size_t i = 0; i < stack->size(); ++i) {
      (*stack)[i]->below = i == 0 ? nullptr : (*stack)[i - 1].get();
    }
  }
}

void hud_system::Create(std::string name, std::string frame, float fadeTime) {
  if (frame.empty()) {
    frame = "default";
  }
  if (!name.empty() && name.front() == '!') {
    name.erase(0, 1);
    // A toggle: when there was nothing to remove, it goes on and shows the HUD.
    if (Remove(name, frame)) {
      return;
    }
  }
  // A page of no name would build nothing and cover every HUD.
  if (name.empty()) {
    return;
  }
  if (frame == "default") {
    for (auto it = top_.rbegin(); it != top_.rend(); ++it) {
      if ((*it)->Name() == name) {
        Top()->Activate();
        return;
      }
    }
    top_.push_back(std::make_unique<HudPage>(name, *this));
    Relink();
  }
  if (top_.empty()) {
    return;
  }
  engine::PrintDeveloper("Creating hud %s in %s...\n", Printable(name).c_str(),
                         Printable(frame).c_str());
  if (!Top()->CreateInFrame(name, frame, fadeTime)) {
    // For the default frame this takes off the page pushed above, so a failed build leaves no
    // empty page.
    Remove(name, frame);
    return;
  }
  Reorder();
}

bool hud_system::Remove(const std::string& name, const std::string& frame) {
  if (top_.empty()) {
    return false;
  }
  if (frame.empty() || frame == "default") {
    for (std::size_t i = top_.size(); i-- > 0;) {
      if (top_[i]->Name() == name) {
        top_.erase(top_.begin() + static_cast<std::ptrdiff_t>(i));
        Relink();
        return true;
      }
    }
    return false;
  }
  for (auto it = top_.rbegin(); it != top_.rend(); ++it) {
    if ((*it)->RemoveContent(name, frame)) {
      return true;
    }
  }
  return false;
}

void hud_system::Pop(const std::string& name, const std::string& frame) {
  if (Remove(name, frame) && Top() != nullptr) {
    Top()->Activate();
  }
  // Popping the last HUD, even main itself, asks for main again.
  if (top_.empty()) {
    Create("main", "default", 0.0f);
  }
}

void hud_system::PopAll() {
  DeleteTopDown(top_);
  // A HUD fading out would come back with the next cross-fade's frames.
  DeleteTopDown(fading_);
  fadeAlpha_ = 1.0f;
  engine::PrintDeveloper("Popped all huds...\n");
}

bool hud_system::RunCommands() {
  bool any = false;
  for (Stack* stack : {&top_, &fading_}) {
    for (auto it = stack->rbegin(); it != stack->rend(); ++it) {
      // The call stands left of the ||, so each page runs its commands even when any is already
      // true.
      any = (*it)->RunPendingCommands() || any;
    }
  }
  return any;
}

void hud_system::Reorder() {
  // A new page that is not topmost goes below the topmost ones, keeping
  // their order.
  if (top_.size() < 2 || top_.back()->IsTopmost() || !top_[top_.size() - 2]->IsTopmost()) {
    return;
  }
  std::unique_ptr<HudPage> page = std::move(top_.back());
  top_.pop_back();
  std::size_t at = top_.size();
  // With main, a topmost score and a new ammo, at goes from 2 to 1 and ammo lands between them.
  while (at > 0 && top_[at - 1]->IsTopmost()) {
    --at;
  }
  top_.insert(top_.begin() + static_cast<std::ptrdiff_t>(at), std::move(page));
  Relink();
}

void hud_system::CrossFade(const std::string& name, float time, const std::string& frame) {
  // A whole-screen fade still running ends here: its old HUDs go at once.
  DeleteTopDown(fading_);
  if (!frame.empty() && frame != "default") {
    Create(name, frame, time);
    fadeFrame_ = frame.substr(0, 63);
    return;
  }
  fadeStart_ = Now();
  fadeTime_ = time;
  fading_ = std::move(top_);
  top_.clear();
  Relink();
  Create(name, frame, 0.0f);
  if (top_.empty()) {
    // The new HUD could not be built: the ones shown stay, unfaded.
    top_ = std::move(fading_);
    fading_.clear();
    Relink();
    return;
  }
  fadeFrame_ = "default";
}

void hud_system::Draw() {
  if (!top_.empty()) {
    if (fading_.empty()) {
      fadeAlpha_ = 1.0f;
      Top()->Draw(true);
    } else {
      // A time below 0 is a fade of no time, as in a frame.
      const float raw = (Now() - fadeStart_) / std::max(0.0f, fadeTime_);
      // 0/0 on the first frame of a fade of no time: not finished yet.
      const float progress = std::isnan(raw) ? 0.0f : engine::ClampFloat(0.0f, 1.0f, raw);
      // For a fade of 2 s begun at 1.0 s and drawn at 1.5 s, raw is 0.25: the old HUD gets 0.75,
      // the new one 0.25.
      const float a = 1.0f - progress;
      fadeAlpha_ = a;
      fading_.back()->Draw(true);
      fadeAlpha_ = 1.0f - a;
      Top()->Draw(true);
      // The exact comparison works because the clamp gives precisely 1 once the time is up.
      if (a == 0.0f) {
        DeleteTopDown(fading_);
      }
    }
  }
  // From the top down, so that an erase does not shift pages still to be looked at; the links are
  // mended once, after the loop.
  for (std::size_t i = top_.size(); i-- > 0;) {
    if (top_[i]->IsExpired()) {
      top_.erase(top_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  Relink();
}

float hud_system::FadeAlphaForFrame(std::string_view frame) const {
  // A whole-screen fade counts for whatever frame asks, a fade into a named frame only for that
  // one.
  return fadeFrame_ == "default" || fadeFrame_ == frame ? fadeAlpha_ : 1.0f;
}

}  // namespace menus
