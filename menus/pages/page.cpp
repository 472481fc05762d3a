/*
 * Keeps a page's named frames and passes each page-wide step, such as refreshing, settling or
 * drawing, to them in the order they were added. Content enters through CreateInFrame, which for a
 * HUD may reach a frame of a page further down the stack. HudPage adds the HUD's drawing order,
 * its bound cvar and lookups in its owner's tables. Frames have to be settled before they are
 * drawn, because settling can leave the default frame empty.
 */
#include "menus/pages/page.h"

#include "menus/core/engine.h"
#include "menus/core/printable.h"
#include "menus/pages/control.h"
#include "menus/pages/frame.h"
#include "menus/pages/hud_system.h"
#include "menus/pages/page_host.h"
#include "menus/pages/stm.h"

namespace menus {

Page::Page(std::string name, bool hud, ControlHost& controls, PageHost& host)
    : space(ScreenSpace::For(engine::ScreenWidth(), engine::ScreenHeight(), host.KeepAspect())),
      name_(std::move(name)),
      controls_(&controls),
      host_(&host) {
  space.fillScreen = hud && host.KeepAspect();
  // This must be the first frame added, because DefaultFrame returns the front of the list.
  AddFrame("default");
}

Page::~Page() {
  // Clearing here destroys the frames while the page's content version and build state still
  // exist; left to the members' own order, those would go first.
  frameIndex_.clear();
  frames_.clear();
}

Frame* Page::FindFrame(std::string_view name) {
  const auto found = frameIndex_.find(std::string(name));
  return found != frameIndex_.end() ? found->second : nullptr;
}

Frame& Page::AddFrame(std::string name) {
  frames_.push_back(std::make_unique<Frame>(*this, std::move(name)));
  Frame& frame = *frames_.back();
  // A second frame of the same name is still owned and drawn, but lookups keep finding the first.
  // The key comes from the frame because `name` has been moved from.
  frameIndex_.try_emplace(frame.name, &frame);
  return frame;
}

void Page::Activate() {
  RefreshFrames();
}

void Page::RefreshFrames() {
  ForEachFrame(&Frame::Refresh);
}

void Page::Reload() {
  ForEachFrame(&Frame::RebuildTop);
}

void Page::ForEachFrame(void (Frame::*step)()) {
  // By index, over the frames there were at the start: a block built again
  // may define frames the page did not have, which moves the list (those
  // were built by their own statements).
  for (std::size_t i = 0, count = frames_.size(); i < count; ++i) {
    (frames_[i].get()->*step)();
  }
}

bool Page::CreateInFrame(const std::string& content, const std::string& frameName, float fadeTime) {
  Page* owner = this;
  Frame* frame = FindFrame(frameName);
  // Only a page that is not a menu page searches downwards, and the nearest page with the frame
  // wins.
  while (frame == nullptr && !IsMenuPage() && owner->below != nullptr) {
    owner = owner->below;
    frame = owner->FindFrame(frameName);
  }
  if (frame == nullptr) {
    engine::PrintDeveloper("Error : Cannot find frame \"%s\"\n", Printable(frameName).c_str());
    return false;
  }
  frame->contentName = content;
  if (!frame->Load(content, fadeTime)) {
    engine::PrintDeveloper("Error : Could not create \"%s\"\n", Printable(content).c_str());
    return false;
  }
  // The result is the flag of the page that has the frame, so it can be false even though this
  // load succeeded.
  return owner->loaded;
}

void Page::SettleFrames() {
  ForEachFrame(&Frame::Settle);
}

void Page::DrawFrames() {
  ForEachFrame(&Frame::Draw);
}

HudPage::HudPage(std::string name, hud_system& owner)
    : Page(std::move(name), true, owner.Controls(), owner.Host()), owner_(&owner) {}

const DefineTables* HudPage::Tables() const {
  return &owner_->tables;
}

void HudPage::Activate() {
  if (cvar_ != nullptr) {
    // Another HUD may have set the same cvar while this one was covered, so the page writes its
    // own value again.
    engine::CvarSet(cvar_->name, std::to_string(cvarValue_).c_str());
  }
  RefreshFrames();
}

void HudPage::Draw(bool /*isTop*/) {
  SettleFrames();
  // Its own block left the default frame (a frame timeout): the HUD is over,
  // and must not cover the ones below with nothing.
  const bool over = DefaultFrame().Top() == nullptr;
  if (over) {
    Expire();
  }
  if (below != nullptr && (over || !CoversScreen())) {
    // Lower pages draw before this page's frames, so this page ends up on top of them.
    below->Draw(false);
  }
  DrawFrames();
}

bool HudPage::RunPendingCommands() {
  bool any = false;
  for (const auto& frame : Frames()) {
    for (const auto& block : frame->Blocks()) {
      // The call stands left of ||, so every block sends its command even after one has returned
      // true.
      any = block->SendEscapeCommand() || any;
    }
  }
  return any;
}

void HudPage::BindCvar(const std::string& name, const std::string& value) {
  cvar_ = engine::CvarGet(name.c_str(), "0", 0);
  // The tint is stored as a signed number: 0xff000000 becomes -16777216, and that decimal text is
  // what the cvar gets.
  cvarValue_ = static_cast<std::int32_t>(LookUpTint(value));
  engine::CvarSet(name.c_str(), std::to_string(cvarValue_).c_str());
}

float HudPage::TimeNow() const {
  return static_cast<float>(engine::Milliseconds()) * 0.001f;
}

engine::Colour HudPage::LookUpTint(std::string_view name) const {
  return owner_->tables.Tint(name);
}
float HudPage::LookUpConstFloat(std::string_view name) const {
  return owner_->tables.ConstFloat(name);
}
int HudPage::LookUpConstInteger(std::string_view name) const {
  return owner_->tables.ConstInteger(name);
}
float HudPage::FadeAlphaForFrame(std::string_view frame) const {
  return owner_->FadeAlphaForFrame(frame);
}

bool HudPage::RemoveContent(const std::string& content, const std::string& frameName) {
  Frame* frame = FindFrame(frameName);
  return frame != nullptr && frame->Remove(content);
}

}  // namespace menus
