// The layout of one block in its frame.
//
// Everything is placed in flow, top to bottom, in screen pixels relative to
// the frame's top-left corner. Scripts speak in the virtual 640x480 screen;
// the page's scale factors turn their numbers into pixels before they get here.
//
// - A placement cursor (x, y) walks along the current line. Each line is as
//   tall as its tallest item (at least one line of the block's font).
// - Text is placed word by word: a word that does not fit in what is left of
//   the line goes to the next one; controls already on a line are flowed
//   around because they moved the cursor first. A word wider than the whole
//   line stays alone on its line.
// - A control is placed at the cursor; one wider than the free part of the
//   line starts a new line, one wider than the frame is "Object too wide to
//   place" (it is put at the left edge all the same). Widths and the frame
//   are rounded to pixels one by one, so the fit is also judged by their
//   sizes before rounding: what fits the virtual line fits at every screen
//   size, ending at most the rounding past the flow's right edge, inside the
//   frame's right inset (never under a scroll bar). A control of width 0 is
//   variable: it takes the rest of the line, and nothing may follow it on that
//   line ("No rects allowed after a variable one", and the item goes below).
// - Alignment (normal, left, center, right) is applied per line when the
//   line ends: centred and right-aligned lines move their items over.
// - Tab stops move the cursor to the next stop to its right.
// - The insets keep a margin inside the frame on every side: one at the left
//   and right edges, one at the top and bottom, as the page's two factors
//   make them.
// - At the end, content taller than the frame wants a scroll bar; a frame too
//   narrow to hold one reports "Cleanup : Page too small to place vbar".
// - A scroll bar takes room: one down the right edge narrows the flow (what
//   is already placed flows again, so text never runs under it), one along
//   the bottom adds room below the content, so that it covers no line.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "menus/pages/char_store.h"

namespace menus {

class ScriptReader;

struct LayoutRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool Contains(int px, int py) const {
    return px >= x && py >= y && px < x + width && py < y + height;
  }
  bool operator==(const LayoutRect&) const = default;
};

