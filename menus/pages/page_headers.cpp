#include "menus/pages/page_headers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "menus/core/engine.h"
#include "menus/core/keyword_table.h"
#include "menus/core/nearest_word.h"
#include "menus/core/script_checks.h"
#include "menus/core/script_reader.h"
#include "menus/pages/block_checks.h"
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

float ScaledGain(const Page& page, const std::string& text, float scale, int pixels) {
  return RoundingGain(pixels, page.LookUpConstFloat(text) * scale);
}

// A frame's size and place as its 16-bit fields can hold them.
std::uint16_t FrameSize(int size) {
  return static_cast<std::uint16_t>(std::clamp(size, 0, 65535));
}
std::int16_t FramePlace(int place) {
  return static_cast<std::int16_t>(std::clamp(place, -32768, 32767));
}

// Reads the `count` values of a word into `values`; false when the header
// or statement ended among them.
bool NextValues(ScriptReader& reader, std::size_t count, std::span<std::string> values) {
  for (std::size_t i = 0; i < count; ++i) {
    if (!NextWord(reader, values[i])) {
      return false;
    }
  }
  return true;
}

using Values = std::span<const std::string>;

// A header word's handler: false when the header ends with it.
using HeaderRun = bool (*)(Stm&, ScriptReader&, Values);

enum HeaderKinds : std::uint8_t { kMenuHeader = 1, kHudHeader = 2, kBothHeaders = 3 };

// The headers that take the word, and what it does there.
struct HeaderHandler {
  HeaderKinds kinds;
  HeaderRun run;
};

// "resize W H": the default frame becomes a window of that virtual size in
// the middle of the screen, and its page can be dragged.
bool Resize(Stm& stm, ScriptReader& reader, Values v) {
  Frame& frame = stm.GetFrame();
  Page& page = stm.GetPage();
  if (frame.name != "default") {
    reader.ReportError(true, "Can only resize default frame");
    return false;
  }
  const int width = Scaled(page, v[0], page.space.scaleX);
  const int height = Scaled(page, v[1], page.space.scaleY);
  frame.width = FrameSize(width);
  frame.widthGain = ScaledGain(page, v[0], page.space.scaleX, frame.width);
  frame.height = FrameSize(height);
  frame.x = FramePlace((page.space.width - frame.width) / 2);
  frame.y = FramePlace((page.space.height - frame.height) / 2);
  stm.layout.Resize(frame.width, frame.height);
  stm.layout.SetRounding(frame.widthGain, frame.insetGain);
  page.SetDraggable();
  return true;
}

bool Complete(Stm& stm, ScriptReader& reader, Values v) {
  if (!reader.RefusedCommandText(v[0])) {
    stm.completeCommand = v[0];
  }
  return true;
}

bool Window(Stm& stm, ScriptReader& /*reader*/, Values /*v*/) {
  stm.GetPage().covers = false;
  return true;
}

bool NoPush(Stm& stm, ScriptReader& /*reader*/, Values /*v*/) {
  stm.GetPage().SetNoPush();
  return true;
}

bool WaitAnim(Stm& stm, ScriptReader& /*reader*/, Values /*v*/) {
  stm.GetPage().DisableInput();
  return true;
}

bool Fragile(Stm& stm, ScriptReader& /*reader*/, Values /*v*/) {
  stm.GetPage().SetFragile();
  return true;
}

// Kept for old scripts; nothing reads it, and the author should know.
bool Global(Stm& stm, ScriptReader& reader, Values /*v*/) {
  stm.global = true;
  reader.ReportError(false, "warning: header word 'global' has no effect");
  return true;
}

bool Command(Stm& /*stm*/, ScriptReader& reader, Values v) {
  if (!reader.RefusedCommandText(v[0])) {
    CheckCommandFiles(reader, v[0]);
    engine::ExecuteCommandText(0, engine::FormatTemp("%s\n", v[0].c_str()));
  }
  return true;
}

bool Translucent(Stm& stm, ScriptReader& /*reader*/, Values /*v*/) {
  stm.translucent = true;
  return true;
}

