#include "menus/core/engine.h"

namespace engine {

namespace {

// The module's copy of the engine's table and the shader of rects that draw
// nothing: kept here, below every layer that calls the engine.
ImportTable imports;
int blankShader = 0;

}  // namespace

ImportTable& Imports() {
  return imports;
}

int& BlankShader() {
  return blankShader;
}

std::string CommandArg(int index) {
  char buffer[64] = {};
  CommandArgv(index, buffer, static_cast<int>(sizeof buffer));
  buffer[sizeof buffer - 1] = '\0';
  return buffer;
}

void DrawShaderRect(float x, float y, float w, float h, Colour colour, int shader) {
  if ((colour >> 24) == 0 || shader == blankShader) {
    return;
  }
  detail::Call(kDrawShaderRect, x, y, w, h, colour, shader);
}

}  // namespace engine
