// A page of the menu system: config and exit settings, tips, the cursor,
// dragging, focus and the keys of its frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "menus/pages/focus_ring.h"
#include "menus/pages/menu_page_host.h"
#include "menus/pages/page.h"

namespace menus {

class MenuPage : public Page {
 public:
  MenuPage(std::string name, ControlHost& controls, PageHost& host, MenuPageHost& menu);
  ~MenuPage() override;

  bool IsMenuPage() const override { return true; }
  void KeyEvent(int key, bool release) override;
  void Activate() override;
  // The focus, the hover and the pointed control let go of its controls;
  // the focus and the hover keep their places for the block read again.
  void BlockGoing(const Stm& block) override;
  bool CoversScreen() const override;
  void Draw(bool isTop) override;
  float TimeNow() const override;
  engine::Colour LookUpTint(std::string_view name) const override;
  float LookUpConstFloat(std::string_view name) const override;
  int LookUpConstInteger(std::string_view name) const override;
  const DefineTables* Tables() const override { return &menu_->Tables(); }
  void SetConfigName(const std::string& name) override { configName_ = name; }
  void SetExitConfig(const std::string& name, engine::CvarRecord* cvar) override;
  void SetNoPush() override { noPush_ = true; }
  void EnableInput() override { inputEnabled_ = true; }
  void DisableInput() override { inputEnabled_ = false; }
  bool InputEnabled() const override { return inputEnabled_; }
  void SetFragile() override { fragile_ = true; }
  void SetDraggable() override { draggable_ = true; }
  bool IsDraggable() const override { return draggable_; }
  void SetTipTextColour(const std::string& tint) override { tipText_ = LookUpTint(tint); }
  void SetTipBackColour(const std::string& tint) override { tipBack_ = LookUpTint(tint); }
  void SetTipFont(const std::string& font) override;
  void SetCursor(const std::string& name) override;
  void SendMenuLine(const std::string& block, const std::string& frame) override;
  int PageOffsetX() const override { return offsetX_; }
  int PageOffsetY() const override { return offsetY_; }
  int MouseX() const override;
  int MouseY() const override;

  // The exit config's name while its cvar is not 0 (clearing nothing); empty otherwise.
  std::string ExitConfig() const;
  bool IsNoPush() const { return noPush_; }
  bool IsFragile() const { return fragile_; }
  engine::Colour TipTextColour() const { return tipText_; }
  engine::Colour TipBackColour() const { return tipBack_; }
  int TipFont() const { return tipFont_; }
  const std::string& ConfigName() const { return configName_; }

  Control* FocusedControl() override { return focus_.Focused(*this); }
  const Control* Hovered() const override { return hover_; }
  // Focuses `control` when it takes focus (a click, the mouse moving over it).
  void FocusOn(const Control* control);
  // The focus goes to the control under the cursor when the player moved the
  // cursor onto it since the last look (a draw, or a key).
  void FollowCursor();
  // Steps the focus backwards or forwards; the control focused then.
  Control* StepFocus(bool back);
  // The Tab key: the focus steps (back while Shift is held) and the cursor
  // goes to the middle of the focused control.
  void MoveCursorToFocus();
  void CentreCursorOnFocus();
  // The console's "select": focuses the control of that name (the first in
  // frame, block and control order) and brings it into sight; false when
  // the page has none.
  bool Select(const std::string& name);
  // The page's control name nearest to a mistyped one, as a "did you mean"
  // line; empty when none is close.
  std::string NearestControlName(const std::string& name) const;
  // Hands a chosen item to the page's selection of its type; false when the
  // page has none.
  bool ForwardToSelection(std::uint32_t classBits, const std::string& item);
  // Some block of the page is still playing its animation.
  bool Animating() const;
  // Scrolls the top block of `frame`, or of every frame when it is null, by
  // `amount` lines of its text (mouse wheel).
  void Scroll(float amount, Frame* frame = nullptr);
  void StartDrag();
  // The tip shown now (empty when none) and where it is drawn.

 private:
  void UpdateTip();
  // Puts the tip of `control` (`width` x `height` as wrapped) beside it.
  void PlaceTipBeside(const Control& control, int width, int height);
  // The tip's words again, in lines of at most `maxWidth` pixels.
  std::vector<std::string> WrapTip(const std::vector<std::string>& lines, int maxWidth) const;
  void DrawTip() const;

 public:
 private:
  MenuPageHost* menu_;
  std::string configName_;
  engine::CvarRecord* exitCvar_ = nullptr;
  std::string exitConfig_;
  engine::Colour tipText_ = 0xff000000u;
  engine::Colour tipBack_ = 0xff4ea48au;
  int tipFont_ = 0;
  int cursorShader_ = 0;
  CursorDefinition cursor_;
  bool draggable_ = false;
  bool noPush_ = false;
  bool inputEnabled_ = true;
  bool fragile_ = false;
  int dragX_ = 0;
  int dragY_ = 0;
  int offsetX_ = 0;
  int offsetY_ = 0;
  FocusRing focus_;
  // The player's cursor moves this page has seen: the focus follows the
  // mouse only when it moves, never onto a control under a cursor at rest
  // (one left there when the page opened, or by the page above).
  unsigned seenMoves_ = 0;
  // The control the mouse was last moved onto, compared only.
  const Control* pointed_ = nullptr;
  // Found by the hit test at every draw of the top page; null on others.
  Control* hover_ = nullptr;
  // The hover of the draw before, whose tip is shown.
  const Control* lastHover_ = nullptr;
  // Where the last hover stood when its block went: the control at that
  // place of the block read again is the same one to the player.
  struct HoverPlace {
    const Frame* frame = nullptr;
    std::string block;
    std::size_t index = 0;
  };
  std::optional<HoverPlace> lastHoverPlace_;
  std::vector<std::string> tipLines_;
  float tipUntil_ = 0.0f;
  int tipX_ = 0;
  int tipY_ = 0;
};

}  // namespace menus
