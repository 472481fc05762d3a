// What the build of one page has done so far. A block shown in a frame is
// built inside the block that shows it, so builds nest: the blocks being read
// now are kept, outermost first, and what they read is counted against one
// budget that starts with the outermost block.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace menus {

class PageBuildState {
 public:
  // Starts reading the block `name`; false when it is being read already (a
  // block that shows itself, directly or round a circle, is refused).
  bool Enter(const std::string& name) {
    if (std::find(blocks_.begin(), blocks_.end(), name) != blocks_.end()) {
      return false;
    }
    if (blocks_.empty()) {
      bytes_ = 0;
      cut_ = false;
    }
    blocks_.push_back(name);
    return true;
  }
  void Leave() { blocks_.pop_back(); }
  // Blocks being read now, the outermost counted.
  std::size_t Depth() const { return blocks_.size(); }
  // Counts script bytes read, each re-read again; true once, when they take
  // the build past `limit`: the rest of the build is then left out.
  bool Charge(std::size_t bytes, std::size_t limit) {
    bytes_ += bytes;
    if (bytes_ > limit && !cut_) {
      cut_ = true;
      return true;
    }
    return false;
  }
  bool Cut() const { return cut_; }

 private:
  std::vector<std::string> blocks_;
  std::size_t bytes_ = 0;
  bool cut_ = false;
};

}  // namespace menus
