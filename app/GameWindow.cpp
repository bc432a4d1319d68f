#include "app/GameWindow.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>

#include "engine/FrameRenderer.h"
#include "engine/KeyInput.h"
#include "engine/Picture.h"
#include "engine/Screen.h"
#include "engine/UIEventSystem.h"
#include "engine/World.h"

namespace game {

namespace {
constexpr const char* kTitle = "Chicken Defence";

// SDL is loaded when a window opens, not when the program starts: the terminal and script runs
// never map the window system's and sound system's libraries (about 40 of them, 4 MB).
#define GAME_SDL_FUNCTIONS(X)                                                                     \
  X(SDL_SetHint) X(SDL_InitSubSystem) X(SDL_GetError) X(SDL_Quit) X(SDL_GetDisplayUsableBounds)  \
  X(SDL_CreateWindow) X(SDL_DestroyWindow) X(SDL_GetWindowSize) X(SDL_GetWindowPosition)         \
  X(SDL_CreateRenderer) X(SDL_DestroyRenderer) X(SDL_GetRendererOutputSize) X(SDL_CreateTexture) \
  X(SDL_DestroyTexture) X(SDL_UpdateTexture) X(SDL_SetRenderDrawColor) X(SDL_RenderClear)        \
  X(SDL_RenderCopy) X(SDL_RenderPresent) X(SDL_PollEvent)

struct SdlLibrary {
#define GAME_SDL_POINTER(name) decltype(&::name) name = nullptr;
  GAME_SDL_FUNCTIONS(GAME_SDL_POINTER)
#undef GAME_SDL_POINTER
  std::string error;  // why it could not load ("" once loaded)
};

// The library, loaded on first use and kept for the program's life (SDL may leave threads and
// exit handlers behind, so it is never unloaded).
const SdlLibrary& Sdl() {
  static const SdlLibrary lib = [] {
    SdlLibrary l;
    void* handle = nullptr;
    for (const char* name : {"libSDL2-2.0.so.0", "libSDL2.so"})
      if ((handle = ::dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
    if (!handle) {
      const char* why = ::dlerror();
      l.error = std::string("can't load SDL2 (") + (why ? why : "not found") + ")";
      return l;
    }
#define GAME_SDL_LOAD(name)                                                   \
  l.name = reinterpret_cast<decltype(l.name)>(::dlsym(handle, #name));        \
  if (!l.name && l.error.empty()) l.error = "SDL2 has no " #name;
    GAME_SDL_FUNCTIONS(GAME_SDL_LOAD)
#undef GAME_SDL_LOAD
    return l;
  }();
  return lib;
}

bool Set(const char* name) {
  const char* v = std::getenv(name);
  return v && v[0] != '\0';
}
}  // namespace

bool GameWindow::DisplayNamed() { return Set("DISPLAY") || Set("WAYLAND_DISPLAY"); }

std::unique_ptr<GameWindow> GameWindow::Open(engine::World& world, std::string& error) {
  if (!DisplayNamed()) {
    error = "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
    return nullptr;
  }
  if (!Sdl().error.empty()) {
    error = Sdl().error;
    return nullptr;
  }
  // The first click on a window without the focus is a tap too, as on a phone.
  Sdl().SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  Sdl().SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The frame is drawn by the CPU at the size the window shows it, so showing it is a plain copy:
  // SDL's software renderer does that without starting a GPU driver (its threads and memory).
  // The SDL_RENDER_DRIVER environment variable still chooses another.
  Sdl().SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  Sdl().SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (Sdl().SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = Sdl().SDL_GetError();
    Sdl().SDL_Quit();
    return nullptr;
  }
  // The phone's portrait screen, smaller when the display has no room for it.
  const engine::Screen& screen = world.Get<engine::Screen>();
  int maxW = screen.width(), maxH = screen.height();
  SDL_Rect usable;
  if (Sdl().SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    maxW = usable.w;
    maxH = usable.h;
  }
  int w = 0, h = 0;
  engine::WindowViewport::FitSize(screen.width(), screen.height(), maxW, maxH, w, h);
  SDL_Window* window = Sdl().SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    error = Sdl().SDL_GetError();
    Sdl().SDL_Quit();
    return nullptr;
  }
  // No vsync: the game paces its own frames at its frame rate.
  SDL_Renderer* renderer = Sdl().SDL_CreateRenderer(window, -1, 0);
  if (!renderer) renderer = Sdl().SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    error = Sdl().SDL_GetError();
    Sdl().SDL_DestroyWindow(window);
    Sdl().SDL_Quit();
    return nullptr;
  }
  return std::unique_ptr<GameWindow>(new GameWindow(world, window, renderer));
}

GameWindow::GameWindow(engine::World& world, SDL_Window* window, SDL_Renderer* renderer)
    : world_(world), window_(window), renderer_(renderer) {}

GameWindow::~GameWindow() {
  if (texture_) Sdl().SDL_DestroyTexture(texture_);
  Sdl().SDL_DestroyRenderer(renderer_);
  Sdl().SDL_DestroyWindow(window_);
  Sdl().SDL_Quit();
}

engine::WindowViewport GameWindow::MouseViewport() const {
  int w = 1, h = 1;
  Sdl().SDL_GetWindowSize(window_, &w, &h);
  const engine::Screen& s = world_.Get<engine::Screen>();
  return engine::WindowViewport(w, h, s.width(), s.height());
}

engine::Vector2 GameWindow::ToScreen(int wx, int wy) const {
  // A finger cannot leave the phone: a press that slides onto the bars stays at the edge.
  const engine::Screen& s = world_.Get<engine::Screen>();
  engine::Vector2 p = MouseViewport().ToScreen(wx + 0.5, wy + 0.5);
  p.x = std::clamp(p.x, 0.0f, static_cast<float>(s.width()) - 0.5f);
  p.y = std::clamp(p.y, 0.0f, static_cast<float>(s.height()) - 0.5f);
  return p;
}

engine::Vector2 GameWindow::ToWindow(engine::Vector2 screen) const { return MouseViewport().ToWindow(screen); }

void GameWindow::Geometry(int& x, int& y, int& w, int& h) const {
  Sdl().SDL_GetWindowPosition(window_, &x, &y);
  Sdl().SDL_GetWindowSize(window_, &w, &h);
}

void GameWindow::LiftFinger() {
  if (!fingerDown_) return;
  fingerDown_ = false;
  world_.Get<engine::UIEventSystem>().PointerUp(fingerAt_);
}

void GameWindow::Poll() {
  auto& ui = world_.Get<engine::UIEventSystem>();
  SDL_Event e;
  while (Sdl().SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        closeRequested_ = true;
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            closeRequested_ = true;
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (hasFocus_) break;
            hasFocus_ = true;
            if (focusSeen_ && onFocus) onFocus(true);
            focusSeen_ = true;
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            // A finger still down when the window goes away would stay down for good.
            LiftFinger();
            if (!hasFocus_) break;
            hasFocus_ = false;
            if (onFocus) onFocus(false);
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            LiftFinger();
            if (!minimised_ && onPause) onPause(true);
            minimised_ = true;
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_EXPOSED:
            if (minimised_ && onPause) onPause(false);
            minimised_ = false;
            break;
          default:
            break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT) break;
        ++presses_;
        if (fingerDown_ || !MouseViewport().Contains(e.button.x + 0.5, e.button.y + 0.5)) break;
        fingerDown_ = true;
        fingerAt_ = ToScreen(e.button.x, e.button.y);
        ui.PointerDown(fingerAt_);
        break;
      case SDL_MOUSEMOTION:
        ++moves_;
        // A pointer is a finger: it touches the screen only while the button is down.
        if (!fingerDown_) break;
        fingerAt_ = ToScreen(e.motion.x, e.motion.y);
        ui.PointerMove(fingerAt_);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT) break;
        ++releases_;
        if (!fingerDown_) break;
        fingerAt_ = ToScreen(e.button.x, e.button.y);
        fingerDown_ = false;
        ui.PointerUp(fingerAt_);
        break;
      case SDL_KEYDOWN:
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
          world_.Get<engine::KeyInput>().Press(engine::KeyInput::kBack);
        else if (e.key.keysym.sym == SDLK_c)
          world_.Get<engine::KeyInput>().Press("C");
        break;
      default:
        break;
    }
  }
  ui.EndInputFrame();
}

