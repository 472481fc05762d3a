#include "menus/pages/hit_test.h"

#include "menus/pages/control.h"
#include "menus/pages/frame.h"
#include "menus/pages/page.h"
#include "menus/pages/stm.h"

namespace menus {

namespace {

// Only the part of a frame that shows: one placed in another is cut to it.
bool InFrame(const Frame& frame, int sx, int sy) {
  return frame.Shown().Contains(sx, sy);
}

// A frame that paints its area hides what the frames under it show there.
// Its outline does not: a control shows through the frame inside it, and
// the one-pixel line itself is not worth aiming past.
bool IsPanel(const Frame& frame) {
  for (const auto& block : frame.Drawn()) {
    if (block->backdrop != 0 || block->background) {
      return true;
    }
  }
  return false;
}

}  // namespace

Control* HitTestFrame(const Frame& frame, int sx, int sy) {
  if (!InFrame(frame, sx, sy)) {
    return nullptr;
  }
  const auto drawn = frame.Drawn();
  // The block drawn last lies on top; in a block, overlays lie over what
  // they sit on: the control made last is hit first.
  for (auto block = drawn.rbegin(); block != drawn.rend(); ++block) {
    const auto& controls = (*block)->Controls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
      if ((*it)->TakesClicks() && (*it)->Contains(sx, sy)) {
        return it->get();
      }
    }
  }
  return nullptr;
}

Hit HitTest(const Page& page, int sx, int sy) {
  Hit hit;
  const auto& frames = page.Frames();
  for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
    Frame& frame = **it;
    if (frame.Top() == nullptr || !InFrame(frame, sx, sy)) {
      continue;
    }
    if (hit.frame == nullptr) {
      hit.frame = &frame;
    }
    hit.control = HitTestFrame(frame, sx, sy);
    if (hit.control != nullptr || IsPanel(frame)) {
      break;
    }
  }
  return hit;
}

}  // namespace menus
