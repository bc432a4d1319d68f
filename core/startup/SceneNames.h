#pragma once
// The names of the game's two scenes.
namespace game {

struct SceneNames {
  /// The first scene: the progress bar while the game scene and the configuration load.
  static constexpr const char* kLoading = "Loading";
  /// The game scene: the UI manager with every screen, the launch component, the battle world.
  static constexpr const char* kGame = "Game";
};

}  // namespace game
