// The preview window on Linux: SDL2. Keys become the engine's numbers here.
#include <SDL.h>

#include "host/preview/preview.h"

namespace host {

namespace {

// Gives 0 for a key without an engine number, which Poll then drops. Left and right modifiers
// share one number, but keypad Enter (10) stays apart from Return (13).
int EngineKey(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return 1;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return 2;
    case SDLK_LALT:
    case SDLK_RALT:
      return 3;
    case SDLK_TAB:
      return 9;
    case SDLK_KP_ENTER:
      return 10;
    case SDLK_RETURN:
      return 13;
    case SDLK_ESCAPE:
      return 27;
    case SDLK_BACKSPACE:
      return 127;
    case SDLK_INSERT:
      return 161;
    case SDLK_DELETE:
      return 162;
    case SDLK_PAGEDOWN:
      return 163;
    case SDLK_PAGEUP:
      return 164;
    case SDLK_HOME:
      return 165;
    case SDLK_END:
      return 166;
    case SDLK_UP:
      return 170;
    case SDLK_DOWN:
      return 171;
    case SDLK_LEFT:
      return 172;
    case SDLK_RIGHT:
      return 173;
    case SDLK_CAPSLOCK:
      return 174;
    default:
      break;
  }
  // SDL numbers F1 to F12 in a row, so the offset carries over: F11 is 10 past F1 and gives 155,
  // which is kLintKey.
  if (sym >= SDLK_F1 && sym <= SDLK_F12) {
    return kFunctionKey1 + static_cast<int>(sym - SDLK_F1);
  }
  // Printable keys are their unshifted character, as the engine numbers them.
  if (sym >= 32 && sym < 127) {
    // An SDL keycode in this range is the character itself, so the A key gives 97 ('a') with or
    // without shift. Delete, which SDL numbers 127, was already turned into 162 above.
    return static_cast<int>(sym);
  }
  return 0;
}

// Other buttons, such as the side ones, give 0: Poll then reports the mouse position but no key.
int MouseButtonKey(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 141;
    case SDL_BUTTON_RIGHT:
      return 142;
    case SDL_BUTTON_MIDDLE:
      return 143;
    default:
      return 0;
  }
}

// Owns the window, renderer and texture, and the SDL library's running state with them: destroying
// one object shuts SDL down, so only one may live at a time.
class SdlWindow : public PreviewWindow {
 public:
  SdlWindow(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture)
      : window_(window), renderer_(renderer), texture_(texture) {}
  ~SdlWindow() override {
    // The reverse of the order of creation: the texture belongs to the renderer and the renderer
    // draws to the window. SDL_Quit has to come last.
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
  }
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  bool Poll(std::vector<PreviewEvent>& events) override {
    // RunPreview passes the same vector on each turn; without this, Preview::Frame would queue the
    // old events again.
    events.clear();
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
      PreviewEvent event;
      switch (e.type) {
        case SDL_QUIT:
          // Events gathered before the quit stay in the vector, but RunPreview leaves its loop
          // without handling them.
          return false;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
          // A held key repeats its presses, as the engine sends them.
          event.kind = PreviewEvent::Kind::kKey;
          event.key = EngineKey(e.key.keysym.sym);
          event.down = e.type == SDL_KEYDOWN;
          if (event.key != 0) {
            events.push_back(event);
          }
          break;
        case SDL_MOUSEMOTION:
          event.kind = PreviewEvent::Kind::kMouse;
          event.x = e.motion.x;
          event.y = e.motion.y;
          events.push_back(event);
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          // The position goes first, because Preview::Frame handles events in order and the press
          // must land where the click was.
          event.kind = PreviewEvent::Kind::kMouse;
          event.x = e.button.x;
          event.y = e.button.y;
          events.push_back(event);
          event.kind = PreviewEvent::Kind::kKey;
          event.key = MouseButtonKey(e.button.button);
          event.down = e.type == SDL_MOUSEBUTTONDOWN;
          if (event.key != 0) {
            events.push_back(event);
          }
          break;
        case SDL_MOUSEWHEEL:
          // A wheel step is a press and a release of its key.
          if (e.wheel.y != 0) {
            event.kind = PreviewEvent::Kind::kKey;
            // Up is 137 and down is 139. Sideways scrolling has y == 0 and sends nothing.
            event.key = e.wheel.y > 0 ? 137 : 139;
            event.down = true;
            events.push_back(event);
            event.down = false;
            events.push_back(event);
          }
          break;
        default:
          break;
      }
    }
    return true;
  }

  void Show(const Image& frame) override {
    // Rows are packed at four bytes a pixel, so a frame 640 wide has a pitch of 2560. The null
    // rectangle updates the whole texture, so the frame must have the size the window was opened
    // with.
    SDL_UpdateTexture(texture_, nullptr, frame.rgba.data(), frame.width * 4);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

 private:
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Texture* texture_;
};

}  // namespace

// Each step runs only when the one before it succeeded, so a null texture stands for a failure of
// any of the three, and the cleanup frees just what was made.
std::unique_ptr<PreviewWindow> OpenPreviewWindow(int width, int height, const std::string& title,
                                                 std::string& error) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, width, height, 0);
  SDL_Renderer* renderer =
      window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  // The frame's bytes are red, green, blue, alpha in memory.
  SDL_Texture* texture = renderer != nullptr
                             ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888,
                                                 SDL_TEXTUREACCESS_STREAMING, width, height)
                             : nullptr;
  if (texture == nullptr) {
    // Copied before the cleanup, whose own SDL calls could replace the message.
    error = SDL_GetError();
    if (renderer != nullptr) {
      SDL_DestroyRenderer(renderer);
    }
    if (window != nullptr) {
      SDL_DestroyWindow(window);
    }
    SDL_Quit();
    return nullptr;
  }
  // From here the SdlWindow frees all three and calls SDL_Quit.
  return std::make_unique<SdlWindow>(window, renderer, texture);
}

}  // namespace host
