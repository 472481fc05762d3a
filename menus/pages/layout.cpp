/*
 * Places boxes, words and rules along a cursor, line by line, and can place them again when the
 * flow gets narrower. The placing calls append themselves to the byte stream `steps_`, then move
 * the cursor and fill `boxes_`, `texts_` or `rules_`; `line_` refers to the items of the open
 * line, which NewLine aligns as it closes it. ReserveRight runs Replay, which decodes the stream
 * with StepStream and goes through the same placement code. Begin comes first, since it wipes the
 * state, and Finish follows the last item, to close the open line and trim the memory.
 */
#include "menus/pages/layout.h"

#include <algorithm>
#include <bit>
#include <span>

#include "menus/core/script_reader.h"

namespace menus {

void Layout::Begin(int width, int height, Insets inset, int lineHeight) {
  *this = Layout{};
  // The reset above also drops tab stops, alignment, reserves and rounding, so those are set after
  // Begin.
  width_ = width;
  height_ = height;
  inset_ = inset;
  lineHeight_ = std::max(1, lineHeight);
  x_ = inset_.x;
  y_ = inset_.y;
}

void Layout::Resize(int width, int height) {
  contentRight_ = -1;
  width_ = width;
  height_ = height;
}

void Layout::SetRounding(float widthGain, float insetGain) {
  // The inset counts twice, once per side: gains of 0 and 0.5 give -1, a flow one pixel narrower
  // than its virtual size.
  roomGain_ = widthGain - 2.0f * insetGain;
}

// Lines keep indexes, not pointers, because the vectors may reallocate as items are added.
LayoutRect& Layout::ItemRect(const LineItem& item) {
  return item.kind == LineItem::kBox ? boxes_[item.index] : texts_[item.index].rect;
}

void Layout::NewLine() {
  runOpen_ = false;
  if (!line_.empty() && (align_ == Align::kCenter || align_ == Align::kRight)) {
    const int used = x_ - inset_.x;
    // An overfull line has no spare room and stays at the left. With 100 pixels and 16 used,
    // centring shifts by 42.
    const int spare = std::max(0, TextWidth() - used);
    const int shift = align_ == Align::kCenter ? spare / 2 : spare;
    for (const LineItem& item : line_) {
      ItemRect(item).x += shift;
    }
  }
  y_ += line_.empty() ? 0 : std::max(lineHeight_, lineHeightUsed_);
  line_.clear();
  lineHeightUsed_ = 0;
  variableOnLine_ = false;
  lineGain_ = 0.0f;
  x_ = inset_.x;
}

bool Layout::Fits(int at, float lineGain, int width, float gain) const {
  const int free = FlowRight() - at;
  if (width <= free) {
    return true;
  }
  // Judged before rounding, with a little room for the float products; the
  // pixels past the flow may only take the frame's own right margin.
  constexpr float kSlack = 0.01f;
  // Example: 30 pixels free, `roomGain_` -1 and no line gain make 31 exact pixels, so a box of 31
  // fits if the right inset can take the extra one.
  const float exactFree = static_cast<float>(free) - roomGain_ + lineGain;
  const int margin = reservedRight_ > 0 ? 0 : inset_.x;
  return width > 0 && static_cast<float>(width) - gain <= exactFree + kSlack &&
         width - free <= margin;
}

void Layout::Record(StepKind kind) {
  contentRight_ = -1;
  // A replay runs the same placing calls, which must not append to the stream a second time.
  if (!replaying_) {
    steps_.PushBack(static_cast<char>(kind));
  }
}

void Layout::RecordNumber(std::int64_t number) {
  if (replaying_) {
    return;
  }
  steps_.Commit(
      EncodeNumber(number, reinterpret_cast<std::uint8_t*>(steps_.Room(kMaxNumberBytes))));
}

void Layout::RecordFloat(float number) {
  // The bit pattern is stored, so a replay gets exactly the same float and makes the same fit
  // decisions.
  RecordNumber(std::bit_cast<std::uint32_t>(number));
}

namespace {

// Reads back what Record and RecordNumber wrote.
class StepStream {
 public:
  explicit StepStream(const CharStore& steps)
      : steps_(reinterpret_cast<const std::uint8_t*>(steps.data()), steps.size()) {}
  bool More() const { return at_ < steps_.size(); }
  std::uint8_t Kind() { return steps_[at_++]; }
  std::int64_t Number() {
    std::uint64_t z = 0;
    for (int shift = 0; at_ < steps_.size() && shift < 64; shift += 7) {
      const std::uint8_t b = steps_[at_++];
      z |= static_cast<std::uint64_t>(b & 0x7f) << shift;
      if ((b & 0x80) == 0) {
        break;
      }
    }
    // Undoes the zigzag: the lowest bit holds the sign. -5 is stored as 9; 9 >> 1 is 4, and
    // flipping all bits gives -5.
    return static_cast<std::int64_t>((z >> 1) ^ (~(z & 1) + 1));
  }
  int Int() { return static_cast<int>(Number()); }
  std::uint32_t Unsigned() { return static_cast<std::uint32_t>(Number()); }
  float Float() { return std::bit_cast<float>(Unsigned()); }

