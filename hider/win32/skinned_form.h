// What both skinned windows share: the background picture that paints and
// shapes them, their fonts and brushes at the screen's density, the drag area
// and the colours of their controls.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>

#include "hider/form_layout.h"
#include "hider/win32/region.h"

namespace hider::win32 {

struct DeleteGdi {
  void operator()(HGDIOBJ object) const { ::DeleteObject(object); }
};
template <typename Handle>
using OwnedGdi = std::unique_ptr<std::remove_pointer_t<Handle>, DeleteGdi>;

// How a control's text and background look.
struct ControlLook {
  COLORREF text = RGB(0, 0, 0);
  COLORREF back = RGB(255, 255, 255);
  bool transparent = false;  // labels: the skin shows behind the text
  bool button_face = false;  // check boxes: the face colour, cut away later
};

// The looks both forms share: their text panels, light captions on the skin
// and the dark shadow captions under them.
inline constexpr ControlLook kPanelLook{RGB(214, 224, 240), RGB(20, 28, 44)};
inline constexpr ControlLook kCaptionLook{RGB(255, 255, 255), RGB(255, 255, 255), true};
inline constexpr ControlLook kShadowLook{RGB(64, 64, 64), RGB(255, 255, 255), true};

class SkinnedForm {
 public:
  SkinnedForm(HINSTANCE instance, int picture_id, Dpi dpi);
  SkinnedForm(const SkinnedForm&) = delete;
  SkinnedForm& operator=(const SkinnedForm&) = delete;

  [[nodiscard]] Dpi dpi() const { return dpi_; }
  // Cuts the window to its picture; the region lives as long as this object.
  bool Shape(HWND window);
  void PaintBackground(HDC dc) const;
  // A Tahoma of this many points at the screen's density, kept for the window's life.
  HFONT Font(double points, bool bold);
  // The answer to WM_CTLCOLORSTATIC / WM_CTLCOLOREDIT for a control of this look.
  LRESULT Colour(HDC dc, const ControlLook& look);

 private:
  Dpi dpi_;
  OwnedGdi<HBITMAP> picture_;
  int width_ = 0;
  int height_ = 0;
  Region region_;
  std::map<std::pair<int, bool>, OwnedGdi<HFONT>> fonts_;
  std::map<COLORREF, OwnedGdi<HBRUSH>> brushes_;
};

// A child control placed as the layout says, in the given font; hidden when
// the layout hides it.
HWND CreateChild(HWND parent, const char* window_class, const char* text, DWORD style,
                 DWORD ex_style, int id, const PlacedControl& placed, HFONT font);

// The check box class of the skinned windows: the system's button drawn with
// its own clipping. The system class draws with its parent's (CS_PARENTDC),
// which ignores the region that makes a box transparent.
inline constexpr const char* kCheckBoxClass = "TarnexMinimizerCheckBox";
bool RegisterCheckBox(HINSTANCE instance);

// Keeps a multi-line text box's text this far from its edges.
void InsetText(HWND edit, int dx, int dy);
// InsetText for a text box made with a scroll bar, which it keeps only when
// its text is longer than the box.
void InsetScrollingText(HWND edit, int dx, int dy);

// lblMouseRegion: a transparent child that drags its borderless parent.
bool RegisterDragArea(HINSTANCE instance);
HWND CreateDragArea(HWND parent, int id, const PlacedControl& placed);

// Labels and the drag area go under the controls, so that they neither cover
// them nor take their clicks: `below` ends at the bottom, in the given order.
void StackAtBottom(std::initializer_list<HWND> below);

// Two overlapping transparent labels paint in no fixed order: after each
// paint of `shadow`, `label` paints again on top of it.
void KeepAbove(HWND shadow, HWND label);

// The work area's centre for a window of this size.
POINT CentredOnScreen(int width, int height);

// Moves the window onto the work area where the display mode changed since
// it was placed; a window that lies on it stays where it is.
void KeepOnScreen(HWND window);
// KeepOnScreen when a form is shown or the display changes under it: a form
// is placed once, for the display at start.
void FollowScreen(HWND window, UINT message, WPARAM wParam);

// Registers the class of a form and creates its borderless window, centred,
// sized for the screen density, owned by `owner` (so it has no taskbar
// button); `param` reaches the procedure with WM_NCCREATE.
HWND CreateFormWindow(HINSTANCE instance, HWND owner, WNDPROC proc, const char* class_name,
                      const char* caption, const FormTwips& twips, Dpi dpi, void* param);

}  // namespace hider::win32
