// Checks of how the frames, controls and hot keys of a block fit together.
// Each mistake is a warning with the script's line: the page still builds,
// but something on it cannot be seen or reached.
#pragma once

#include <string>

namespace menus {

class Control;
class ControlBlock;
class Page;
class ScriptReader;
class Stm;
struct Frame;

// A frame larger than the frame it is placed in.
void CheckFrameFits(ScriptReader& reader, const Page& page, const Frame& frame, const Frame& in);

// A control that its offsets put partly left of or above its frame, or wholly
// past its right edge: no scrolling brings it into sight.
void CheckControlInFrame(ScriptReader& reader, const Stm& stm, const Control& control);

// A key of a control (not a mouse button, not "any") that another control of
// the same block answers to already: only the focused one of them hears it.
void CheckControlKey(ScriptReader& reader, ControlBlock& block, const Control& control, int key,
                     const std::string& name);

// "Could not find frame": the nearest frame name of the page on a line of its
// own, when one is close.
void ReportMissingFrame(ScriptReader& reader, const Page& page, const std::string& name);

}  // namespace menus
