// The block's side of what its controls may ask (`ControlBlock`): each
// answer comes from the block's layout, its frame or its page.
#include <algorithm>

#include "menus/pages/control.h"
#include "menus/pages/frame.h"
#include "menus/pages/menu_page.h"
#include "menus/pages/page.h"
#include "menus/pages/stm.h"

namespace menus {

ControlHost& Stm::Host() const {
  return GetPage().Controls();
}

// The index must name a box already in the layout, since the cast to an unsigned position does not
// check for negatives.
LayoutRect Stm::PlacedBox(int index) const {
  return layout.Boxes()[static_cast<std::size_t>(index)];
}

int Stm::FreeRightOf(int index) const {
  return layout.FreeRightOf(static_cast<std::size_t>(index));
}

void Stm::WatchLink(engine::CvarRecord& cvar) {
  // Keeping the count as of now lets a later change show as a difference from it. The record is
  // held by address, so it must outlive the link.
  links_.push_back({&cvar, cvar.modificationCount});
}

bool Stm::ClaimKey(int key, const Control& control) {
  // The first control to claim a key keeps it, as try_emplace leaves an existing entry alone. If A
  // claims 13, B is then refused 13, while A may ask again and still gets true.
  const auto [at, added] = controlKeys_.try_emplace(key, &control);
  return added || at->second == &control;
}

void Stm::EndWait(const Control& control) {
  // A control that is not the one waited for cannot cancel another's wait.
  if (waitingFor_ == &control) {
    waitingFor_ = nullptr;
  }
}

float Stm::TimeNow() const {
  return GetPage().TimeNow();
}

int Stm::MouseX() const {
  return GetPage().MouseX();
}

int Stm::MouseY() const {
  return GetPage().MouseY();
}

float Stm::PageScaleX() const {
  return GetPage().space.scaleX;
}

float Stm::PageScaleY() const {
  return GetPage().space.scaleY;
}

int Stm::ScreenWidth() const {
  return GetPage().space.width;
}

engine::Colour Stm::LookUpTint(std::string_view name) const {
  return GetPage().LookUpTint(name);
}

float Stm::LookUpConstFloat(std::string_view name) const {
  return GetPage().LookUpConstFloat(name);
}

int Stm::LookUpConstInteger(std::string_view name) const {
  return GetPage().LookUpConstInteger(name);
}

bool Stm::IsFocused(const Control& control) const {
  return GetPage().FocusedControl() == &control;
}

bool Stm::IsHovered(const Control& control) const {
  return GetPage().Hovered() == &control;
}

FrameBox Stm::FrameOnScreen() const {
  const Page& page = GetPage();
  // Only the position shifts by the page's offset: x 10 on a page offset by 240 gives 250.
  return {frame_->x + page.PageOffsetX(), frame_->y + page.PageOffsetY(), frame_->width,
          frame_->height, frame_->inset};
}

void Stm::ForwardToSelection(std::uint32_t classBits, const std::string& item) {
  if (Page& page = GetPage(); page.IsMenuPage()) {
    // The cast relies on the IsMenuPage test above; on other pages the call does nothing.
    static_cast<MenuPage&>(page).ForwardToSelection(classBits, item);
  }
}

void Stm::ForEachPageControl(const std::function<void(const Control&)>& visit) const {
  const Page& page = GetPage();
  if (!page.IsMenuPage()) {
    return;
  }
  // The lists are walked in place, so visit must not add or remove frames, blocks or controls.
  for (const auto& frame : page.Frames()) {
    for (const auto& block : frame->Drawn()) {
      for (const auto& control : block->Controls()) {
        visit(*control);
      }
    }
  }
}

bool Stm::ClaimSelectionType(const std::string& type) {
  // The list belongs to the page, so its blocks share one set of claims. No owner is stored, so a
  // repeated claim fails even for the same control.
  std::vector<std::string>& taken = GetPage().selectionTypes;
  if (std::find(taken.begin(), taken.end(), type) != taken.end()) {
    return false;
  }
  taken.push_back(type);
  return true;
}

void Stm::ReleaseSelectionType(const std::string& type) {
  // Only the holder of a successful claim should release it, because this frees the type whoever
  // asks. An unclaimed type changes nothing.
  std::erase(GetPage().selectionTypes, type);
}

}  // namespace menus
