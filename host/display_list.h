// The draw calls of one frame, in the order the module made them, as plain
// values: tests compare them, the rasteriser turns them into pixels.
//
// The methods named like the engine's draw slots record one call each. The
// engine's colour and clip state live here too, because a picture is drawn in
// the colour current at its call and a frame may start with clipping on.
#pragma once

#include <array>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "menus/core/engine_api.h"

namespace host {

// Red, green, blue, alpha, 0 to 1.
using ColourF = std::array<float, 4>;
inline constexpr ColourF kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Bytes of a packed colour, red first.
ColourF Unpack(engine::Colour colour);
engine::Colour Pack(const ColourF& colour);

struct ClipState {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool enabled = false;
  bool operator==(const ClipState&) const = default;
};

struct TextCall {
  float x = 0;
  float y = 0;
  std::string text;
  engine::Colour colour = 0;
  int font = 0;
  float scale = 1.0f;
  int style = 0;
  bool operator==(const TextCall&) const = default;
};

// `colour` is the current colour at the call.
struct PicCall {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
  int shader = 0;
  ColourF colour = kWhite;
  bool operator==(const PicCall&) const = default;
};

struct ShaderRectCall {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
  engine::Colour colour = 0;
  int shader = 0;
  bool operator==(const ShaderRectCall&) const = default;
};

// A filled, alpha-blended rectangle in whole pixels.
struct BoxCall {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  engine::Colour colour = 0;
  bool operator==(const BoxCall&) const = default;
};

struct LineCall {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  int width = 1;
  engine::Colour colour = 0;
  bool operator==(const LineCall&) const = default;
};

struct ClipCall {
  ClipState clip;
  bool operator==(const ClipCall&) const = default;
};

struct ColourCall {
  ColourF colour = kWhite;
  bool operator==(const ColourCall&) const = default;
};

using DrawCall =
    std::variant<TextCall, PicCall, ShaderRectCall, BoxCall, LineCall, ClipCall, ColourCall>;

// One line per call, e.g. `text 10 20 "Quit" #ff8000ff font=1 scale=1 style=1024`.
std::string Describe(const DrawCall& call);

class DisplayList {
 public:
  struct State {
    ColourF colour = kWhite;
    ClipState clip;
    bool operator==(const State&) const = default;
  };

  DisplayList() = default;
  // A frame that continues the engine state another frame left behind.
  explicit DisplayList(State start) : start_(start), current_(start) {}

  // The engine's draw slots. A null text draws nothing and is not recorded;
  // a null colour is white, as engines reset it.
  void DrawString(float x, float y, const char* text, engine::Colour colour, int font, float scale,
                  int style);
  void DrawPic(float x, float y, float w, float h, int shader);
  void DrawShaderRect(float x, float y, float w, float h, engine::Colour colour, int shader);
  void DrawLine(int x1, int y1, int x2, int y2, int width, engine::Colour colour);
  void DrawBox(int x, int y, int w, int h, engine::Colour colour);
  // Disabling ignores the rectangle: any disable switches clipping off.
  void SetClipRect(int x, int y, int w, int h, bool enable);
  void SetColor(const float* rgba);

  void Add(DrawCall call);

  const std::vector<DrawCall>& Calls() const { return calls_; }
  std::size_t Size() const { return calls_.size(); }
  bool Empty() const { return calls_.empty(); }
  const State& Start() const { return start_; }
  const State& Current() const { return current_; }

  // Every call of one kind, in order: `list.Of<TextCall>()`.
  template <class T>
  std::vector<T> Of() const {
    std::vector<T> out;
    for (const DrawCall& call : calls_) {
      if (const T* p = std::get_if<T>(&call)) {
        out.push_back(*p);
      }
    }
    return out;
  }
  // The texts drawn, in order.
  std::vector<std::string> Texts() const;

  // One `Describe` line per call, each ending in a newline.
  std::string Dump() const;

  bool operator==(const DisplayList& other) const {
    return start_ == other.start_ && calls_ == other.calls_;
  }

 private:
  State start_;
  State current_;
  std::vector<DrawCall> calls_;
};

// Lets GoogleTest print a list (and a call) readably in failure messages.
void PrintTo(const DisplayList& list, std::ostream* out);
void PrintTo(const DrawCall& call, std::ostream* out);
void PrintTo(const TextCall& call, std::ostream* out);
void PrintTo(const PicCall& call, std::ostream* out);
void PrintTo(const ShaderRectCall& call, std::ostream* out);
void PrintTo(const BoxCall& call, std::ostream* out);
void PrintTo(const LineCall& call, std::ostream* out);
void PrintTo(const ClipCall& call, std::ostream* out);
void PrintTo(const ColourCall& call, std::ostream* out);

// The frames of a run. Each frame starts with the colour and clip state the
// previous one left, as a real engine's state carries over.
class FrameLog {
 public:
  // Starts a new frame and returns it.
  DisplayList& BeginFrame();
  // The frame being drawn; starts one when there is none yet.
  DisplayList& Current();
  // The last frame; an empty one when nothing was drawn.
  const DisplayList& Last() const;
  const std::vector<DisplayList>& Frames() const { return frames_; }
  void Clear() { frames_.clear(); }

 private:
  std::vector<DisplayList> frames_;
};

}  // namespace host