bool Topmost(Stm& stm, ScriptReader& /*reader*/, Values /*v*/) {
  stm.GetPage().SetTopmost();
  return true;
}

bool Backfill(Stm& stm, ScriptReader& /*reader*/, Values v) {
  stm.GetPage().BindCvar(v[0], v[1]);
  return true;
}

bool Escapable(Stm& stm, ScriptReader& reader, Values v) {
  if (!reader.RefusedCommandText(v[0])) {
    CheckCommandFiles(reader, v[0]);
    stm.escapeCommand = v[0];
    stm.escapable = true;
  }
  return true;
}

using K = ArgKind;

constexpr std::array<KeywordRow<HeaderHandler>, 12> kHeader{{
    {"resize",
     Args(K::kConstant, K::kConstant),
     {kBothHeaders, Resize},
     "the default frame becomes a window of that size"},
    {"complete",
     Args(K::kText),
     {kBothHeaders, Complete},
     "the console line run when the auto-scroll completes"},
    {"window", Args(), {kBothHeaders, Window}, "the pages below are drawn first"},
    {"nopush", Args(), {kMenuHeader, NoPush}, "not pushed again when opened again"},
    {"waitanim", Args(), {kMenuHeader, WaitAnim}, "takes no input until what it shows has played"},
    {"fragile", Args(), {kMenuHeader, Fragile}, "passed over when the page above it goes"},
    {"global", Args(), {kMenuHeader, Global}, "kept for old scripts; has no effect"},
    {"command", Args(K::kText), {kMenuHeader, Command}, "run as a console line when built"},
    {"translucent", Args(), {kHudHeader, Translucent}, "the block below it is drawn first"},
    {"topmost", Args(), {kHudHeader, Topmost}, "stays above HUDs shown after it"},
    {"backfill",
     Args(K::kCvar, K::kTint),
     {kHudHeader, Backfill},
     "sets the cvar to the colour whenever the HUD comes back"},
    {"escapable",
     Args(K::kText),
     {kHudHeader, Escapable},
     "the console line sent when the HUDs are asked to give way"},
}};
static_assert(WellFormed(kHeader));

// The rows of the header table that one kind of header takes, for tools.
template <HeaderKinds Kind>
struct HeaderRows {
  static constexpr std::size_t kSize = static_cast<std::size_t>(std::ranges::count_if(
      kHeader, [](const auto& row) { return (row.handler.kinds & Kind) != 0; }));
  static constexpr std::array<std::size_t, kSize> kRows = [] {
    std::array<std::size_t, kSize> rows{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < kHeader.size(); ++i) {
      if ((kHeader[i].handler.kinds & Kind) != 0) {
        rows[n++] = i;
      }
    }
    return rows;
  }();
  static KeywordDoc Row(std::size_t i) {
    const auto& row = kHeader[kRows[i]];
    return {row.keyword, row.args, row.help};
  }
};

// What the words of a "frame" statement set.
struct FramePlacement {
  Page& page;
  Frame& frame;
  bool right = false;
  bool bottom = false;
  bool center = false;
};

using FrameHandler = void (*)(FramePlacement&, Values);

