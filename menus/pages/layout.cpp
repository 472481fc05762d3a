#include "menus/pages/layout.h"

#include <algorithm>

#include "menus/core/script_reader.h"

namespace menus {

void Layout::Begin(int width, int height, int inset, int lineHeight) {
  *this = Layout{};
  width_ = width;
  height_ = height;
  inset_ = inset;
  lineHeight_ = std::max(1, lineHeight);
  x_ = inset_;
  y_ = inset_;
}

void Layout::Resize(int width, int height) {
  contentRight_ = -1;
  width_ = width;
  height_ = height;
}

LayoutRect& Layout::ItemRect(const LineItem& item) {
  return item.kind == LineItem::kBox ? boxes_[item.index] : texts_[item.index].rect;
}

void Layout::NewLine() {
  runOpen_ = false;
  if (!line_.empty() && (align_ == Align::kCenter || align_ == Align::kRight)) {
    const int used = x_ - inset_;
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
  x_ = inset_;
}

void Layout::Record(Step step) {
  contentRight_ = -1;
  if (!replaying_) {
    steps_.push_back(std::move(step));
  }
}

void Layout::SetAlign(Align align) {
  Record({Step::kAlign, {}, static_cast<int>(align)});
  align_ = align;
}

int Layout::PlaceBox(int width, int height, ScriptReader* reader) {
  Record({Step::kBox, {}, width, height});
  runOpen_ = false;
  if (variableOnLine_) {
    if (reader != nullptr) {
      reader->ReportError(false, "No rects allowed after a variable one");
    }
    NewLine();
  }
  if (width > TextWidth()) {
    if (reader != nullptr) {
      reader->ReportError(false, "Object too wide to place");
    }
    if (!line_.empty()) {
      NewLine();
    }
  } else if (width > FreeWidth()) {
    NewLine();
  }
  const bool variable = width == 0;
  const int placedWidth = variable ? FreeWidth() : width;
  boxes_.push_back({x_, y_, placedWidth, height});
  line_.push_back({LineItem::kBox, boxes_.size() - 1});
  x_ += placedWidth;
  lineHeightUsed_ = std::max(lineHeightUsed_, height);
  variableOnLine_ = variable;
  return static_cast<int>(boxes_.size() - 1);
}

void Layout::AddWord(const std::string& word, int width, int spaceWidth, std::uint32_t font,
                     std::uint32_t tint, float speed) {
  Record({Step::kWord, word, width, spaceWidth, font, tint, speed});
  if (variableOnLine_) {
    NewLine();
  }
  const bool joins = runOpen_ && !texts_.empty() && texts_.back().font == font &&
                     texts_.back().tint == tint && texts_.back().speed == speed;
  // Words of another run on the same line keep a space from the text before.
  const bool afterText = !line_.empty() && line_.back().kind == LineItem::kText;
  const int gap = joins || afterText ? spaceWidth : 0;
  const int needed = gap + width;
  if (needed > FreeWidth() && !line_.empty()) {
    NewLine();
  }
  if (runOpen_ && !line_.empty() && joins) {
    TextPiece& piece = texts_.back();
    piece.text += ' ';
    piece.text += word;
    piece.rect.width += spaceWidth + width;
    x_ += spaceWidth + width;
  } else {
    if (!line_.empty() && line_.back().kind == LineItem::kText) {
      x_ += spaceWidth;
    }
    texts_.push_back({{x_, y_, width, lineHeight_}, word, font, tint, speed});
    line_.push_back({LineItem::kText, texts_.size() - 1});
    x_ += width;
  }
  lineHeightUsed_ = std::max(lineHeightUsed_, lineHeight_);
  runOpen_ = true;
}

void Layout::EndRun() {
  Record({Step::kEndRun, {}});
  runOpen_ = false;
}

void Layout::Break(float fraction) {
  Record({Step::kBreak, {}, 0, 0, 0, 0, fraction});
  if (line_.empty()) {
    y_ += static_cast<int>(static_cast<float>(lineHeight_) * fraction);
  }
  NewLine();
}

void Layout::Tab() {
  Record({Step::kTab, {}});
  runOpen_ = false;
  for (const int stop : tabs_) {
    if (inset_ + stop > x_) {
      x_ = inset_ + stop;
      return;
    }
  }
}

LayoutRect Layout::Rule() {
  Record({Step::kRule, {}});
  if (!line_.empty()) {
    NewLine();
  }
  const LayoutRect rule{inset_, y_ + lineHeight_ / 2, TextWidth(), 1};
  rules_.push_back(rule);
  y_ += lineHeight_;
  return rule;
}

void Layout::Finish(ScriptReader* reader) {
  contentRight_ = -1;
  if (!line_.empty()) {
    NewLine();
  }
  // Content taller than the frame needs a scroll bar beside the text.
  if (y_ + inset_ > height_ && width_ < 2 * kVbarWidth && reader != nullptr) {
    reader->ReportError(false, "Cleanup : Page too small to place vbar");
  }
}

int Layout::ContentWidth() const {
  // Asked for every control drawn: measured once after the last change.
  if (contentRight_ >= 0) {
    return contentRight_ + inset_;
  }
  int right = 0;
  for (const LayoutRect& r : boxes_) {
    right = std::max(right, r.x + r.width);
  }
  for (const TextPiece& piece : texts_) {
    right = std::max(right, piece.rect.x + piece.rect.width);
  }
  contentRight_ = right;
  return right + inset_;
}

void Layout::ReserveBottom(int pixels) {
  reservedBottom_ = std::max(reservedBottom_, std::max(0, pixels));
}

void Layout::ReserveRight(int pixels) {
  if (pixels <= reservedRight_) {
    return;
  }
  reservedRight_ = pixels;
  Replay();
}

void Layout::Replay() {
  // The same steps in the new width: boxes keep their indexes, so controls
  // find their new places; messages were given the first time.
  std::vector<Step> steps = std::move(steps_);
  const Align align = align_;
  boxes_.clear();
  texts_.clear();
  rules_.clear();
  line_.clear();
  x_ = inset_;
  y_ = inset_;
  lineHeightUsed_ = 0;
  variableOnLine_ = false;
  runOpen_ = false;
  align_ = Align::kNormal;
  replaying_ = true;
  for (const Step& step : steps) {
    switch (step.kind) {
      case Step::kWord:
        AddWord(step.word, step.width, step.height, step.font, step.tint, step.number);
        break;
      case Step::kEndRun:
        EndRun();
        break;
      case Step::kBox:
        PlaceBox(step.width, step.height, nullptr);
        break;
      case Step::kBreak:
        Break(step.number);
        break;
      case Step::kTab:
        Tab();
        break;
      case Step::kRule:
        Rule();
        break;
      case Step::kAlign:
        align_ = static_cast<Align>(step.width);
        break;
    }
  }
  replaying_ = false;
  contentRight_ = -1;
  align_ = align;
  steps_ = std::move(steps);
}

}  // namespace menus
