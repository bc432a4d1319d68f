#pragma once
// The farm house the chickens walk to. Its hit points and shield are the battle state's; the
// house only shows them: the intact or the damaged model, the shield bubble and its break, the
// revive effect, and in endless battles it applies the debuff that limits the house to one hit
// point when the start-buff dialog closes.
#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class SceneControl;

class FarmHouse : public engine::Behaviour<FarmHouse> {
 public:
  /// The shield bubble.
  engine::Ref<engine::GameObject> shieldGo;
  /// Played (pooled) when the shield breaks.
  engine::Ref<engine::GameObject> shieldHideEffect;
  /// The intact house model.
  engine::Ref<engine::GameObject> completeModeGo;
  /// The damaged house model.
  engine::Ref<engine::GameObject> inCompleteModeGo;
  /// Played (pooled) when the endless debuff cuts the house to one hit point.
  engine::Ref<engine::GameObject> cutHpEffect;

  /// Show the bubble exactly while shield > 0; at 0 play the break effect.
  void RefreshShield(int shield);
  /// Play the revive sound and a new copy of effect (when given) at the house.
  void CreateReviveEffect(const engine::GameObject* effect);
  /// Show the intact model when cur >= total, else the damaged one.
  void HpRefresh(int cur, int total);
  /// Endless battles: when a rolled debuff limits the house's hit points, cut them to 1 of 1.
  void Debuff_HpLimit();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowPooled(const engine::GameObject* effect);
  engine::Ref<SceneControl> subscribed_;
};

}  // namespace game
