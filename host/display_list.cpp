/*
 * Records a frame's draw calls as values and writes them out as text. The drawing and state
 * methods build a call struct and hand it to Add, which appends it and keeps the current colour
 * and clip in step. DrawPic copies that colour into its call, so a SetColor affects only the
 * pictures after it. FrameLog chains the frames, each starting from the state the one before left.
 * Describe makes one line of a call, and Dump and the PrintTo overloads build on it, so test
 * failures read like the dump.
 */
#include "host/display_list.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace host {
namespace {

// %g keeps six significant digits and drops trailing zeros: 320 gives "320" and 0.25 gives "0.25".
// Two floats that differ only beyond that print alike, so equal dumps do not prove equal calls.
std::string Num(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
  return buffer;
}

std::string Hex(engine::Colour colour) {
  // Red first, as the bytes lie in memory.
  char buffer[16];
  // For example, 0xff0080ff prints as #ff8000ff: the lowest byte is red and the highest alpha.
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x%02x", colour & 0xffu, (colour >> 8) & 0xffu,
                (colour >> 16) & 0xffu, colour >> 24);
  return buffer;
}

std::string Floats(const ColourF& c) {
  return "(" + Num(c[0]) + " " + Num(c[1]) + " " + Num(c[2]) + " " + Num(c[3]) + ")";
}

// Quotes a text so that line breaks and quotes stay on one dump line.
std::string Quote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        // The cast matters where char is signed: bytes from 0x80 up would be negative and be
        // escaped too. A tab becomes \x09, while UTF-8 bytes pass unchanged.
        if (static_cast<unsigned char>(c) < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\x%02x", static_cast<unsigned char>(c));
          out += buffer;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

// std::visit picks the overload for the type held. A type added to DrawCall needs an overload
// here, or Describe no longer compiles.
struct Describer {
  std::string operator()(const TextCall& c) const {
    return "text " + Num(c.x) + " " + Num(c.y) + " " + Quote(c.text) + " " + Hex(c.colour) +
           " font=" + std::to_string(c.font) + " scale=" + Num(c.scale) +
           " style=" + std::to_string(c.style);
  }
  std::string operator()(const PicCall& c) const {
    return "pic " + Num(c.x) + " " + Num(c.y) + " " + Num(c.w) + " " + Num(c.h) +
           " shader=" + std::to_string(c.shader) + " colour=" + Floats(c.colour);
  }
  std::string operator()(const ShaderRectCall& c) const {
    return "rect " + Num(c.x) + " " + Num(c.y) + " " + Num(c.w) + " " + Num(c.h) + " " +
           Hex(c.colour) + " shader=" + std::to_string(c.shader);
  }
  std::string operator()(const BoxCall& c) const {
    return "box " + std::to_string(c.x) + " " + std::to_string(c.y) + " " + std::to_string(c.w) +
           " " + std::to_string(c.h) + " " + Hex(c.colour);
  }
  std::string operator()(const LineCall& c) const {
    return "line " + std::to_string(c.x1) + " " + std::to_string(c.y1) + " " +
           std::to_string(c.x2) + " " + std::to_string(c.y2) + " width=" + std::to_string(c.width) +
           " " + Hex(c.colour);
  }
  std::string operator()(const ClipCall& c) const {
    if (!c.clip.enabled) {
      return "clip off";
    }
    return "clip " + std::to_string(c.clip.x) + " " + std::to_string(c.clip.y) + " " +
           std::to_string(c.clip.w) + " " + std::to_string(c.clip.h);
  }
  std::string operator()(const ColourCall& c) const { return "colour " + Floats(c.colour); }
};

}  // namespace

ColourF Unpack(engine::Colour colour) {
  ColourF out{};
  for (int i = 0; i < 4; ++i) {
    // Byte i sits at bit 8 * i. Dividing by 255 makes a full byte exactly 1, so opaque white
    // equals kWhite.
    out[static_cast<std::size_t>(i)] = static_cast<float>((colour >> (8 * i)) & 0xffu) / 255.0f;
  }
  return out;
}

engine::Colour Pack(const ColourF& colour) {
  engine::Colour out = 0;
  for (int i = 0; i < 4; ++i) {
    // Clamped before scaling, so that each channel fits its byte and cannot spill into the next
    // one. 0.5 becomes 127.5, which lround takes to 128.
    const float v = std::clamp(colour[static_cast<std::size_t>(i)], 0.0f, 1.0f);
    out |= static_cast<engine::Colour>(std::lround(v * 255.0f)) << (8 * i);
  }
  return out;
}

