#pragma once
// The game in a desktop window (SDL2): each frame is drawn into a picture at the window's size
// and shown letter-boxed, and the window's input is played as a phone's: the left mouse button
// is the finger (a click taps, a press held holds, a press moved drags, through the same UI event
// system as the text front end), Escape is the back key and C the screenshot key. Focus changes,
// minimising and closing are reported to the owner, which passes them to the game.
#include <functional>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/WindowViewport.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {
class Picture;
class World;
}  // namespace engine

namespace game {

class GameWindow {
 public:
  /// True when the environment names a display (X11 or Wayland) a window could open on.
  static bool DisplayNamed();
  /// Open the window for world's screen, sized to fit the display; nullptr (with the reason in
  /// error) when there is no display or the window system refuses.
  static std::unique_ptr<GameWindow> Open(engine::World& world, std::string& error);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  /// Called with false when the window loses the input focus and true when it regains it (the
  /// focus the window gets when it first opens is the start, not a return).
  std::function<void(bool)> onFocus;
  /// Called with true when the window is minimised and false when it is shown again.
  std::function<void(bool)> onPause;

  /// Play the window's waiting events into the world's input; the pointer input of one call is
  /// one input frame.
  void Poll();
  /// True once the window was closed (or the program asked to stop, e.g. Ctrl+C).
  bool closeRequested() const { return closeRequested_; }
  /// Draw the world's frame and show it (nothing while the window is minimised).
  void Present();
  /// Draw the world's frame at the size the window shows it and return the picture.
  engine::Picture& RenderFrame();

  /// Return the window point (window pixels, origin upper-left) of a screen point.
  engine::Vector2 ToWindow(engine::Vector2 screen) const;
  /// Return the window's position on the display and its size, in window pixels.
  void Geometry(int& x, int& y, int& w, int& h) const;
  /// True while the window has the input focus.
  bool hasFocus() const { return hasFocus_; }
  /// Mouse events the window has received: presses, moves, releases (for a driving test).
  long presses() const { return presses_; }
  long moves() const { return moves_; }
  long releases() const { return releases_; }

 private:
  GameWindow(engine::World& world, SDL_Window* window, SDL_Renderer* renderer);
  engine::WindowViewport MouseViewport() const;
  engine::Vector2 ToScreen(int wx, int wy) const;
  void LiftFinger();

  engine::World& world_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureW_ = 0, textureH_ = 0;
  std::unique_ptr<engine::Picture> picture_;
  bool closeRequested_ = false;
  bool fingerDown_ = false;
  engine::Vector2 fingerAt_{};
  bool focusSeen_ = false;  // the first focus gain is the start
  bool hasFocus_ = false;
  bool minimised_ = false;
  long presses_ = 0, moves_ = 0, releases_ = 0;
};

}  // namespace game