 private:
  std::span<const std::uint8_t> steps_;
  std::size_t at_ = 0;
};

}  // namespace

void Layout::SetAlign(Align align) {
  Record(kAlign);
  RecordNumber(static_cast<int>(align));
  align_ = align;
}

int Layout::PlaceBox(int width, int height, ScriptReader* reader, float gain) {
  Record(kBox);
  // The width is recorded as asked for, so a variable box (0) takes its width anew from the
  // narrower line in a replay.
  RecordNumber(width);
  RecordNumber(height);
  RecordFloat(gain);
  runOpen_ = false;
  if (variableOnLine_) {
    if (reader != nullptr) {
      reader->ReportError(false, "No rects allowed after a variable one");
    }
    NewLine();
  }
  const bool variable = width == 0;
  // Tested against a whole empty line first: a box that fails here would not fit on a new line
  // either.
  if (!Fits(inset_.x, 0.0f, width, gain)) {
    if (reader != nullptr) {
      reader->ReportError(false, "Object too wide to place");
    }
    if (!line_.empty()) {
      NewLine();
    }
  } else if (!Fits(x_, lineGain_, width, gain)) {
    NewLine();
  }
  // Measured only now, because the line breaks above may have moved the cursor.
  const int placedWidth = variable ? FreeWidth() : width;
  boxes_.push_back({x_, y_, placedWidth, height});
  line_.push_back({LineItem::kBox, boxes_.size() - 1});
  x_ += placedWidth;
  if (!variable) {
    lineGain_ += gain;
  }
  lineHeightUsed_ = std::max(lineHeightUsed_, height);
  variableOnLine_ = variable;
  return static_cast<int>(boxes_.size() - 1);
}

void Layout::SetTextStyle(std::uint32_t font, std::uint32_t tint, float speed, int spaceWidth) {
  // The style goes into the stream only when a word uses it. Clearing `pieceInStyle_` sends the
  // next word through JoinPiece, which compares styles and may still join.
  if (const Style style{font, tint, speed, spaceWidth}; !(style == style_)) {
    style_ = style;
    styleRecorded_ = false;
    pieceInStyle_ = false;
  }
}

void Layout::RecordStyle() {
  Record(kStyle);
  RecordNumber(style_.font);
  RecordNumber(style_.tint);
  RecordFloat(style_.speed);
  RecordNumber(style_.spaceWidth);
  styleRecorded_ = true;
}

// The style is a parameter because Replay passes the one it decoded, leaving `style_` for words
// still to come.
void Layout::PlaceWord(std::string_view word, int width, const Style& style) {
  if (JoinPiece(word, width, style)) {
    return;
  }
  // A word of the run that does not fit goes to the next line below.
  if (variableOnLine_) {
    NewLine();
  }
  // Words of another run on the same line keep a space from the text before.
  const bool afterText = !line_.empty() && line_.back().kind == LineItem::kText;
  const int gap = afterText ? style.spaceWidth : 0;
  if (gap + width > FreeWidth() && !line_.empty()) {
    NewLine();
  }
  // Checked again, since NewLine may have emptied the line: a word that starts a line gets no
  // blank before it.
  if (!line_.empty() && line_.back().kind == LineItem::kText) {
    x_ += style.spaceWidth;
  }
  texts_.push_back({{x_, y_, width, lineHeight_},
                    static_cast<std::uint32_t>(chars_.size()),
                    static_cast<std::uint32_t>(word.size()),
                    style.font,
                    style.tint,
                    style.speed});
  chars_.Append(word);
  line_.push_back({LineItem::kText, texts_.size() - 1});
  x_ += width;
  lineHeightUsed_ = std::max(lineHeightUsed_, lineHeight_);
  // JoinPiece and JoinFits use `texts_.back()`, which is valid only while this is set.
  runOpen_ = true;
}

void Layout::EndRun() {
  Record(kEndRun);
  runOpen_ = false;
}

void Layout::Break(float fraction) {
  Record(kBreak);
  RecordFloat(fraction);
  // An empty line adds no height in NewLine, so the space is added here: 0.5 of a 16 pixel line
  // moves down 8.
  if (line_.empty()) {
    y_ += static_cast<int>(static_cast<float>(lineHeight_) * fraction);
  }
  NewLine();
}

void Layout::Tab() {
  Record(kTab);
  runOpen_ = false;
  // The first stop past the cursor wins, so the stops must be in ascending order for it to be the
  // nearest.
  for (const int stop : tabs_) {
    if (inset_.x + stop > x_) {
      // A stop is where it is: what came before it no longer counts.
      x_ = inset_.x + stop;
      lineGain_ = 0.0f;
      return;
    }
  }
}

LayoutRect Layout::Rule() {
  Record(kRule);
  if (!line_.empty()) {
    // NewLine rather than Break, which would record a second step for the same call.
    NewLine();
  }
  const LayoutRect rule{inset_.x, y_ + lineHeight_ / 2, TextWidth(), 1};
  rules_.push_back(rule);
  y_ += lineHeight_;
  return rule;
}

void Layout::Finish(ScriptReader* reader) {
  contentRight_ = -1;
  if (!line_.empty()) {
    NewLine();
  }
  Compact();
  // Content taller than the frame needs a scroll bar beside the text.
  if (y_ + inset_.y > height_ && width_ < 2 * kVbarWidth && reader != nullptr) {
    reader->ReportError(false, "Cleanup : Page too small to place vbar");
  }
}

int Layout::FreeRightOf(std::size_t index) const {
  const LayoutRect& mine = boxes_[index];
  int right = FlowRight();
  for (const LayoutRect& r : boxes_) {
    // Items of one line share their `y`, and a line with items moves the next one down by at least
    // `lineHeight_`, so equal `y` means the same line.
    if (r.y == mine.y && r.x > mine.x) {
      right = std::min(right, r.x);
    }
  }
  for (const TextPiece& piece : texts_) {
    if (piece.rect.y == mine.y && piece.rect.x > mine.x) {
      right = std::min(right, piece.rect.x);
    }
  }
  return right;
}

int Layout::ContentWidth() const {
  // Asked for every control drawn: measured once after the last change.
  if (contentRight_ >= 0) {
    return contentRight_ + inset_.x;
  }
  int right = 0;
  for (const LayoutRect& r : boxes_) {
    right = std::max(right, r.x + r.width);
  }
  for (const TextPiece& piece : texts_) {
    right = std::max(right, piece.rect.x + piece.rect.width);
  }
  // Code that places or moves items must set this back to -1, or the old width is returned.
  contentRight_ = right;
  return right + inset_.x;
}

void Layout::ReserveBottom(int pixels) {
  // No replay is needed: the reserve only adds to ContentHeight and moves no item.
  reservedBottom_ = std::max(reservedBottom_, std::max(0, pixels));
}

void Layout::ReserveRight(int pixels) {
  // The reserve only grows; an equal or smaller one skips the replay.
  if (pixels <= reservedRight_) {
    return;
  }
  reservedRight_ = pixels;
  Replay();
}

void Layout::Replay() {
  // The same steps in the new width: boxes keep their indexes, so controls
  // find their new places; messages were given the first time.
  CharStore steps = std::move(steps_);
  // Moved out because `chars_` is rebuilt while the old words are still being read.
  const CharStore words = std::move(chars_);
  const Align align = align_;
  boxes_.clear();
  texts_.clear();
  rules_.clear();
  line_.clear();
  chars_.clear();
  chars_.reserve(words.size());
  x_ = inset_.x;
  y_ = inset_.y;
  lineHeightUsed_ = 0;
  lineGain_ = 0.0f;
  variableOnLine_ = false;
  runOpen_ = false;
  align_ = Align::kNormal;
  replaying_ = true;
  Style style;
  std::size_t next = 0;  // where the next word's characters are in `words`
  StepStream in(steps);
  while (in.More()) {
    switch (in.Kind()) {
      case kWord: {
        const int width = in.Int();
        const auto length = static_cast<std::size_t>(in.Number());
        PlaceWord(std::string_view(words.data(), words.size())
                      .substr(std::min(next, words.size()), length),
                  width, style);
        // One byte follows each word, a blank or the piece's final zero: in "aaaa bbbb" the words
        // start at 0 and 5.
        next += length + 1;
        break;
      }
      case kStyle:
        style.font = in.Unsigned();
        style.tint = in.Unsigned();
        style.speed = in.Float();
        style.spaceWidth = in.Int();
        break;
      case kEndRun:
        EndRun();
        break;
      case kBox: {
        const int width = in.Int();
        const int height = in.Int();
        const float gain = in.Float();
        PlaceBox(width, height, nullptr, gain);
        break;
      }
      case kBreak:
        Break(in.Float());
        break;
      case kTab:
        Tab();
        break;
      case kRule:
        Rule();
        break;
      case kAlign:
        align_ = static_cast<Align>(in.Int());
        break;
      default:
        break;
    }
  }
  replaying_ = false;
  contentRight_ = -1;
  align_ = align;
  // The stream goes back unchanged, so later calls append to it and `styleRecorded_` still holds.
  steps_ = std::move(steps);
}

namespace {

// shrink_to_fit does nothing without exceptions; a copy is made to measure.
template <class Container>
void Fit(Container& c) {
  if (c.capacity() > c.size()) {
    Container(c.begin(), c.end()).swap(c);
  }
}

}  // namespace

// Trimming can move the elements to new buffers, so references into Boxes(), Texts() or Rules()
// must not be kept across Finish.
void Layout::Compact() {
  // A page keeps its layout as long as it is open: no room to grow into.
  chars_.ShrinkToFit();
  steps_.ShrinkToFit();
  Fit(texts_);
  Fit(boxes_);
  Fit(rules_);
  Fit(line_);
}

}  // namespace menus