std::string Describe(const DrawCall& call) {
  return std::visit(Describer{}, call);
}

void DisplayList::DrawString(float x, float y, const char* text, engine::Colour colour, int font,
                             float scale, int style) {
  // Must come before the call is built, as a std::string cannot be made from a null pointer.
  if (text == nullptr) {
    return;
  }
  Add(TextCall{x, y, text, colour, font, scale, style});
}

void DisplayList::DrawPic(float x, float y, float w, float h, int shader) {
  // With no SetColor yet in this frame, the colour is the one the frame started with, which may
  // come from the frame before.
  Add(PicCall{x, y, w, h, shader, current_.colour});
}

void DisplayList::DrawShaderRect(float x, float y, float w, float h, engine::Colour colour,
                                 int shader) {
  Add(ShaderRectCall{x, y, w, h, colour, shader});
}

void DisplayList::DrawLine(int x1, int y1, int x2, int y2, int width, engine::Colour colour) {
  Add(LineCall{x1, y1, x2, y2, width, colour});
}

void DisplayList::DrawBox(int x, int y, int w, int h, engine::Colour colour) {
  Add(BoxCall{x, y, w, h, colour});
}

void DisplayList::SetClipRect(int x, int y, int w, int h, bool enable) {
  // Disabling stores the default ClipState, so two disables with different rectangles compare
  // equal and print the same "clip off".
  Add(ClipCall{enable ? ClipState{x, y, w, h, true} : ClipState{}});
}

void DisplayList::SetColor(const float* rgba) {
  ColourF colour = kWhite;
  if (rgba != nullptr) {
    // Reads four floats, so a non-null `rgba` must point to at least that many.
    std::copy(rgba, rgba + 4, colour.begin());
  }
  Add(ColourCall{colour});
}

// After construction, current_ changes only here, so calls added directly keep the state right as
// well. A PicCall added this way keeps the colour it came with.
void DisplayList::Add(DrawCall call) {
  if (const auto* clip = std::get_if<ClipCall>(&call)) {
    current_.clip = clip->clip;
  } else if (const auto* colour = std::get_if<ColourCall>(&call)) {
    current_.colour = colour->colour;
  }
  // Comes last because `clip` and `colour` above point into `call`, which is moved from here.
  calls_.push_back(std::move(call));
}

std::vector<std::string> DisplayList::Texts() const {
  std::vector<std::string> out;
  for (const TextCall& call : Of<TextCall>()) {
    out.push_back(call.text);
  }
  return out;
}

std::string DisplayList::Dump() const {
  std::string out;
  for (const DrawCall& call : calls_) {
    out += Describe(call);
    out += '\n';
  }
  return out;
}

void PrintTo(const DisplayList& list, std::ostream* out) {
  *out << "\n" << list.Dump();
}

void PrintTo(const DrawCall& call, std::ostream* out) {
  *out << Describe(call);
}
// The call structs have overloads of their own because Of<T>() gives tests the bare struct, not
// the variant. Describe takes a DrawCall, so the struct is converted on the way.
void PrintTo(const TextCall& call, std::ostream* out) {
  *out << Describe(call);
}
void PrintTo(const PicCall& call, std::ostream* out) {
  *out << Describe(call);
}
void PrintTo(const ShaderRectCall& call, std::ostream* out) {
  *out << Describe(call);
}
void PrintTo(const BoxCall& call, std::ostream* out) {
  *out << Describe(call);
}
void PrintTo(const LineCall& call, std::ostream* out) {
  *out << Describe(call);
}
void PrintTo(const ClipCall& call, std::ostream* out) {
  *out << Describe(call);
}
void PrintTo(const ColourCall& call, std::ostream* out) {
  *out << Describe(call);
}

// The returned reference holds only until the next BeginFrame or Clear, since a growing vector may
// move its frames. The new frame copies just the colour and clip, not the calls.
DisplayList& FrameLog::BeginFrame() {
  const DisplayList::State start =
      frames_.empty() ? DisplayList::State{} : frames_.back().Current();
  frames_.emplace_back(start);
  return frames_.back();
}

DisplayList& FrameLog::Current() {
  return frames_.empty() ? BeginFrame() : frames_.back();
}

const DisplayList& FrameLog::Last() const {
  // Static, so that the reference returned for an empty log outlives the call. Unlike Current,
  // this starts no frame.
  static const DisplayList kEmpty;
  return frames_.empty() ? kEmpty : frames_.back();
}

}  // namespace host
