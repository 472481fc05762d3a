// The HUD system: the stack of HUD pages shown over the game, their console
// commands and the cross-fades between HUD sets. One for the module's life.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "menus/pages/defines.h"

namespace menus {

class ControlHost;
class PageHost;
class HudPage;

class hud_system {
 public:
  using Stack = std::vector<std::unique_ptr<HudPage>>;  // back() is the top

  hud_system(ControlHost& controls, PageHost& pages);
  ~hud_system();
  hud_system(const hud_system&) = delete;
  hud_system& operator=(const hud_system&) = delete;

  // What the controls of its HUDs ask of the module.
  ControlHost& Controls() const { return *controls_; }
  PageHost& Host() const { return *host_; }
  void Create(std::string name, std::string frame, float fadeTime);
  // Whether something went.
  bool Remove(const std::string& name, const std::string& frame);
  void Pop(const std::string& name, const std::string& frame);
  void PopAll();
  bool RunCommands();
  void CrossFade(const std::string& name, float time, const std::string& frame);
  void Draw();
  float FadeAlphaForFrame(std::string_view frame) const;

  HudPage* Top() const { return top_.empty() ? nullptr : top_.back().get(); }
  const Stack& Pages() const { return top_; }
  const Stack& Fading() const { return fading_; }

  DefineTables tables;

 private:
  ControlHost* controls_;
  PageHost* host_;
  void Relink();
  void Reorder();

  Stack top_;
  Stack fading_;
  std::string fadeFrame_ = "default";
  float fadeStart_ = 0.0f;
  float fadeTime_ = 0.0f;
  float fadeAlpha_ = 1.0f;
};

}  // namespace menus
