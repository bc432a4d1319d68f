#pragma once
// The boss kind beside the enemy actor: at each cool-down it stops and uses its one skill
// (bombs that destroy traps, fire that rests traps, or totems called onto the map), and once
// its hit points fall to hpPercent it turns crazy: faster, and a FlyBoom boss throws sooner.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class EnemyBase;
class GroundUnit;

enum class BossSkillEnum { FlyBoom = 0, CallTotems = 1, FireTrap = 2 };

class EnemyBoss : public engine::Behaviour<EnemyBoss> {
 public:
  enum class BossState { Normal = 0, Crizy = 1 };

  /// The skill and idle clips, played by name (template).
  std::string skillClip = "Skill", idleClip = "Idle";
  /// Seconds the boss stands after a skill; cool-down before the first one.
  float waitTime = 2.0f;
  float firstGiveOutTime = 5.0f;
  /// HP fraction at or below which it turns crazy, and the crazy factor.
  float hpPercent = 0.4f;
  float overAllPercent = 0.4f;
  engine::Ref<engine::GameObject> crizyEffectGo;
  BossSkillEnum curBossSkill = BossSkillEnum::FlyBoom;
  float totalSkillCd = 5.0f;
  float curCdTime = 0.0f;
  bool isGiveOut = false;
  BossState m_BossState = BossState::Normal;
  engine::Ref<EnemyBase> m_EnemyBase;
  float curWaitTime = 0.0f, naturalWaitTime = 2.0f;
  bool isWaiting = false;
  // FlyBoom
  float skillTimeCd_1 = 5.0f;
  engine::Ref<engine::GameObject> effect_1, createTrans;
  int fireNumber = 3;
  float fireWaitTime = 2.0f;
  engine::Ref<engine::GameObject> warningEffect;
  engine::Ref<GroundUnit> targetUnit;
  // CallTotems
  float skillTimeCd_2 = 5.0f;
  engine::Ref<engine::GameObject> effect_2;
  int callNumber = 3;
  int callLimit = 5;
  std::vector<engine::Vector2> mapList;
  int curCallNumber = 0;
  // FireTrap
  float skillTimeCd_3 = 5.0f;
  engine::Ref<engine::GameObject> effect_3, createTrans_3;
  int fireNumber_3 = 3;
  float fireWaitTime_3 = 2.0f;
  engine::Ref<engine::GameObject> warningEffect_3;
  float restTime = 8.0f;
  engine::Ref<engine::GameObject> fireEffect_3;

  /// The actor's hit-point handler: turn crazy at hpPercent or less (once).
  void OnCutHp(float percent);
  /// Use a skill and set the cool-down for the next one.
  void GiveOutSkill(BossSkillEnum skill);
  /// Return the cool-down of a skill (a crazy FlyBoom's is shortened).
  float GetSkillTime(BossSkillEnum skill) const;
  void StartWait();
  void UpdateWait(float dt);
  void EndWait();
  void FlyBoom();
  void CallTotems();
  void FireGroundUnit();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  /// Mark targets, then after a wait throw one bomb of templ at each (the shared part of the
  /// two bomb skills); onHit acts on a target cell that still exists.
  void ThrowBombs(const std::vector<GroundUnit*>& targets, const engine::GameObject* warning,
                  float wait, const engine::GameObject* templ, const engine::GameObject* from,
                  bool fire);
  void UpdateCd(float dt);
};

}  // namespace game
