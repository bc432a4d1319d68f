#pragma once
// The wave counter ("wave/count") and the enemy-cut effects of taken buffs.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/UIText.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class EnemySpawner;

class UIInsideWaveRefresh : public engine::Behaviour<UIInsideWaveRefresh> {
 public:
  engine::Ref<engine::UIText> waveText;
  /// Effect templates of the enemy hit-point and speed cuts, and their anchor.
  engine::Ref<engine::GameObject> enemyHpEffect, enemySpeedEffect;
  engine::Ref<engine::Transform> enemyDownBuffTrans;

  /// Lay out the wave counter under parent as "Wave" at pos (text "Text", hidden effect templates
  /// "EnemyHpEffect" and "EnemySpeedEffect" at the anchor "EffectAnchor") and return it.
  static UIInsideWaveRefresh* Build(engine::GameObject& parent, engine::Vector2 pos);
  /// Show the wave just started and the wave count.
  void ShowWaveText(int wave, int waveCount);
  /// Buffs taken: enemy cut effects.
  void AdditionBuff(const std::vector<int>& ids);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<EnemySpawner> spawner_;
};

}  // namespace game
