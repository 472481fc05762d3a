/*
 * Keeps the ordered list of controls that can take the keyboard focus, and an index into it. Each
 * question about the focus first calls Sync, which rebuilds the list when the page's content
 * version has changed or the list was dropped. When a block goes, the focus is carried over to the
 * next rebuild, either as the control itself or as its place in the block.
 */
#include "menus/pages/focus_ring.h"

#include <algorithm>

#include "menus/pages/control.h"
#include "menus/pages/frame.h"
#include "menus/pages/page.h"
#include "menus/pages/stm.h"

namespace menus {

void FocusRing::Sync(const Page& page) {
  if (built_ && version_ == page.ContentVersion()) {
    return;
  }
  // Must be read before the lists are cleared, as index_ refers to the old ones. After BlockGoing
  // the index is -1 and the focus is in kept_.
  Control* old = index_ >= 0 ? controls_[static_cast<std::size_t>(index_)] : kept_;
  kept_ = nullptr;
  controls_.clear();
  blocks_.clear();
  for (const auto& frame : page.Frames()) {
    for (const auto& block : frame->Drawn()) {
      for (const auto& control : block->Controls()) {
        if (control->flags.active && control->CanFocus()) {
          controls_.push_back(control.get());
          blocks_.push_back(block.get());
        }
      }
    }
  }
  // Nothing is focused until the player steps or points: the first Tab on
  // a new page must reach its first control.
  index_ = -1;
  if (const auto kept = std::find(controls_.begin(), controls_.end(), old);
      old != nullptr && kept != controls_.end()) {
    index_ = static_cast<int>(kept - controls_.begin());
  } else if (place_) {
    const int n = static_cast<int>(controls_.size());
    for (int at = 0; at < n; ++at) {
      const Stm& block = *blocks_[static_cast<std::size_t>(at)];
      if (&block.GetFrame() != place_->frame || block.Name() != place_->block) {
        continue;
      }
      // The block's controls stand together; past its last, the last.
      int last = at;
      while (last + 1 < n && blocks_[static_cast<std::size_t>(last + 1)] == &block) {
        ++last;
      }
      // With the block's controls at 3 to 5, a place of 1 gives 4, and a place of 4 is held at 5.
      index_ = std::min(at + place_->nth, last);
      break;
    }
  }
  place_.reset();
  built_ = true;
  version_ = page.ContentVersion();
}

void FocusRing::BlockGoing(const Stm& block) {
  // When a second block goes before the next Sync, index_ is already -1 and the control kept the
  // first time stays.
  if (index_ >= 0) {
    kept_ = controls_[static_cast<std::size_t>(index_)];
  }
  // Dropped whole: sifting the ring for each block that goes would cost its
  // size every time.
  controls_.clear();
  blocks_.clear();
  index_ = -1;
  built_ = false;
  if (kept_ == nullptr) {
    return;
  }
  int nth = 0;
  for (const auto& control : block.Controls()) {
    // Compared before counting, so nth is the number of focusable controls in front of it, 0 for
    // the first.
    if (control.get() == kept_) {
      place_ = Place{&block.GetFrame(), block.Name(), nth};
      kept_ = nullptr;
      return;
    }
    if (control->flags.active && control->CanFocus()) {
      ++nth;
    }
  }
}

Control* FocusRing::Focused(const Page& page) {
  Sync(page);
  return index_ >= 0 ? controls_[static_cast<std::size_t>(index_)] : nullptr;
}

Stm* FocusRing::FocusedBlock(const Page& page) {
  Sync(page);
  return index_ >= 0 ? blocks_[static_cast<std::size_t>(index_)] : nullptr;
}

int FocusRing::Index(const Page& page) {
  Sync(page);
  return index_;
}

// Greyed controls can be focused this way, since being in the ring is enough; only Step asks
// TakesFocus.
bool FocusRing::Focus(const Page& page, const Control* control) {
  Sync(page);
  const auto it = std::find(controls_.begin(), controls_.end(), control);
  if (control == nullptr || it == controls_.end()) {
    return false;
  }
  index_ = static_cast<int>(it - controls_.begin());
  return true;
}

Control* FocusRing::Step(const Page& page, bool back) {
  Sync(page);
  const int n = static_cast<int>(controls_.size());
  int at = index_;
  for (int tried = 0; tried < n; ++tried) {
    // With no focus the index is -1: forwards gives 0 and backwards n - 1.
    at = back ? (at <= 0 ? n - 1 : at - 1) : (at + 1) % n;
    // Greyed controls stay in the ring but are passed over.
    if (controls_[static_cast<std::size_t>(at)]->TakesFocus()) {
      index_ = at;
      return controls_[static_cast<std::size_t>(at)];
    }
  }
  // No control takes the focus now, so it stays where it was.
  return Focused(page);
}

}  // namespace menus
