#include "menus/pages/page_headers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "menus/core/engine.h"
#include "menus/core/script_checks.h"
#include "menus/core/script_reader.h"
#include "menus/core/text_case.h"
#include "menus/pages/frame.h"
#include "menus/pages/page.h"
#include "menus/pages/stm.h"

namespace menus {

namespace {

// The next word of a header; false at the closing bracket (consumed) and at
// the end of the script.
bool NextWord(ScriptReader& reader, std::string& word) {
  if (!reader.HasMore() || reader.ReadArgs(1)) {
    return false;
  }
  word = reader.Arg(0);
  return true;
}

int Scaled(const Page& page, const std::string& text, float scale) {
  return static_cast<int>(std::lround(page.LookUpConstFloat(text) * scale));
}

// A frame's size and place as its 16-bit fields can hold them.
std::uint16_t FrameSize(int size) {
  return static_cast<std::uint16_t>(std::clamp(size, 0, 65535));
}
std::int16_t FramePlace(int place) {
  return static_cast<std::int16_t>(std::clamp(place, -32768, 32767));
}

// "resize W H": the default frame becomes a window of that virtual size in
// the middle of the screen, and its page can be dragged.
bool Resize(Stm& stm, ScriptReader& reader) {
  std::string w;
  std::string h;
  const bool complete = NextWord(reader, w) && NextWord(reader, h);
  Frame& frame = stm.GetFrame();
  Page& page = stm.GetPage();
  if (frame.name != "default") {
    if (complete) {
      reader.ReportError(true, "Can only resize default frame");
    }
    return false;
  }
  if (!complete) {
    return false;
  }
  const int width = Scaled(page, w, page.scaleX);
  const int height = Scaled(page, h, page.scaleY);
  frame.width = FrameSize(width);
  frame.height = FrameSize(height);
  frame.x = FramePlace((page.space.width - frame.width) / 2);
  frame.y = FramePlace((page.space.height - frame.height) / 2);
  stm.layout.Resize(frame.width, frame.height);
  page.SetDraggable();
  return true;
}

// What a word that both kinds of header take did.
enum class Shared { kNotShared, kTaken, kHeaderEnds };

// "resize", "complete" and "window": the words block and HUD headers share.
Shared SharedHeaderWord(Stm& stm, ScriptReader& reader, const std::string& key, std::string& word) {
  if (key == "resize") {
    return Resize(stm, reader) ? Shared::kTaken : Shared::kHeaderEnds;
  }
  if (key == "complete") {
    if (!NextWord(reader, word)) {
      return Shared::kHeaderEnds;
    }
    if (!reader.RefusedCommandText(word)) {
      stm.completeCommand = word;
    }
    return Shared::kTaken;
  }
  if (key == "window") {
    stm.GetPage().covers = false;
    return Shared::kTaken;
  }
  return Shared::kNotShared;
}

// A word of the other kind of header: its values are read and it is said to
// do nothing here; false when the header ended among them.
bool OtherKindWord(ScriptReader& reader, std::string& word, int values, const char* here) {
  reader.ReportError(false, "warning: header word '%s' has no effect in a %s", word.c_str(), here);
  for (int i = 0; i < values; ++i) {
    if (!NextWord(reader, word)) {
      return false;
    }
  }
  return true;
}

// How many values a header word of the other kind takes; -1: none of them.
int OtherKindValues(const std::string& key, bool hudWords) {
  if (hudWords) {
    return key == "translucent" || key == "topmost" ? 0
           : key == "backfill"                      ? 2
           : key == "escapable"                     ? 1
                                                    : -1;
  }
  return key == "nopush" || key == "waitanim" || key == "fragile" || key == "global" ? 0
         : key == "command"                                                          ? 1
                                                                                     : -1;
}

// A word that is not this header's: one of the other kind's (its values
// read, said to do nothing here) or none at all. False when the header ended.
bool OtherOrUnknownWord(ScriptReader& reader, std::string& word, bool hudWords, const char* here) {
  if (const int values = OtherKindValues(Lower(word), hudWords); values >= 0) {
    return OtherKindWord(reader, word, values, here);
  }
  reader.ReportError(false, "Unknown header word '%s'", word.c_str());
  return true;
}

}  // namespace

void ReadStmHeader(Stm& stm, ScriptReader& reader) {
  Page& page = stm.GetPage();
  std::string word;
  while (NextWord(reader, word)) {
    // Keywords in any letter case; values as written.
    const std::string key = Lower(word);
    const Shared shared = SharedHeaderWord(stm, reader, key, word);
    if (shared == Shared::kHeaderEnds) {
      return;
    }
    if (shared == Shared::kTaken) {
      continue;
    }
    if (key == "nopush") {
      page.SetNoPush();
    } else if (key == "waitanim") {
      page.DisableInput();
    } else if (key == "fragile") {
      page.SetFragile();
    } else if (key == "global") {
      // Kept for old scripts; nothing reads it, and the author should know.
      stm.global = true;
      reader.ReportError(false, "warning: header word 'global' has no effect");
    } else if (key == "command") {
      if (!NextWord(reader, word)) {
        return;
      }
      if (!reader.RefusedCommandText(word)) {
        CheckCommandFiles(reader, word);
        engine::ExecuteCommandText(0, engine::FormatTemp("%s\n", word.c_str()));
      }
    } else if (!OtherOrUnknownWord(reader, word, true, "menu block")) {
      return;
    }
  }
}

void ReadHudHeader(Stm& stm, ScriptReader& reader) {
  Page& page = stm.GetPage();
  std::string word;
  while (NextWord(reader, word)) {
    // Keywords in any letter case; values as written.
    const std::string key = Lower(word);
    const Shared shared = SharedHeaderWord(stm, reader, key, word);
    if (shared == Shared::kHeaderEnds) {
      return;
    }
    if (shared == Shared::kTaken) {
      continue;
    }
    if (key == "translucent") {
      stm.translucent = true;
    } else if (key == "topmost") {
      page.SetTopmost();
    } else if (key == "backfill") {
      std::string name;
      std::string value;
      if (!NextWord(reader, name) || !NextWord(reader, value)) {
        return;
      }
      page.BindCvar(name, value);
    } else if (key == "escapable") {
      if (!NextWord(reader, word)) {
        return;
      }
      if (!reader.RefusedCommandText(word)) {
        CheckCommandFiles(reader, word);
        stm.escapeCommand = word;
        stm.escapable = true;
      }
    } else if (!OtherOrUnknownWord(reader, word, false, "HUD block")) {
      return;
    }
  }
}

// frame NAME WIDTH HEIGHT [words]: a frame of that virtual size (0: all that
// the reference frame has) placed inside the reference frame ("in FRAME",
// "default" when not given) at its top-left corner, or by "right", "bottom"
// and "center". "inset N" keeps a margin inside it, "border TINT" draws a box
// round it, "noborder" takes the box away and "show BLOCK" names its content.
void ReadFrameStatement(Stm& stm, ScriptReader& reader) {
  Page& page = stm.GetPage();
  std::string name;
  std::string w;
  std::string h;
  if (!NextWord(reader, name) || !NextWord(reader, w) || !NextWord(reader, h)) {
    return;
  }
  if (name == "default") {
    reader.ReportError(false, "Not allowed to alter default frame");
    reader.SkipToControl();
    return;
  }
  Frame* frame = page.FindFrame(name);
  const bool isNew = frame == nullptr;
  if (isNew) {
    frame = &page.AddFrame(name);
  }
  frame->referenceName = "default";
  bool right = false;
  bool bottom = false;
  bool center = false;
  std::string word;
  while (NextWord(reader, word)) {
    // Keywords in any letter case; values as written.
    const std::string key = Lower(word);
    std::string value;
    if (key == "right") {
      right = true;
    } else if (key == "bottom") {
      bottom = true;
    } else if (key == "center") {
      center = true;
    } else if (key == "noborder") {
      frame->decoration.reset();
    } else if ((key == "in" || key == "inset" || key == "border" || key == "show")) {
      if (!NextWord(reader, value)) {
        break;
      }
      if (key == "in") {
        frame->referenceName = value.empty() ? "default" : value;
      } else if (key == "inset") {
        frame->inset = Scaled(page, value, page.scaleX);
      } else if (key == "border") {
        frame->decoration = FrameBorder{page.LookUpTint(value)};
      } else {
        frame->contentName = value;
      }
    } else {
      reader.ReportError(false, "Unknown frame word '%s'", word.c_str());
    }
  }
  if (isNew) {
    const Frame* ref = page.FindFrame(frame->referenceName);
    if (ref == nullptr) {
      reader.ReportError(false, "Could not find frame \"%s\"", frame->referenceName.c_str());
      return;
    }
    // On a HUD that spans a wide screen, a frame as wide (or high) as the
    // virtual screen spans the screen: it is placed against both edges.
    const bool spans = page.space.fillScreen && ref == &page.DefaultFrame();
    const float vw = page.LookUpConstFloat(w);
    const float vh = page.LookUpConstFloat(h);
    const int width = FrameSize(w == "0" || (spans && vw >= ScreenSpace::kVirtualWidth)
                                    ? ref->width
                                    : Scaled(page, w, page.scaleX));
    const int height = FrameSize(h == "0" || (spans && vh >= ScreenSpace::kVirtualHeight)
                                     ? ref->height
                                     : Scaled(page, h, page.scaleY));
    frame->width = frame->baseWidth = static_cast<std::uint16_t>(width);
    frame->height = frame->baseHeight = static_cast<std::uint16_t>(height);
    int x = ref->x;
    int y = ref->y;
    if (center) {
      x += (ref->width - width) / 2;
      y += (ref->height - height) / 2;
    }
    if (right) {
      x = ref->x + ref->width - width;
    }
    if (bottom) {
      y = ref->y + ref->height - height;
    }
    frame->x = FramePlace(x);
    frame->y = FramePlace(y);
  }
  if (!frame->Load(frame->contentName, 0.0f)) {
    reader.ReportError(false, "Could not create \"%s\"", frame->contentName.c_str());
    page.loaded = false;
  }
}

void ReadDefaults(Stm& stm, ScriptReader& reader) {
  Page& page = stm.GetPage();
  std::string word;
  while (NextWord(reader, word)) {
    // Keywords in any letter case; values as written.
    const std::string key = Lower(word);
    std::string value;
    if (key == "border") {
      // The border every later control of the block starts with, in the
      // words of the control keyword: thickness, second value, colour.
      std::string thickness;
      std::string second;
      if (!NextWord(reader, thickness) || !NextWord(reader, second) || !NextWord(reader, value)) {
        return;
      }
      Border border;
      border.thickness =
          static_cast<std::uint16_t>(std::clamp(page.LookUpConstInteger(thickness), 0, 256));
      border.second = page.LookUpConstInteger(second);
      border.colour = page.LookUpTint(value);
      stm.defaultBorder = border;
    } else if (key == "noborder") {
      stm.defaultBorder.reset();
    } else if (key == "tipfont" || key == "tipbtint" || key == "tiptint") {
      if (!NextWord(reader, value)) {
        return;
      }
      if (key == "tipfont") {
        page.SetTipFont(value);
      } else if (key == "tipbtint") {
        page.SetTipBackColour(value);
      } else {
        page.SetTipTextColour(value);
      }
    } else {
      reader.ReportError(true, "Unrecognised default parameter '%s'", word.c_str());
      return;
    }
  }
}

// backdrop PICTURE: a picture stretched over the frame behind the content.
void ReadBackdrop(Stm& stm, ScriptReader& reader) {
  std::string word;
  if (!NextWord(reader, word)) {
    return;
  }
  stm.backdrop = ScriptPicture(reader, word);
  if (NextWord(reader, word)) {
    reader.ReportError(true, "Unrecognised backdrop keyword '%s'", word.c_str());
  }
}

}  // namespace menus
