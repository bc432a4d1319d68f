#pragma once
// The main window (window Main): the screen outside battle. So far it shows the game's title; its
// pages, bottom bar and buttons come with the meta-game screens.
#include "core/ui/NewUIWindow.h"

namespace engine {
class World;
}

namespace game {

class MainWindow : public engine::Behaviour<MainWindow, NewUIWindow> {
 public:
  /// The title the window shows.
  static constexpr const char* kTitle = "Chicken Defence";

  /// Return the main window of the current world, or nullptr when none was created.
  static MainWindow* Instance();
  /// Return the main window of world, or nullptr.
  static MainWindow* Instance(engine::World& world);

  /// Lay out the window's root (title label "Title").
  static void Layout(engine::GameObject& root, MainWindow& window);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
