#pragma once
// The trap-pool panel of normal and endless battles, in the part the battle world relies on
// until the battle screen exists: it ends the battle when the house is emptied, pays each
// wave's gold and starts the next wave after a pause between waves (no wave choice is offered
// yet), counts the traps bought per card for the battle report and runs the battle window's
// clock. It sits on the battle scene object; InitData binds it to the map just built.
#include <map>

#include "engine/Component.h"

namespace game {

class EnemySpawner;
class SceneControl;
class TrapSpawner;

class TrapPoolSelectCtrl : public engine::Behaviour<TrapPoolSelectCtrl> {
 public:
  /// Return the panel of world's battle scene, or nullptr.
  static TrapPoolSelectCtrl* Instance(engine::World& world);

  /// Game seconds between a wave's end and the next wave's start.
  float nextWaveDelay = 4.0f;

  /// Bind to the battle state, the trap spawner and the current map's spawner; zero the counts.
  void InitData();
  /// The house was hit: show it; an empty house loses the battle.
  void CutHp(int curNum, int totalNum);
  /// Return the number of traps of that card bought in this battle.
  int GetSelectTrapUsedClassNumber(int trapEnum) const;
  /// Start the next wave now when the battle waits between waves; false when it does not.
  bool StartNextWaveNow();
  /// True while a running battle waits for its next wave.
  bool IsBetweenWaves() const { return waitingWave_; }
  /// Seconds left before the next wave starts by itself (0 when not waiting).
  float NextWaveIn() const { return waitingWave_ ? waitLeft_ : 0.0f; }

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void Unbind();
  void OnWaveEnd(int gold);

  engine::Ref<SceneControl> scene_;
  engine::Ref<TrapSpawner> traps_;
  engine::Ref<EnemySpawner> spawner_;
  std::map<int, int> usedByCard_;
  bool waitingWave_ = false;
  float waitLeft_ = 0.0f;
};

}  // namespace game
