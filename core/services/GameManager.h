#pragma once
// The battle-run state shared by the battle interface and the battle world: whether a battle
// runs or is paused, the start and game-over events, the engine's time scale, and two one-time
// flags of the level panel kept in the settings store.
#include "engine/Event.h"

namespace engine {
class World;
}

namespace game {

class GameManager {
 public:
  /// The settings key of the "start pressed once" flag.
  static constexpr const char* Key_Wickmere_CheckNameDD = "Key_Wickmere_CheckNameDD";
  /// The settings key of the "first award tip shown after identity check" flag.
  static constexpr const char* Key_Wickmere_RealNameAward = "Key_Wickmere_RealNameAward";

  explicit GameManager(engine::World& world);

  /// Return the manager of the current world, making it on first use.
  static GameManager& Instance();

  /// Mark the battle as running, then raise OnStartGame.
  void StartGame();
  /// End a running battle: clear IsPlaying, raise OnGameOver(isSuccess), then set the time
  /// scale back to 1. Ignored while no battle runs.
  void GameOver(bool isSuccess);

  /// Return whether a dialog or tip holds the battle paused.
  bool IsPause() const { return isPause_; }
  /// Set or clear the pause held by a dialog or tip.
  void SetIsPause(bool on) { isPause_ = on; }
  /// Return whether a battle runs (between StartGame and GameOver).
  bool IsPlaying() const { return isPlaying_; }
  /// Set or clear the running flag without raising any event (leaving a battle for the menus).
  void SetIsPlaying(bool on) { isPlaying_ = on; }

  /// Return the engine's time scale.
  float TimeScale() const;
  /// Set the engine's time scale (negative or not-a-number values read as 0).
  void SetTimeScale(float scale);

  /// Return whether the start button was pressed once (stored flag).
  bool CheckName() const;
  /// Store the start-pressed flag.
  void SetCheckName(bool on);
  /// Return whether the first award tip was shown after an identity check (stored flag).
  bool IsNoviceRealName() const;
  /// Store the identity-award flag.
  void SetIsNoviceRealName(bool on);

  /// Raised by StartGame.
  engine::Event<> OnStartGame;
  /// Raised by GameOver with true when the battle was won.
  engine::Event<bool> OnGameOver;

 private:
  engine::World& world_;
  bool isPause_ = false;
  bool isPlaying_ = false;
};

}  // namespace game
