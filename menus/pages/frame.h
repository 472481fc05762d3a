// A named rectangle of a page. It shows the top of its stack of blocks; a HUD
// frame can cross-fade from the old top to a new one.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "menus/core/engine_api.h"
#include "menus/pages/layout.h"

namespace menus {

class Page;
class Stm;

// A border box drawn over the frame's content.
struct FrameBorder {
  engine::Colour colour = 0xffffffffu;
};

// Set by a control that shows other content in a frame; a refresh of the
// frame sends the menu line that puts it back.
struct FrameLink {
  std::string target;
  bool pending = false;
};

struct Frame {
  Frame(Page& owner, std::string frameName);
  ~Frame();
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

  Stm* Top() const { return stack_.empty() ? nullptr : stack_.back().get(); }
  // Every block of the stack, bottom first.
  std::span<const std::unique_ptr<Stm>> Blocks() const { return stack_; }
  // The blocks drawn now, bottom first: the top and, under a translucent
  // top, the blocks it shows.
  std::span<const std::unique_ptr<Stm>> Drawn() const;
  Stm* Find(std::string_view blockName) const;
  // Shows `content` (empty: nothing, success). A block already in the stack
  // is popped back to.
  bool Load(const std::string& content, float fadeTime);
  // Builds the block of `contentName` on top (or cross-fades to it).
  bool Push(float fadeTime);
  void Refresh();
  // Before a draw: a block whose frame timeout ran out goes, and one whose
  // linked cvars changed is built again.
  void Settle();
  void Draw();
  // Drops the block of that name from the stack; true if it was there.
  bool Remove(std::string_view blockName);
  // The top block reads its script again, in its place.
  void RebuildTop();

  // Where the frame lies on the screen, the page's drag offset taken in.
  LayoutRect OnScreen() const;
  // What of it may show there: all of it, unless it is placed in another
  // frame; then only what lies inside that one and on the screen.
  LayoutRect Shown() const;
  // Whether part of it may not show, so that what it draws is clipped.
  bool Cut() const;

  Page* page;
  std::optional<FrameBorder> decoration;
  std::string name;
  std::string contentName;
  std::string referenceName;
  FrameLink* link = nullptr;
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::uint16_t width = 0;
  std::uint16_t height = 0;
  std::uint16_t baseWidth = 0;
  std::uint16_t baseHeight = 0;
  Insets inset;  // pixels kept free inside the edges
  // Placed in another frame: the part of the page it may show, in page
  // pixels, which is its own rectangle cut to what that frame may show.
  // Unset for a frame placed in "default": it shows all of itself.
  std::optional<LayoutRect> within;
  // What the width and the side inset gained when rounded to pixels.
  float widthGain = 0.0f;
  float insetGain = 0.0f;

 private:
  std::vector<std::unique_ptr<Stm>> stack_;  // back() is the top
  // The block a HUD frame cross-fades from, over `fadeTime_` seconds.
  std::unique_ptr<Stm> fading_;
  float fadeTime_ = 0.0f;
  float fadeAlpha_ = 1.0f;
};

}  // namespace menus
