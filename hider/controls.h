// Control models of the forms. Setting a value by program runs the change
// handler exactly when the value changes, as a click would.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string_view>

namespace hider {

class CheckBox {
 public:
  int value() const { return value_; }
  bool enabled() const { return enabled_; }
  void SetValue(int value) {
    if (value == value_) return;
    value_ = value;
    if (on_click) on_click();
  }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  std::function<void()> on_click;

 private:
  int value_ = 0;
  bool enabled_ = true;
};

// A drop-down list without free text.
class ListBox {
 public:
  static constexpr int kNone = -1;

  explicit ListBox(std::span<const std::string_view> entries) : entries_(entries) {}

  std::span<const std::string_view> entries() const { return entries_; }
  int list_index() const { return index_; }
  // The selected entry; "" while nothing is selected.
  std::string_view text() const {
    return index_ == kNone ? std::string_view() : entries_[static_cast<std::size_t>(index_)];
  }
  void SetListIndex(int index) {
    if (index < kNone || index >= static_cast<int>(entries_.size()) || index == index_) return;
    index_ = index;
    if (on_click) on_click();
  }
  // Selects the entry with this text; false (selection unchanged) when there
  // is none.
  bool SelectText(std::string_view text) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i] == text) {
        SetListIndex(static_cast<int>(i));
        return true;
      }
    }
    return false;
  }

  std::function<void()> on_click;

 private:
  std::span<const std::string_view> entries_;
  int index_ = kNone;
};

}  // namespace hider
