#pragma once
// The forced moves of an enemy actor, kept beside it as a sibling component: the launches that
// traps cause (knock-away flight, spring-board bounce, human-cannon shot, the jumper's own
// jump, the special-level revive push) with the hidden three-trap combo, and the pulls, holds
// and forced walks (crossbow repel, joker dread, gold factory, the two clamps). Traps reach it
// with EnemyMotion::Of(enemy). Only Normal enemies are moved; the others take the damage.
//
// Mended here:
//   - A cannon landing that kills stops there: no second (terrain) death, no path rejoin on an
//     object that went back to the pool.
//   - The revive push moves only live Normal enemies, and every knock-away flight tests the
//     cell under the enemy when it ends (none, Empty or Water: the terrain death), because the
//     in-flight test does not run while the battle is paused.
//   - Callbacks that act after a delay or a tween (landings, pulls, holds, releases) act only on
//     the same live enemy (not dying, not recycled and reused).
//   - A swallowed enemy (shrunk to 0.1) gets its template scale back in its next life.
#include <cstdint>

#include "battle/enemy/EnemyBase.h"
#include "core/config/TrapInfo.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class AnimationCurve;
class GameObject;
}  // namespace engine

namespace game {

class GroundUnit;
class TrapBox;

class EnemyMotion : public engine::Behaviour<EnemyMotion> {
 public:
  /// Seconds of the small bomb's and the glove's knock-away flight.
  static constexpr float kKnockTime = 0.5f;
  /// Cells the human cannon scans, and seconds per cell of its shot.
  static constexpr int kCannonCells = 20;
  static constexpr float kCannonSecondsPerCell = 0.35f;
  static constexpr float kCannonLoadTime = 0.7f;
  /// Degrees per second of the cannon spin.
  static constexpr float kCannonSpin = 1080.0f;
  /// Rows above which the revive push leaves enemies alone, and its push.
  static constexpr float kReviveMaxRow = 7.0f;
  static constexpr float kReviveDisplacement = 5.0f;

  /// Return the motion component of an enemy, adding one when its template has none.
  static EnemyMotion& Of(EnemyBase& enemy);
  /// Return the unit vector of a direction (world up for other values).
  static engine::Vector3 DirectionVector(DirectionType d);

  engine::Ref<EnemyBase> m_EnemyBase;

  // ---- launches ----
  /// Fly displacement x weightPercent units in a direction over moveTime seconds.
  void BoxingFly(DirectionType direction, float displacement, float moveTime);
  void Hurt_SmallBomb(float num, float blackTime, bool isSpecial, DirectionType direction,
                      float displacement, EnemyVerticalState changeState);
  void Hurt_RollingStoneSpecial(float num, bool isSpecial, DirectionType direction,
                                float displacement, float moveT, EnemyVerticalState changeState);
  void Hurt_BoxingGlove(float damage, DirectionType direction, float displacement,
                        EnemyVerticalState changeState, const engine::GameObject* effect);
  /// Bounce off a spring board standing on cur_Unit (the board gives facing and displacement).
  void Hurt_SpringBoard(GroundUnit* cur_Unit, const TrapBox& trapBox,
                        EnemyVerticalState changeState);
  /// The bounce itself along facing with a board displacement.
  void Bounce1(DirectionType facing, GroundUnit* unit, float displacement,
               EnemyVerticalState changeState);
  /// Be loaded into a human cannon and shot along its facing.
  void Hurt_HumanCannon(TrapBox* trapBox, EnemyVerticalState changeState,
                        const engine::GameObject* effect);
  /// The jumper's own jump along its path (curve: the ease; null for linear).
  void JumpSelf(float jumpTime, const engine::AnimationCurve* curve);
  /// The special-level revive pushes live enemies of the lower rows forward.
  void ReviveRepel();
  /// One step of the hidden combo by the kind of trap that moved the enemy.
  void MakeCombo(TrapEnum beTrap, float _time);
  /// At a cannon landing on a path's end: the finished combo changes the secret state.
  void CheckSceretCombo();
  /// Return whether the enemy walks freely (move state at most AdditionalMove, no dread).
  bool IsFullJumpAddition() const;

  // ---- pulls, holds and forced walks ----
  void Hurt_CrossBow(float damage, DirectionType direction, float repelS, float repelT);
  /// Walk in dread along dir (Euler angles) for dreadTime seconds.
  void Hurt_JokerDread(float dreadTime, engine::Vector3 dir, const engine::GameObject* effect);
  void Hurt_GoldFactory_Eat(float moveTime, engine::Vector3 targetPos);
  void Hurt_GoldFactory_Boxing();
  void Hurt_StretchClamp(float damage);
  /// The telescopic clip lets go.
  void StretchClampToNormal();
  /// Be pulled to pos in 1 s, hurt, held, and let go controlTime - 1 s later.
  void Hurt_AnimalClamp(float damage, float controlTime, engine::Vector3 pos,
                        const engine::GameObject* effect);

  /// Return the number of this component's lives (one per enabling).
  uint64_t life() const { return life_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  EnemyBase& E() const { return *m_EnemyBase.Get(); }
  /// True while the enemy of life is the live one (not dying, not recycled).
  bool Alive(uint64_t life) const;
  bool EnterLaunch(EnemyVerticalState changeState);
  /// Back to walking: Normal, row's vertical state, rejoin from the cell under (terrain death
  /// over none, Empty or Water).
  void EndForcedMove();
  void EndAnimalHold();
  void UpdateFlight();
  void UpdateRepel(float dt);
  void UpdateDread(float dt);
  engine::GameObject* TakePooled(const engine::GameObject* templ, engine::GameObject* parent);
  void ShowOnce(engine::Ref<engine::GameObject>& slot, const engine::GameObject* templ);
  static void Hide(engine::Ref<engine::GameObject>& slot);

  uint64_t life_ = 0;
  engine::Vector3 templateScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace game
