#pragma once
// What the battle scene does around the battle state at the end of a battle and at a revive,
// beside SceneControl's own steps: the report of normal and endless battles, the release of a
// pause still held when the battle ended, and the battle window's settings lock while a revive
// plays. It also keeps the last outcome and report so the front end and tests can show them.
// It sits on the battle scene object after SceneControl, so it hears the end after it.
//
// Mended here: a battle that ends while a dialog holds the pause (the revive countdown running
// out, a tip open when the house empties) no longer leaves the pause set: every battle part
// that waits on it would stand still through the result and into the next battle.
#include <optional>

#include "battle/life/BattleReport.h"
#include "engine/Component.h"

namespace game {

class BattleLife : public engine::Behaviour<BattleLife> {
 public:
  /// Return the component of world's battle scene, or nullptr.
  static BattleLife* Instance(engine::World& world);

  /// Seconds of scaled time the settings button stays locked after a revive.
  static constexpr float kReviveLockSeconds = 2.0f;

  /// Outcome of the last battle that ended: 0 none yet, 1 won, 2 lost.
  int lastOutcome = 0;
  /// The last report sent (normal and endless battles only).
  std::optional<BattleReport> lastReport;
  /// Number of battles that ended while this component listened.
  int endedBattles = 0;

  /// The battle ended (after SceneControl's handler).
  void OnGameOver(bool isSuccess);
  /// A special level was revived: lock the settings button for a while.
  void OnRevive();
  /// Forget the last outcome (a new battle is prepared).
  void ResetOutcome();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<class SceneControl> scene_;
};

}  // namespace game