engine::Picture& GameWindow::RenderFrame() {
  int ow = 1, oh = 1;
  if (Sdl().SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0) Sdl().SDL_GetWindowSize(window_, &ow, &oh);
  const engine::Screen& s = world_.Get<engine::Screen>();
  const engine::WindowViewport vp(ow, oh, s.width(), s.height());
  // A picture has a largest size; a window beyond it shows the largest picture scaled up.
  const int w = std::min(vp.width(), engine::Picture::kMaxSide);
  const int h = std::min(vp.height(), engine::Picture::kMaxSide);
  if (!picture_ || picture_->width() != w || picture_->height() != h)
    picture_ = std::make_unique<engine::Picture>(w, h);
  world_.Get<engine::FrameRenderer>().Render(*picture_);
  return *picture_;
}

void GameWindow::Present() {
  if (minimised_) return;
  engine::Picture& p = RenderFrame();
  if (!texture_ || textureW_ != p.width() || textureH_ != p.height()) {
    if (texture_) Sdl().SDL_DestroyTexture(texture_);
    // Cairo's ARGB32 is SDL's ARGB8888: one native-endian 32-bit word a pixel.
    texture_ = Sdl().SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 p.width(), p.height());
    textureW_ = texture_ ? p.width() : 0;
    textureH_ = texture_ ? p.height() : 0;
    if (!texture_) return;
  }
  // Without the drawing library the picture has no pixels (logged once): the window stays black.
  if (p.data()) Sdl().SDL_UpdateTexture(texture_, nullptr, p.data(), p.stride());
  int ow = 1, oh = 1;
  if (Sdl().SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0) Sdl().SDL_GetWindowSize(window_, &ow, &oh);
  const engine::Screen& s = world_.Get<engine::Screen>();
  const engine::WindowViewport vp(ow, oh, s.width(), s.height());
  Sdl().SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  Sdl().SDL_RenderClear(renderer_);
  const SDL_Rect dst{vp.left(), vp.top(), vp.width(), vp.height()};
  Sdl().SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
  Sdl().SDL_RenderPresent(renderer_);
}

}  // namespace game
