/*
 * Holds the module's single state object, from which the engine wrappers here take their import
 * table and blank shader.
 */
#include "menus/core/module_state.h"

#include "menus/core/engine.h"

namespace menus {

ModuleState& Module() {
  static ModuleState state;
  return state;
}

void PlayFeedback(Sound sound, Effect effect) {
  const ModuleState& m = Module();
  engine::StartLocalSound(m.sounds[static_cast<int>(sound)]);
  engine::PlayForceEffect(m.effects[static_cast<int>(effect)]);
}

}  // namespace menus

namespace engine {

ImportTable& Imports() {
  return menus::Module().imports;
}

std::string CommandArg(int index) {
  char buffer[64] = {};
  CommandArgv(index, buffer, static_cast<int>(sizeof buffer));
  // Keeps the result to at most 63 characters, whatever CommandArgv left in the last byte.
  buffer[sizeof buffer - 1] = '\0';
  return buffer;
}

void DrawShaderRect(float x, float y, float w, float h, Colour colour, int shader) {
  // A zero top byte, as in 0x00ffffff, skips the draw.
  if ((colour >> 24) == 0 || shader == menus::Module().blankShader) {
    return;
  }
  detail::Call(kDrawShaderRect, x, y, w, h, colour, shader);
}

}  // namespace engine
