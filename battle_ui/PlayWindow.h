#pragma once
// The battle window (window Playing). This is the part other screens rely on so far: its
// instance and the battle's id, running time and settings-button lock.
#include <string>

#include "core/ui/NewUIWindow.h"

namespace engine {
class World;
}

namespace game {

class PlayWindow : public engine::Behaviour<PlayWindow, NewUIWindow> {
 public:
  /// Return the battle window of the current world, or nullptr when none was created.
  static PlayWindow* Instance();
  /// Return the battle window of world, or nullptr.
  static PlayWindow* Instance(engine::World& world);

  /// While true the settings button does nothing.
  bool isBanSettingBtn = false;
  /// The current battle's id.
  std::string fightId;
  /// The current battle's running time in seconds.
  float gameTime = 0.0f;

  /// Lay out the window's root (title label "Title").
  static void Layout(engine::GameObject& root, PlayWindow& window);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
