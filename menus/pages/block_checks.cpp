/*
 * Compares frames, controls and keys as they stand after scaling, in screen pixels, and turns the
 * numbers back to script units for the message. The checks hand their findings to the reader and
 * return nothing, so the caller carries on either way. Message buffers are fixed in size: snprintf
 * cuts a long name short instead of overrunning them.
 */
#include "menus/pages/block_checks.h"

#include <cmath>
#include <cstdio>

#include "menus/core/engine.h"
#include "menus/core/nearest_word.h"
#include "menus/core/printable.h"
#include "menus/core/script_reader.h"
#include "menus/input/keys.h"
#include "menus/pages/control.h"
#include "menus/pages/frame.h"
#include "menus/pages/page.h"
#include "menus/pages/stm.h"

namespace menus {

namespace {

// Screen pixels back in the 640 by 480 screen the script wrote.
long Virtual(int pixels, float scale) {
  // Divides by the page scale, or by 1 when the scale is not positive: 300 pixels at a scale of
  // 1.5 give 200.
  return std::lround(static_cast<float>(pixels) / (scale > 0.0f ? scale : 1.0f));
}

}  // namespace

void CheckFrameFits(ScriptReader& reader, const Page& page, const Frame& frame, const Frame& in) {
  // Equal sizes fit; one side that is larger is enough for the warning.
  if (frame.width <= in.width && frame.height <= in.height) {
    return;
  }
  char message[256];
  std::snprintf(message, sizeof message,
                "warning: frame '%s' is larger than the frame '%s' it is placed in",
                frame.name.c_str(), in.name.c_str());
  char detail[128];
  std::snprintf(detail, sizeof detail, "%ld by %ld in a frame of %ld by %ld",
                Virtual(frame.width, page.space.scaleX), Virtual(frame.height, page.space.scaleY),
                Virtual(in.width, page.space.scaleX), Virtual(in.height, page.space.scaleY));
  reader.ReportMessage(false, message, detail);
}

void CheckControlInFrame(ScriptReader& reader, const Stm& stm, const Control& control) {
  // An overlay takes its place from another control, and a negative box means the layout has
  // placed none.
  if (control.flags.overlay || control.box < 0) {
    return;
  }
  const Frame& frame = stm.GetFrame();
  const int left = control.screen.x + control.screen.xoff;
  const int top = control.screen.y + control.screen.yoff;
  // The first match wins, so a control both left of and above its frame gets one warning. In a
  // frame 200 wide a start at 199 passes and 200 is reported. Each text is a format with one '%s'
  // for the frame name.
  const char* message = left < 0              ? "warning: the control lies left of its frame '%s'"
                        : top < 0             ? "warning: the control lies above its frame '%s'"
                        : left >= frame.width ? "warning: the control lies right of its frame '%s'"
                                              : nullptr;
  if (message == nullptr) {
    return;
  }
  const Page& page = stm.GetPage();
  char detail[128];
  std::snprintf(detail, sizeof detail, "it starts at %ld,%ld in a frame of %ld by %ld",
                Virtual(left, page.space.scaleX), Virtual(top, page.space.scaleY),
                Virtual(frame.width, page.space.scaleX), Virtual(frame.height, page.space.scaleY));
  char text[256];
  std::snprintf(text, sizeof text, message, frame.name.c_str());
  reader.ReportMessage(false, text, detail);
}

void CheckControlKey(ScriptReader& reader, ControlBlock& block, const Control& control, int key,
                     const std::string& name) {
  // Mouse buttons go to the control under the cursor: every button has one.
  if (key <= 0 || key::IsMouseButton(key) || key == key::kWheelUp || key == key::kWheelDown) {
    // Key 0 is left out too: KeyEvent lets an action with that number answer to every key.
    return;
  }
  if (block.ClaimKey(key, control)) {
    return;
  }
  reader.ReportError(false, "warning: the key '%s' is a key of another control of this block",
                     name.c_str());
}

void ReportMissingFrame(ScriptReader& reader, const Page& page, const std::string& name) {
  char message[256];
  std::snprintf(message, sizeof message, "Could not find frame \"%s\"", name.c_str());
  NearestWord nearest(name, reader.Suggests());
  // Every frame name is offered before the suggestion is read; an empty suggestion becomes a null
  // detail.
  for (const auto& frame : page.Frames()) {
    nearest.Consider(frame->name);
  }
  const std::string suggestion = nearest.Suggestion();
  reader.ReportMessage(false, message, suggestion.empty() ? nullptr : suggestion.c_str());
}

}  // namespace menus