// What two rectangles share; no width or height when they do not meet.
inline LayoutRect Overlap(const LayoutRect& a, const LayoutRect& b) {
  const int left = std::max(a.x, b.x);
  const int top = std::max(a.y, b.y);
  const int right = std::min(a.x + a.width, b.x + b.width);
  const int bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// The margin kept free inside a frame, in pixels: `x` at its left and right
// edges, `y` at its top and bottom.
struct Insets {
  int x = 0;
  int y = 0;
  bool operator==(const Insets&) const = default;
};

enum class Align : std::uint8_t { kNormal = 0, kCenter = 1, kLeft = 2, kRight = 3 };

// One placed word group of a text run, drawn as one string. Its characters
// are kept by the layout (`Layout::Text`), so a piece costs no allocation.
struct TextPiece {
  LayoutRect rect;
  std::uint32_t start = 0;  // where its characters begin in the layout's store
  std::uint32_t length = 0;
  std::uint32_t font = 0;
  std::uint32_t tint = 0xffffffffu;
  float speed = 0.0f;  // seconds a character when the font types out
};

class Layout {
 public:
  static constexpr int kVbarWidth = 16;

  // Starts over in a frame `width` x `height` pixels with these insets.
  void Begin(int width, int height, Insets inset, int lineHeight);
  // The frame changed size ("resize" in a block header).
  void Resize(int width, int height);
  // How many pixels the frame's width and its side inset gained when they
  // were rounded from their virtual sizes (negative: lost).
  void SetRounding(float widthGain, float insetGain);

  int TextWidth() const { return width_ - 2 * inset_.x - reservedRight_; }
  int FreeWidth() const { return inset_.x + TextWidth() - x_; }
  // Where the flow's lines end on the right.
  int FlowRight() const { return inset_.x + TextWidth(); }
  // Where the line of box `index` is taken next on its right: the nearest
  // box or text piece right of it on that line, else `FlowRight`.
  int FreeRightOf(std::size_t index) const;

  // Places a box of `width` x `height`; its index into Boxes(). `gain`: the
  // pixels its width gained when rounded from its virtual size. Messages go
  // to `reader` (may be null).
  int PlaceBox(int width, int height, ScriptReader* reader, float gain = 0.0f);
  // The style of the words added next: their font, tint, typing speed and
  // the width of a blank between them.
  void SetTextStyle(std::uint32_t font, std::uint32_t tint, float speed, int spaceWidth);
  // Adds one word of a text run in the style set last, `width` pixels wide,
  // joined to the piece being gathered when it stays on the same line.
  void AddWord(std::string_view word, int width) {
    contentRight_ = -1;
    if (!styleRecorded_) [[unlikely]] {
      RecordStyle();
    }
    auto* out = reinterpret_cast<std::uint8_t*>(steps_.Room(1 + 2 * kMaxNumberBytes));
    std::size_t n = 0;
    out[n++] = kWord;
    n += EncodeNumber(width, out + n);
    n += EncodeNumber(static_cast<std::int64_t>(word.size()), out + n);
    steps_.Commit(n);
    if (!(runOpen_ && pieceInStyle_ && JoinFits(word, width, style_.spaceWidth))) {
      PlaceWord(word, width, style_);
      pieceInStyle_ = true;
    }
  }
  void AddWord(std::string_view word, int width, int spaceWidth, std::uint32_t font,
               std::uint32_t tint, float speed = 0.0f) {
    SetTextStyle(font, tint, speed, spaceWidth);
    AddWord(word, width);
  }
  // Closes the text piece being gathered.
  void EndRun();
  // Ends the line; `fraction` of a line of empty space when the line is empty.
  void Break(float fraction);
  // Moves the cursor to the next tab stop right of it.
  void Tab();
  // A horizontal rule across the frame; its rectangle.
  LayoutRect Rule();
  // Checks the final height; reports the vbar message when it applies.
  void Finish(ScriptReader* reader);
  // Keeps `pixels` at the right edge out of the flow from now on, and flows
  // what is already placed again.
  void ReserveRight(int pixels);
  // Keeps `pixels` of room below the content.
  void ReserveBottom(int pixels);

  void SetAlign(Align align);
  Align GetAlign() const { return align_; }
  std::vector<int>& TabStops() { return tabs_; }

  const std::vector<LayoutRect>& Boxes() const { return boxes_; }
  const std::vector<TextPiece>& Texts() const { return texts_; }
  // The characters of a piece, zero-terminated.
  std::string_view Text(const TextPiece& piece) const {
    return {chars_.data() + piece.start, piece.length};
  }
  const char* CText(const TextPiece& piece) const { return chars_.data() + piece.start; }
  // The bytes the layout holds, for a block's memory budget.
  std::size_t HeldBytes() const {
    return chars_.capacity() + steps_.capacity() + texts_.capacity() * sizeof(TextPiece) +
           boxes_.capacity() * sizeof(LayoutRect) + rules_.capacity() * sizeof(LayoutRect) +
           line_.capacity() * sizeof(LineItem) + tabs_.capacity() * sizeof(int);
  }
  const std::vector<LayoutRect>& Rules() const { return rules_; }
  int ContentHeight() const { return y_ + lineHeightUsed_ + inset_.y + reservedBottom_; }
  // The right edge of what was placed, and the inset beyond it.
  int ContentWidth() const;
  int LineHeight() const { return lineHeight_; }

 private:
  struct LineItem {
    enum Kind { kBox, kText } kind;
    std::size_t index;
  };
  // The calls of the flow, kept so that the flow can be placed again, as a
  // byte stream: a kind, then its numbers (see layout.cpp). A word's
  // characters are not repeated there: they are the next ones of `chars_`.
  enum StepKind : std::uint8_t { kWord, kStyle, kEndRun, kBox, kBreak, kTab, kRule, kAlign };
  struct Style {
    std::uint32_t font = 0;
    std::uint32_t tint = 0;
    float speed = 0.0f;
    int spaceWidth = 0;
    bool operator==(const Style&) const = default;
  };
  void NewLine();
  // Whether a box `width` pixels wide, `gain` of them from rounding, fits
  // from pixel `at` to the flow's right edge, the line before it having
  // gained `lineGain` pixels.
  bool Fits(int at, float lineGain, int width, float gain) const;
  LayoutRect& ItemRect(const LineItem& item);
  void Record(StepKind kind);
  void RecordNumber(std::int64_t number);
  void RecordFloat(float number);
  // Numbers in the step stream are zigzag varints: small ones, of either
  // sign, take one byte.
  static constexpr std::size_t kMaxNumberBytes = 10;
  // Writes `number` at `out`; the bytes it took.
  static std::size_t EncodeNumber(std::int64_t number, std::uint8_t* out) {
    const auto bits = static_cast<std::uint64_t>(number);
    std::uint64_t z = (bits << 1) ^ (number < 0 ? ~std::uint64_t{0} : 0);
    std::size_t n = 0;
    while (z >= 0x80) {
      out[n++] = static_cast<std::uint8_t>(z | 0x80);
      z >>= 7;
    }
    out[n++] = static_cast<std::uint8_t>(z);
    return n;
  }
  void RecordStyle();
  // Most words join the piece being gathered, on the same line in the same
  // style: it is the last one in `chars_`, and its zero byte becomes the
  // blank before the new word. False, and nothing done, for the others.
  bool JoinPiece(std::string_view word, int width, const Style& style) {
    if (!runOpen_) {
      return false;
    }
    const TextPiece& piece = texts_.back();
    return piece.font == style.font && piece.tint == style.tint && piece.speed == style.speed &&
           JoinFits(word, width, style.spaceWidth);
  }
  // The same for a piece in the style of the word.
  bool JoinFits(std::string_view word, int width, int spaceWidth) {
    const int step = spaceWidth + width;
    if (step > FreeWidth()) {
      return false;
    }
    TextPiece& piece = texts_.back();
    chars_.back() = ' ';
    chars_.Append(word);
    piece.length += static_cast<std::uint32_t>(word.size() + 1);
    piece.rect.width += step;
    x_ += step;
    return true;
  }
  void PlaceWord(std::string_view word, int width, const Style& style);
  void Replay();
  void Compact();

  int width_ = 0;
  int height_ = 0;
  Insets inset_;
  int lineHeight_ = 16;
  int x_ = 0;
  int y_ = 0;
  int lineHeightUsed_ = 0;
  bool variableOnLine_ = false;
  bool runOpen_ = false;
  Align align_ = Align::kNormal;
  std::vector<int> tabs_;
  std::vector<LayoutRect> boxes_;
  std::vector<TextPiece> texts_;
  std::vector<LayoutRect> rules_;
  std::vector<LineItem> line_;
  int reservedRight_ = 0;
  int reservedBottom_ = 0;
  float roomGain_ = 0.0f;  // what the flow's width gained from rounding
  float lineGain_ = 0.0f;  // what the boxes on the line gained
  // Every piece's characters, each piece followed by a zero byte; the words
  // of a piece are separated by one blank.
  CharStore chars_;
  CharStore steps_;
  Style style_;  // the style of the next words
  // The steps are in `style_`; the last piece is in it.
  bool styleRecorded_ = false;
  bool pieceInStyle_ = false;
  bool replaying_ = false;
  mutable int contentRight_ = -1;  // -1: not measured since the last change
};

}  // namespace menus
