// What a point of the screen hits on a page: the drawn frames from the top of
// the drawing down, in screen space. Only what is in view is hit: a control
// scrolled out of its frame, or lying outside it (or outside the frame that
// frame is placed in), takes no click and no hover.
#pragma once

namespace menus {

class Control;
class Page;
struct Frame;

struct Hit {
  Frame* frame = nullptr;      // the topmost frame with content under the point
  Control* control = nullptr;  // the control that takes the point, if any
};

// Frames drawn later lie over earlier ones; a frame with a backdrop or a
// background model is a panel and hides what lies under it even where it has
// no control. An outline alone does not hide anything.
Hit HitTest(const Page& page, int sx, int sy);

// The control of one frame that takes the screen point, or null.
Control* HitTestFrame(const Frame& frame, int sx, int sy);

}  // namespace menus
