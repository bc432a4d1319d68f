#pragma once
// A home mine of a special map: blows up the first living chickens that reach it and stays
// spent (one mine fewer standing for the level's rating) until 2 s after a revive.
#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {
class GameObject;
}

namespace game {

class SceneControl;
class TrapTrigger;

class NewTrap_HomeMine : public engine::Behaviour<NewTrap_HomeMine> {
 public:
  /// Seconds struck chickens stay scorched.
  static constexpr float kScorchTime = 1.0f;
  /// Seconds after a revive at which a spent mine is armed again.
  static constexpr float kRearmTime = 2.0f;

  NewTrap_HomeMine() = default;
  /// Copying takes the scene fields; the subscription starts fresh.
  NewTrap_HomeMine(const NewTrap_HomeMine& o);

  /// The detect volume and the blast zone (scene).
  engine::Ref<TrapTrigger> trigger_rayCast, trigger_hurt;
  /// The blast effect (scene; a fresh copy per blast).
  engine::Ref<engine::GameObject> bombEffect;
  float damage = 9999.0f;
  /// The mine's model, hidden while spent.
  engine::Ref<engine::GameObject> modeGo;
  /// Spent.
  bool isBoom = false;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnRevive();

  engine::Ref<SceneControl> scene_;
  engine::EventToken reviveToken_ = 0;
};

}  // namespace game
