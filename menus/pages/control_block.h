// What a control may ask of the block that holds it: its place in the
// block's flow, the block's scrolling, clipping, tab stops and key wait, and
// the little of its page and frame a control needs. `Stm` implements it;
// controls see their block through this alone, and the module through
// `ControlHost`.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "menus/core/engine_api.h"
#include "menus/pages/layout.h"

namespace menus {

class Control;
class ControlHost;
struct Border;
struct FontState;

// The frame a block shows in, on the screen: its corner with the page's
// offset taken in, its size, and the pixels kept free inside its edges.
struct FrameBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  Insets inset;
};

class ControlBlock {
 public:
  ControlBlock(const ControlBlock&) = delete;
  ControlBlock& operator=(const ControlBlock&) = delete;

  // What the controls of the block ask of the module.
  virtual ControlHost& Host() const = 0;

  // The flow. Where a control of the block was put and what is around it.
  virtual LayoutRect PlacedBox(int index) const = 0;
  // Where the line of box `index` is taken next on its right: the nearest
  // box or text right of it on that line, else the flow's right edge.
  virtual int FreeRightOf(int index) const = 0;
  // The alignment the flow has now, which a new control starts with.
  virtual Align FlowAlign() const = 0;
  virtual int LineHeight() const = 0;
  // The width of the flow's lines, and what is left of the current one.
  virtual int TextWidth() const = 0;
  virtual int FreeWidth() const = 0;
  // Scroll bars keep room at the right edge and below the content.
  virtual void ReserveRight(int pixels) = 0;
  virtual void ReserveBottom(int pixels) = 0;
  // The tab stops in turn, for controls that line up their values.
  virtual int NextTabStop() = 0;

  // Scrolling, in pixels of the content.
  virtual int ContentHeight() const = 0;
  virtual int ContentWidth() const = 0;
  virtual int ScrollOffset() const = 0;
  virtual int ScrollOffsetX() const = 0;
  virtual int MaxScroll() const = 0;
  virtual int MaxScrollX() const = 0;
  // Kept within the content.
  virtual void ScrollBy(int pixels) = 0;
  virtual void ScrollTo(int pixels) = 0;
  virtual void ScrollXTo(int pixels) = 0;

  // Clipping: content that runs past the frame either way is clipped, and a
  // control that clips its own box (on the screen, with ClipTo, which keeps
  // it inside what a frame placed in another may show) puts the block's
  // clipping back after.
  virtual bool Overflows() const = 0;
  virtual void RestoreClip() const = 0;
  virtual void ClipTo(const LayoutRect& box) const = 0;

  // What the block is drawn with: the running text's font now (new
  // controls start in it), how its script is cut into words, and the fade
  // every colour is scaled by.
  virtual const FontState& Font() const = 0;
  virtual bool WordPerCharacter() const = 0;
  virtual float DrawAlpha() const = 0;
  // The border every control made now copies; null when none.
  virtual const Border* DefaultBorder() const = 0;
  // Whether a backdrop or a background model stands behind the content.
  virtual bool HasBackdrop() const = 0;
  // The control added last, which an overlay sits on; null when none.
  virtual Control* LastControl() const = 0;

  // What controls record in their block while they are read.
  // "link": the block is built again when the cvar changes.
  virtual void WatchLink(engine::CvarRecord& cvar) = 0;
  // Notes `control` as the first of the block to answer to `key`; false
  // when another control was first.
  virtual bool ClaimKey(int key, const Control& control) = 0;

  // A key binder waiting for the next key; one control of a block at most.
  virtual void WaitForKey(const Control& control) = 0;
  // Ends the wait when it was this control's.
  virtual void EndWait(const Control& control) = 0;
  virtual bool WaitsFor(const Control& control) const = 0;

  // The page: its time, mouse, factors (virtual units to pixels) and the
  // width of the screen it was made for.
  virtual float TimeNow() const = 0;
  virtual int MouseX() const = 0;
  virtual int MouseY() const = 0;
  virtual float PageScaleX() const = 0;
  virtual float PageScaleY() const = 0;
  virtual int ScreenWidth() const = 0;
  // Its defines, names or literals.
  virtual engine::Colour LookUpTint(std::string_view name) const = 0;
  virtual float LookUpConstFloat(std::string_view name) const = 0;
  virtual int LookUpConstInteger(std::string_view name) const = 0;
  // Its one keyboard focus, and the control the mouse is over.
  virtual bool IsFocused(const Control& control) const = 0;
  virtual bool IsHovered(const Control& control) const = 0;
  // The frame's box on the screen.
  virtual FrameBox FrameOnScreen() const = 0;

  // The page's inventory selections; a HUD has none.
  // Hands a chosen item to the selection of its type, when there is one.
  virtual void ForwardToSelection(std::uint32_t classBits, const std::string& item) = 0;
  // Every control of the blocks a menu page shows, in frame, block and
  // control order: the items a selection steps through.
  virtual void ForEachPageControl(const std::function<void(const Control&)>& visit) const = 0;
  // A selection's kind is the page's: false when another selection has it.
  virtual bool ClaimSelectionType(const std::string& type) = 0;
  virtual void ReleaseSelectionType(const std::string& type) = 0;

 protected:
  ControlBlock() = default;
  ~ControlBlock() = default;
};

}  // namespace menus
