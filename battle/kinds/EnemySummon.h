#pragma once
// The summoner: every cdTime seconds of walking it stands, calls one enemy of summonId onto its
// path and walks on when the cast clip has played.
#include <string>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class EnemyBase;

class EnemySummon : public engine::Behaviour<EnemySummon> {
 public:
  float cdTime = 10.0f;
  int maxSummonNumber = 5;
  /// Shown where the summoned enemy enters (template, optional).
  engine::Ref<engine::GameObject> effect;
  std::string summonClip = "Summon";
  /// The enemy id summoned.
  int summonId = 7;
  engine::Ref<EnemyBase> m_EnemyBase;
  float countDownTime = 0.0f;

  /// One frame of the cool-down.
  void UpdateCd(float dt);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace game
