// A page: a menu page or a HUD, made of named frames. A page owns its frames,
// a frame its blocks, a block its controls. Pages are stacked by their system,
// which owns them; `below` is the next page down (not owned).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "menus/core/engine_api.h"
#include "menus/pages/page_build_state.h"
#include "menus/pages/screen_space.h"

namespace menus {

class Control;
class ControlHost;
struct DefineTables;
class PageHost;
struct Frame;
class Stm;

class Page {
 public:
  // `hud`: a HUD's main frame spans the whole screen.
  // `controls`: what the page's controls ask of the module; `host`: what
  // the page itself asks.
  Page(std::string name, bool hud, ControlHost& controls, PageHost& host);
  virtual ~Page();
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;

  virtual bool IsMenuPage() const { return false; }
  virtual void KeyEvent(int /*key*/, bool /*release*/) {}
  // The page became the top page again.
  virtual void Activate();
  virtual bool CoversScreen() const { return true; }
  virtual void Draw(bool /*isTop*/) {}
  // Sends what the blocks have pending (HUD escape commands); true if any.
  virtual bool RunPendingCommands() { return false; }
  virtual void BindCvar(const std::string& /*name*/, const std::string& /*value*/) {}
  virtual float TimeNow() const { return 0.0f; }
  virtual engine::Colour LookUpTint(std::string_view /*name*/) const { return 0xff000000u; }
  virtual float LookUpConstFloat(std::string_view /*name*/) const { return 0.0f; }
  virtual int LookUpConstInteger(std::string_view /*name*/) const { return 0; }
  // The defines of the page's system.
  virtual const DefineTables* Tables() const { return nullptr; }
  virtual float FadeAlphaForFrame(std::string_view /*frame*/) const { return 1.0f; }
  virtual void Expire() {}
  virtual bool IsExpired() const { return false; }
  virtual void SetTopmost() {}
  virtual bool IsTopmost() const { return false; }
  // Header and script hooks; pages that have no such state ignore them.
  virtual void SetConfigName(const std::string& /*name*/) {}
  virtual void SetExitConfig(const std::string& /*name*/, engine::CvarRecord* /*cvar*/) {}
  virtual void SetNoPush() {}
  virtual void EnableInput() {}
  virtual void DisableInput() {}
  virtual bool InputEnabled() const { return false; }
  virtual void SetFragile() {}
  virtual void SetDraggable() {}
  virtual bool IsDraggable() const { return false; }
  virtual void SetTipTextColour(const std::string& /*tint*/) {}
  virtual void SetTipBackColour(const std::string& /*tint*/) {}
  virtual void SetTipFont(const std::string& /*font*/) {}
  virtual void SetCursor(const std::string& /*name*/) {}
  // A hot key fired: menu pages recheck their state.
  virtual void AfterHotKey() {}
  // Sends a "menu <block> <frame>" line (frame links); menu pages only.
  virtual void SendMenuLine(const std::string& /*block*/, const std::string& /*frame*/) {}
  virtual int PageOffsetX() const { return 0; }
  virtual int PageOffsetY() const { return 0; }
  virtual int MouseX() const { return 0; }
  virtual int MouseY() const { return 0; }
  // The page's one keyboard focus (menu pages only).
  virtual Control* FocusedControl() { return nullptr; }
  // The control under the mouse as the page was last drawn (menu pages only).
  virtual const Control* Hovered() const { return nullptr; }

  const std::string& Name() const { return name_; }
  ControlHost& Controls() const { return *controls_; }
  PageHost& Host() const { return *host_; }
  Frame* FindFrame(std::string_view name);
  Frame& DefaultFrame() { return *frames_.front(); }
  // Adds a frame; the page keeps it for its whole life.
  Frame& AddFrame(std::string name);
  const std::vector<std::unique_ptr<Frame>>& Frames() const { return frames_; }
  // Shows the block `content` in the frame `frame` of this page or (HUDs) of
  // a page below it; the loaded flag of the page that has the frame.
  bool CreateInFrame(const std::string& content, const std::string& frame, float fadeTime);
  // Every frame refreshes its content.
  void RefreshFrames();
  // Every frame settles its content before a draw.
  void SettleFrames();
  // Every block of every frame re-reads its script.
  virtual void Reload();
  // `block` is about to go with its controls: whatever holds one of them
  // lets go (menu pages).
  virtual void BlockGoing(const Stm& /*block*/) {}

  Page* below = nullptr;
  // Where the virtual screen lies on the real one: set once, by the
  // constructor, and the one copy of the page's factors.
  ScreenSpace space;
  bool loaded = true;
  bool covers = true;
  // Changes whenever a block is made or destroyed on the page: what holds
  // pointers to its controls (the focus ring) knows when they may be gone.
  unsigned ContentVersion() const { return contentVersion_; }
  void ContentChanged() { ++contentVersion_; }
  // The build of blocks running on this page now.
  PageBuildState& Build() { return build_; }
  // Inventory kinds that have a selection control on this page.
  std::vector<std::string> selectionTypes;

 protected:
  void DrawFrames();

 private:
  // Runs `step` on every frame the page has when it starts.
  void ForEachFrame(void (Frame::*step)());

  std::string name_;
  ControlHost* controls_;
  PageHost* host_;
  std::vector<std::unique_ptr<Frame>> frames_;
  unsigned contentVersion_ = 0;
  PageBuildState build_;
  // Frames by name (the first of a name), so that a page of many frames, or
  // a long chain placed "in" one another, builds in linear time.
  std::unordered_map<std::string, Frame*> frameIndex_;
};

class hud_system;

class HudPage : public Page {
 public:
  HudPage(std::string name, hud_system& owner);

  void Activate() override;
  bool CoversScreen() const override { return covers; }
  void Draw(bool isTop) override;
  bool RunPendingCommands() override;
  void BindCvar(const std::string& name, const std::string& value) override;
  float TimeNow() const override;
  engine::Colour LookUpTint(std::string_view name) const override;
  float LookUpConstFloat(std::string_view name) const override;
  int LookUpConstInteger(std::string_view name) const override;
  const DefineTables* Tables() const override;
  float FadeAlphaForFrame(std::string_view frame) const override;
  void Expire() override { expired_ = true; }
  bool IsExpired() const override { return expired_; }
  void SetTopmost() override { topmost_ = true; }
  bool IsTopmost() const override { return topmost_; }

  // Drops the block `content` from the frame `frame`; true if it was there.
  bool RemoveContent(const std::string& content, const std::string& frame);

 private:
  hud_system* owner_;
  engine::CvarRecord* cvar_ = nullptr;
  std::int32_t cvarValue_ = -1;
  bool topmost_ = false;
  bool expired_ = false;
};

}  // namespace menus