constexpr std::array<KeywordRow<FrameHandler>, 8> kFrame{{
    {"in", Args(K::kName),
     [](FramePlacement& f, Values v) { f.frame.referenceName = v[0].empty() ? "default" : v[0]; },
     "the frame of the page it is placed in"},
    {"right", Args(), [](FramePlacement& f, Values) { f.right = true; },
     "against the right edge of that frame"},
    {"bottom", Args(), [](FramePlacement& f, Values) { f.bottom = true; },
     "against its bottom edge"},
    {"center", Args(), [](FramePlacement& f, Values) { f.center = true; }, "in its middle"},
    {"inset", Args(K::kConstant),
     [](FramePlacement& f, Values v) {
       // A margin of the virtual screen: the sides grow with its width, the
       // top and bottom with its height.
       f.frame.inset = {Scaled(f.page, v[0], f.page.space.scaleX),
                        Scaled(f.page, v[0], f.page.space.scaleY)};
       f.frame.insetGain = ScaledGain(f.page, v[0], f.page.space.scaleX, f.frame.inset.x);
     },
     "a margin kept free inside the frame"},
    {"border", Args(K::kTint),
     [](FramePlacement& f, Values v) { f.frame.decoration = FrameBorder{f.page.LookUpTint(v[0])}; },
     "a box of that colour round the frame"},
    {"noborder", Args(), [](FramePlacement& f, Values) { f.frame.decoration.reset(); }, "no box"},
    {"show", Args(K::kName), [](FramePlacement& f, Values v) { f.frame.contentName = v[0]; },
     "the block the frame shows"},
}};
static_assert(WellFormed(kFrame));

// The border every later control of the block starts with, in the words of
// the control keyword: thickness, second value, colour.
void DefaultBorder(Stm& stm, Values v) {
  const Page& page = stm.GetPage();
  Border border;
  border.thickness = static_cast<std::uint16_t>(std::clamp(page.LookUpConstInteger(v[0]), 0, 256));
  border.second = page.LookUpConstInteger(v[1]);
  border.colour = page.LookUpTint(v[2]);
  stm.defaultBorder = border;
}

using DefaultsHandler = void (*)(Stm&, Values);

constexpr std::array<KeywordRow<DefaultsHandler>, 5> kDefaults{{
    {"border", Args(K::kConstant, K::kConstant, K::kTint), DefaultBorder,
     "the border every later control starts with"},
    {"noborder", Args(), [](Stm& stm, Values) { stm.defaultBorder.reset(); },
     "later controls start without a border"},
    {"tipfont", Args(K::kName), [](Stm& stm, Values v) { stm.GetPage().SetTipFont(v[0]); },
     "the font of the page's tips"},
    {"tipbtint", Args(K::kTint), [](Stm& stm, Values v) { stm.GetPage().SetTipBackColour(v[0]); },
     "the colour behind the tips"},
    {"tiptint", Args(K::kTint), [](Stm& stm, Values v) { stm.GetPage().SetTipTextColour(v[0]); },
     "the colour of the tips' text"},
}};
static_assert(WellFormed(kDefaults));

// The words of a block's start tag; `here` names the block in warnings.
void ReadHeader(Stm& stm, ScriptReader& reader, HeaderKinds kind, const char* here) {
  std::string word;
  std::array<std::string, KeywordArgs::kMost> values;
  while (NextWord(reader, word)) {
    // Keywords in any letter case; values as written.
    const auto* row = FindKeyword<HeaderHandler>(kHeader, word);
    if (row == nullptr) {
      NearestWord nearest(word, reader.Suggests());
      for (const auto& header : kHeader) {
        if ((header.handler.kinds & kind) != 0) {
          nearest.Consider(header.keyword);
        }
      }
      reader.ReportUnknown(false, "Unknown header word '%s'", word, nearest.Suggestion());
      continue;
    }
    if ((row->handler.kinds & kind) == 0) {
      // The other kind's word: its values are read and it does nothing here.
      reader.ReportError(false, "warning: header word '%s' has no effect in a %s", word.c_str(),
                         here);
      if (!NextValues(reader, row->args.count, values)) {
        return;
      }
      continue;
    }
    if (!NextValues(reader, row->args.count, values) || !row->handler.run(stm, reader, values)) {
      return;
    }
  }
}

}  // namespace

constexpr KeywordTableView kStmHeaderKeywords = {"stm-header", HeaderRows<kMenuHeader>::kSize,
                                                 HeaderRows<kMenuHeader>::Row};
constexpr KeywordTableView kHudHeaderKeywords = {"hud-header", HeaderRows<kHudHeader>::kSize,
                                                 HeaderRows<kHudHeader>::Row};

constexpr KeywordTableView kFrameKeywords = ViewOf<kFrame>("frame");
constexpr KeywordTableView kDefaultsKeywords = ViewOf<kDefaults>("defaults");

void ReadStmHeader(Stm& stm, ScriptReader& reader) {
  ReadHeader(stm, reader, kMenuHeader, "menu block");
}

void ReadHudHeader(Stm& stm, ScriptReader& reader) {
  ReadHeader(stm, reader, kHudHeader, "HUD block");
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
  FramePlacement place{page, *frame};
  std::string word;
  std::array<std::string, KeywordArgs::kMost> values;
  while (NextWord(reader, word)) {
    // Keywords in any letter case; values as written.
    const auto* row = FindKeyword<FrameHandler>(kFrame, word);
    if (row == nullptr) {
      NearestWord nearest(word, reader.Suggests());
      nearest.ConsiderRows(kFrame);
      reader.ReportUnknown(false, "Unknown frame word '%s'", word, nearest.Suggestion());
      continue;
    }
    if (!NextValues(reader, row->args.count, values)) {
      break;
    }
    row->handler(place, values);
  }
  if (isNew) {
    const Frame* ref = page.FindFrame(frame->referenceName);
    if (ref == nullptr) {
      ReportMissingFrame(reader, page, frame->referenceName);
      return;
    }
    // On a HUD that spans a wide screen, a frame as wide (or high) as the
    // virtual screen spans the screen: it is placed against both edges.
    const bool spans = page.space.fillScreen && ref == &page.DefaultFrame();
    const float vw = page.LookUpConstFloat(w);
    const float vh = page.LookUpConstFloat(h);
    const int width = FrameSize(w == "0" || (spans && vw >= ScreenSpace::kVirtualWidth)
                                    ? ref->width
                                    : Scaled(page, w, page.space.scaleX));
    const int height = FrameSize(h == "0" || (spans && vh >= ScreenSpace::kVirtualHeight)
                                     ? ref->height
                                     : Scaled(page, h, page.space.scaleY));
    frame->width = frame->baseWidth = static_cast<std::uint16_t>(width);
    frame->widthGain = w == "0" || (spans && vw >= ScreenSpace::kVirtualWidth)
                           ? ref->widthGain
                           : ScaledGain(page, w, page.space.scaleX, width);
    frame->height = frame->baseHeight = static_cast<std::uint16_t>(height);
    int x = ref->x;
    int y = ref->y;
    if (place.center) {
      x += (ref->width - width) / 2;
      y += (ref->height - height) / 2;
    }
    if (place.right) {
      x = ref->x + ref->width - width;
    }
    if (place.bottom) {
      y = ref->y + ref->height - height;
    }
    frame->x = FramePlace(x);
    frame->y = FramePlace(y);
    CheckFrameFits(reader, page, *frame, *ref);
    // What it shows stays inside the frame it is placed in; that frame's
    // own cut is already made, so a chain of frames costs one step each.
    if (ref != &page.DefaultFrame() && ref != frame) {
      const LayoutRect own{frame->x, frame->y, frame->width, frame->height};
      frame->within =
          Overlap(own, ref->within.value_or(LayoutRect{ref->x, ref->y, ref->width, ref->height}));
    }
  }
  if (!frame->Load(frame->contentName, 0.0f)) {
    reader.ReportError(false, "Could not create \"%s\"", frame->contentName.c_str());
    page.loaded = false;
  }
}

void ReadDefaults(Stm& stm, ScriptReader& reader) {
  std::string word;
  std::array<std::string, KeywordArgs::kMost> values;
  while (NextWord(reader, word)) {
    // Keywords in any letter case; values as written.
    const auto* row = FindKeyword<DefaultsHandler>(kDefaults, word);
    if (row == nullptr) {
      NearestWord nearest(word, reader.Suggests());
      nearest.ConsiderRows(kDefaults);
      reader.ReportUnknown(true, "Unrecognised default parameter '%s'", word, nearest.Suggestion());
      return;
    }
    if (!NextValues(reader, row->args.count, values)) {
      return;
    }
    row->handler(stm, values);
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
