#pragma once
// The enemy actor: every enemy template carries exactly one. It walks its path's way points at
// the product of sixteen speed factors, runs the behaviour / movement / vertical state model,
// plays the clips, swaps the model's material to show its condition, keeps named one-shot
// timers, probes the cells under and ahead of it, takes all damage through one routine (CutHp),
// dies in the ordinary or the terrain way, and carries the status effects the traps leave and
// the wave buffs the player picked. Enemy kinds are sibling components that hook OnCutHpAction
// and OnDieAction and drive the actor through its operations.
//
// Mended here:
//   - An enemy dies once. Die sets a died flag (cleared only by InitData); CutHp and Die do
//     nothing while it is set, so effects that tick on after death, traps that hit dying enemies
//     and a lethal tick during the terrain sink cannot kill or pay twice. The behaviour state is
//     not used for this: the gold factory sets Die first and expects the ordinary death after.
//   - The actor owns its terrain-sink tween and kills it (with its other tweens) when it is
//     switched off and in InitData, so a stale sink cannot remove a new enemy that reuses the
//     pooled object.
//   - Table reads are bounds-checked with a log line: the chapter's entry of m_MaterialList, the
//     wave-buff tables by level, the hurt levels.
//   - Hit-point fractions of an enemy with no full hit points read as 0 instead of dividing by 0.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/enemy/EnemyBehaviourState.h"
#include "battle/enemy/EnemyMoveState.h"
#include "battle/enemy/NamedTimers.h"
#include "core/config/EnemyInfo.h"
#include "core/config/TrapInfo.h"
#include "core/sound/SoundType.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Material.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/TriggerReceiver.h"
#include "engine/Tween.h"

namespace engine {
class Animation;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class EnemyBroken;
class EnemyHp;
class EnemyJump;
class EnemySpawner;
class GroundUnit;
class MapClip;
class MapControl;
class SceneControl;
class TrapBox;

class EnemyBase : public engine::Behaviour<EnemyBase>, public engine::TriggerReceiver {
 public:
  // ---- wave-buff tables, indexed by level - 1 ----
  static constexpr int kBuffLevels = 5;
  static constexpr std::array<int, kBuffLevels> electricShockProbability{20, 30, 40, 50, 70};
  static constexpr std::array<int, kBuffLevels> electricShockNum{2, 2, 3, 3, 3};
  static constexpr std::array<float, kBuffLevels> electricShockPercents{0.2f, 0.35f, 0.4f, 0.6f,
                                                                        0.8f};
  static constexpr std::array<int, kBuffLevels> attackBurnProbability{20, 30, 40, 50, 70};
  static constexpr std::array<float, kBuffLevels> attackBurnPercents{0.2f, 0.3f, 0.5f, 0.75f, 0.9f};
  static constexpr std::array<float, kBuffLevels> attackBurnTimes{3.1f, 3.1f, 3.1f, 3.1f, 3.1f};
  static constexpr std::array<int, kBuffLevels> unstableAttackPercents{5, 15, 30, 50, 70};
  static constexpr std::array<float, kBuffLevels> iciclePercents{1.5f, 2.5f, 4.0f, 5.0f, 8.0f};
  static constexpr std::array<int, kBuffLevels> icicleProbability{5, 8, 10, 15, 16};
  static constexpr std::array<float, kBuffLevels> iceThronPercents{0.03f, 0.08f, 0.15f, 0.3f, 0.4f};
  /// Units within which an electric shock jumps to other enemies.
  static constexpr float kElectricShockDistance = 2.0f;
  /// Seconds an enemy's electric shock cools down.
  static constexpr float kElectricShockCd = 0.5f;
  /// Gold the TerrainMaster skill may add on a terrain kill.
  static constexpr int kTerrainMasterGold = 20;
  /// Distance to a way point at which the next one is taken.
  static constexpr float kArriveDistance = 0.1f;

  /// Return the table entry of a buff level (1-based); levels outside the table read its
  /// nearest end (callers test level < 1, "off", themselves).
  template <class T>
  static T LevelValue(const std::array<T, kBuffLevels>& table, int level);

  // ---- template values and identity ----
  /// Hit points of the template before growth.
  int totalHp = 10;
  /// Walking speed of the template (units per second) before growth.
  float moveSpeed = 3.0f;
  /// Multiplies every displacement the enemy suffers.
  float weightPercent = 1.0f;
  int enemyId = 0;
  /// Map coordinates of the cell under the enemy, refreshed every frame ((-1, -1) off the map).
  engine::Vector2 curMapId{-1.0f, -1.0f};
  EnemyType m_EnemyType = EnemyType::Normal;
  /// moveSpeed x speed growth.
  float baseSpeed = 0.0f;
  /// The walking speed in force (recomputed every frame).
  float naturalSpeed = 0.0f;
  /// Full hit points: totalHp x HP growth.
  float naturalHp = 0.0f;
  /// Path index in the spawner's paths in force, and the point being walked to.
  int wayId = 0, wayPointId = 0;
  /// The point walked, flown or jumped to.
  engine::Vector3 targetPos;
  /// Direction of that point.
  DirectionType targetDirection = DirectionType::Forward;
  /// The end of the path has been reached.
  bool isEnd = false;
  float curHp = 0.0f;
  EnemyMoveState m_MoveState = EnemyMoveState::Normal;
  EnemyBehaviourState m_BehaviourState = EnemyBehaviourState::Appence;
  EnemyVerticalState m_VerticalState = EnemyVerticalState::Ground;
  /// The row's vertical state, restored after every forced move.
  EnemyVerticalState normalVerticalState = EnemyVerticalState::Ground;
  /// The HP bar made at set-up.
  engine::Ref<EnemyHp> _enemyHp;
  /// Plays the clips by name (template).
  engine::Ref<engine::Animation> m_anim;
  /// Template multiplier of clip speed.
  float clipMultiple = 1.0f;
  /// Jump effect, and the parent for it and for hit feathers (template).
  engine::Ref<engine::GameObject> m_SpringEffect, m_springEffectTf;
  /// Feathers on a single hit and on continuous damage (templates).
  engine::Ref<engine::GameObject> m_featherEffect, m_continueFeatherEffect;
  engine::Ref<engine::GameObject> m_featherEffectTf;
  /// Human-cannon flight trail and its parent (template).
  engine::Ref<engine::GameObject> m_CannonEffect, m_CannonEffectTf;
  /// Breakable parts (the template's EnemyBroken).
  engine::Ref<EnemyBroken> m_enemyBroken;
  engine::Ref<engine::Rigidbody> m_rigidbody;
  /// The actor's one movement sequence; every forced move kills it and starts a new one.
  std::shared_ptr<engine::Sequence> m_Sequence;
  /// Speed of every clip the actor plays.
  float clipSpeedF = 1.0f;
  /// Speed factor written by the jumper kind.
  float naturalSpeedP = 1.0f;
  /// The speed growth given at set-up.
  float speedUpPerent = 1.0f;
  /// Pooled effect instances the actor started; returned when it is switched off.
  std::vector<engine::Ref<engine::GameObject>> allEffectList;

  // ---- status effects ----
  /// Scorch.
  std::shared_ptr<engine::Material> boomBlackMat;
  float totalBlackTime = 0.0f;
  bool isBlackMat = false;
  float curBlackTime = 0.0f;
  /// Fire pool.
  float totalFirePoolTime = 0.0f;
  bool isFirePool = false;
  float curFireBoolTime = 0.0f;
  /// Ground-sting lift.
  float groundStingSpeedP = 1.0f;
  bool isGroundSting = false;
  float groundStingTime = 0.0f;
  float groundStingFlyHigh = 0.0f;
  float totalGroundStingTime = 0.0f;
  /// Lawn-mower slow.
  float slowDownF = 1.0f;
  float curSlowDownTime = 0.0f;
  bool isLawnMowerSlowDown = false;

  // ---- launches, pulls and holds (state the other movers share) ----
  engine::Ref<engine::GameObject> boxingFlyEffectGo;
  float dizzinessTime = 1.0f;
  DirectionType flyDirection = DirectionType::Forward;
  bool isBoxingFly = false;
  bool isHumanCannonRotate = false;
  engine::Ref<engine::GameObject> humanCannonEffectGo;
  float m_jumpPower = 1.5f;
  float m_duration = 1.2f;
  engine::Vector3 additionDir;
  float repelSpeed = 0.0f;
  bool isRepel = false;
  float repelTime = 0.0f;
  engine::Vector3 dreadDirection;
  bool isDreadState = false;
  engine::Ref<engine::GameObject> dreadEffectGo;
  float dreadSpeedF = 1.0f;
  float dreadMoveDir = 1.0f;
  bool isFactoryBoxing = false;

  /// Where the drowning effect is shown (template).
  engine::Ref<engine::GameObject> effectDrowingTf;
  /// The model whose skinned meshes receive the state material (template).
  engine::Ref<engine::GameObject> m_Mode;
  /// Normal and burning look.
  std::shared_ptr<engine::Material> normalMat, fireMat;
  /// Burn.
  float totalBurnTime = 0.0f, intervalBurnTime = 0.0f;
  bool isBurn = false;
  float burnDamage = 0.0f;
  engine::Ref<engine::GameObject> burnEffect;
  float curTotalBurnTime = 0.0f, curIntervalBurnTime = 0.0f;
  /// Ice slow.
  engine::Ref<engine::GameObject> iceEffectGo;
  float iceSlownDownTime = 0.0f;
  float iceSlownSpeedF = 1.0f;
  bool isIceSlownDown = false;
  float targetIceSlownF = 1.0f;
  float iceSlowTimeStep = 0.0f;
  /// Hammer squash.
  float hammerSpeedF = 1.0f;
  float totalSpeedDownTime = 0.0f, curSpeedDownTime = 0.0f;
  bool isHammerSpeedDown = false;
  EnemyVerticalState hammerState = EnemyVerticalState::Ground;
  /// Animal-trap struggle.
  std::shared_ptr<engine::Material> animalMat;
  bool isAnimalControl = false;
  engine::Ref<engine::GameObject> animalClampEffectGo;
  int normalPlayNum = 0;
  float clipTimeStep = 0.0f;
  /// Thumbtack stun and bleed.
  engine::Ref<engine::GameObject> bleedEffectGo;
  float thumbtackSpeedF = 1.0f;
  bool isThumbtackBleed = false;
  float curThumbtackBleedTime = 0.0f;
  float thumbtackBleedDamage = 0.0f;
  /// The bleed tick interval in seconds.
  float bleedPercent = 1.0f;
  /// Frozen.
  std::shared_ptr<engine::Material> frozenMat;
  engine::Ref<engine::GameObject> frozenEffect;
  float totalFrozenTime = 0.0f, curFrozenTime = 0.0f;
  bool isFrozenTime = false;
  float frozenPercent = 1.0f;
  /// Named one-shot timers (timeDic / actionDic).
  NamedTimers m_Timers;

  // ---- wave buffs ----
  float thunderstormWeatherSpeedF = 1.0f;
  bool isThunderstormWeather = false;
  /// The enemy's shock is cooling down.
  bool isElectricShock = false;
  /// The shock look under this enemy.
  engine::Ref<engine::GameObject> electricShockEffect;
  bool isBuffAttackBurn = false;
  engine::Ref<engine::GameObject> buffAttackBurnEffect;
  float buffAttacBurnDamage = 0.0f;
  int attackBurnHurtId = 1;
  float buffAttackBurnTimeStep = 0.0f;
  float buffIceThronSpeedF = 1.0f;
  engine::Ref<engine::GameObject> buffIceThronEffectGo;

  // ---- model variants ----
  /// Face/model variants: otherMode replaces normalMode at hpPrecent of full HP (template).
  engine::Ref<engine::GameObject> normalMode, otherMode;
  float hpPrecent = 0.7f;

  /// Raised after every hit with curHp / naturalHp.
  engine::Event<float> OnCutHpAction;
  /// Raised when the enemy dies; true for the terrain death.
  engine::Event<bool> OnDieAction;

  // ---- kinds' factors ----
  float summonF = 1.0f;
  /// The boss is casting a skill.
  bool isGiveOutSkill = false;
  float bossSpeed = 1.0f, bossStateSpeed = 1.0f;
  /// Healing aura: interval, amount, clock.
  float totemsAddHpTime = 1.0f, totemsHp = 5.0f, curTotemsAddHpTime = 0.0f;
  /// Speed aura: target factor, ramp time, current factor.
  float totemsSpeedF = 1.3f, upSpeedTime = 1.0f, naturaTotemsSpeedF = 1.0f;
  bool isChangeSpeed = false, isTotemsAddSpeed = false;
  /// The spawner's speed-up ramp factor.
  float otherUpSpeedP = 1.0f;
  /// Per-chapter normal material (entry chapter - 1).
  std::vector<std::shared_ptr<engine::Material>> m_MaterialList;
  /// Normal material while the secret state is Black.
  std::shared_ptr<engine::Material> ghostMaterial;
  /// Shown only while the secret state is Black (template).
  engine::Ref<engine::GameObject> lightGo;
  /// The hidden combo.
  int secretComboNum = 0;
  float secretComboTime = 0.0f, totalSecretComboTime = 0.0f;
  bool isSecretCombo = false;

  // ---- set-up and path ----
  /// Prepare a pooled enemy that was just switched on: growth, path, state, appearance.
  void InitData(int _wayId, float speedUp, float hpUp, const EnemyInfo& enemyInfo,
                int _waiPointId, bool isNormal);
  /// Start the appearance clip; walking begins at a scattered moment inside it.
  void ShowTime();
  /// End the appearance now (every hurt entry calls this first).
  void FinishAppenceBehaviour();
  /// Walk to the next point; past the end the enemy costs the house a point (a boss: the
  /// battle) and leaves.
  void AddWayPointId();
  /// Rejoin the nearest path point reachable over floor from curUnit, then walk on.
  void ReSetWayPos(GroundUnit* curUnit);
  /// Turn towards targetPos (turns of 5 degrees or less are skipped).
  void EnemyRotate();
  /// Recompute naturalSpeed from the sixteen factors.
  void UpdateSpeed();
  /// One frame of the actor (called only while a battle runs and is not paused).
  virtual void BaseUpdate();

  // ---- animation and look ----
  /// Play a clip (fading over a random share of its length when Fade) at clipSpeedF.
  void CrossFadeAnimation(std::string_view animName, bool Fade, bool StopAll);
  /// Show one frame of a clip (time in seconds of the clip) and hold it.
  void SetAniNormalizedTime(std::string_view clipName, float time);
  /// Give the model the material of its condition (frozen, scorched, burning, held, normal).
  void SetModeMaterial();
  /// Return the material SetModeMaterial gives now (may be null).
  std::shared_ptr<engine::Material> StateMaterial() const;
  /// Set or restart a named one-shot timer.
  void AddTimer(std::string_view name, float time, NamedTimers::Callback cb);
  /// Return the length of a clip of m_anim (0 without one).
  float ClipLength(std::string_view name) const;
  /// Return the walking clip: the jumper's, else "Fly" for a flyer, else "Walk".
  std::string MoveClipName() const;

  // ---- probes ----
  /// Return the cell under the enemy by a ray down (with two nudged retries), or nullptr.
  GroundUnit* RayCastGround() const;
  /// Return the cell 0.3 ahead along direction at height 1, or nullptr.
  GroundUnit* RayCastHorizonDirection(engine::Vector3 direction) const;
  /// Return the cell ahead in a world direction (forward for other values).
  GroundUnit* RayCastHorizon(DirectionType direction) const;
  /// Return the id of the cell under pos on map by a grid lookup (at most four cells are looked
  /// at), or (-1, -1); same answer as MapClip::GetMapIdByPos.
  static engine::Vector2 CellIdUnder(const MapClip& map, engine::Vector3 pos);

  // ---- kinds ----
  /// The summoner stands and plays its cast clip; clipTime gets the clip's length.
  void StartSummon(std::string_view clipName, float& clipTime);
  /// The summoner walks on.
  void EndSummon();
  /// The boss waits (isGive false) or casts a skill at a target cell.
  void GiveOutSkill(std::string_view clipName, std::string_view idleClip, bool isGive,
                    GroundUnit* target);
  /// The boss walks on after a skill.
  void EndBossSkillWait();
  /// The spawner's speed-up ramp (bosses ignore it).
  void IncreaseSpeed(float targetP);
  /// Multiply full and current hit points.
  void HpDebuff(float numberF);
  void SetNaturalSpeedPercent(float p) { naturalSpeedP = p; }
  void SetBossSpeedState(float p) { bossStateSpeed = p; }

  // ---- auras of totems ----
  void StartTotemsAddHp(float time, float hp);
  /// One contact step inside a healing aura of stepTime seconds.
  void TotemsAddHp(float stepTime);
  void StartTotemsAddSpeed(float speedF, float time);
  void TotemsAddSpeed();
  void EndTotemsAddSpeed();
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerStay(engine::Collider* other, float stepTime) override;
  void OnTriggerExit(engine::Collider* other) override;

  // ---- damage and death ----
  /// The one damage routine: modifiers, critical and chained wave buffs, the hit's look, the
  /// events, breakable parts and death. Nothing once the enemy has died.
  void CutHp(float _leftHp, int id, bool isContinue, bool isBuffEffect, TrapBox* _trap);
  /// Die the ordinary or the terrain death (once per life).
  void Die(bool isSpecialDie);
  /// Return the launch power of the parts that fly off for a blow of damage.
  float PowerByHurt(float _leftHp, float _naturalHp) const;
  /// The death blast of a specially buffed wall thorn around this enemy.
  void SpecialBuffTrapWithDie(TrapBox* trap);
  /// True once Die ran (or the enemy left at the end of its path) in this life.
  bool IsDied() const { return isDied_; }
  /// Return the current hit points over the full ones (0 without full hit points).
  float HpFraction() const;

  // ---- hurt entries ----
  void Hurt_Normal(float num, int id);
  void Hurt_Effect(float num, int id);
  void PropBoom(int num);
  void ShockWaveHammer(float damage);
  void Hurt_WallThorn(float num, TrapBox* _trapBox);
  void Hurt_Furnace(float damage);
  void FirePoolHurt(float damage, float fireTime);
  void Hurt_DelayMine(float num, float blackTime);
  void Hurt_GroundSting(float num, bool isBuff, float high, float _time);
  void Hurt_LawnMower(float num, float downF, float keepTime);
  void Hurt_Thumbtack(float damage, float dizzinessTime, bool isBuff, float bleedDamage,
                      float bleedTime, const engine::GameObject* effect);
  void Hurt_Hammer(float damage, float speedDownTime, EnemyVerticalState changeState);
  /// Loaded into the chicken cannon: the ordinary death at once.
  void ChickenCannon();

  // ---- status starters ----
  void StartBlack(float time);
  void RefreshBurnDebuff(float totalTime, float interivalTime, float damage,
                         const engine::GameObject* effect);
  void IceSlownDown(float _time, float _precent, float step, const engine::GameObject* effect);
  void Frozen(float _time, const engine::GameObject* effect);
  void StartHammerSpeedDown(float _time);
  void Start_Hurt_LawnMower(float downF) { slowDownF = downF; }
  void End_Hurt_LawnMower() { slowDownF = 1.0f; }
  void StartNormalizedPlay() { normalPlayNum = 0; clipTimeStep = 0.0f; }

  // ---- wave buffs ----
  /// Roll the critical hit.
  bool Buff_UnstableAttack();
  void Buff_ElectricShock(float damage, int _id);
  void Buff_AttackBurn(float damage, int _id);
  void Buff_Icicle(float damage, int _id);
  void Buff_ThunderstormWeather(float dizzinessT);
  /// Show the shock look of the current level on this enemy for 1 s.
  void ElectricShockPerformance();

  // ---- movement sequence ----
  /// Kill the movement sequence and start an empty one for the caller to fill.
  std::shared_ptr<engine::Sequence> RestartSequence();
  /// Return the terrain-sink tween of this life (null when none runs).
  const engine::TweenHandle& sinkTween() const { return sinkTween_; }

  /// Materials are named in data ("normalMat", "fireMat", ..., "m_MaterialList") and found in
  /// (or added to) the world's material library.
  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct MaterialNames {
    std::string boomBlackMat, normalMat, fireMat, animalMat, frozenMat, ghostMaterial;
    std::vector<std::string> m_MaterialList;
  };

  SceneControl* Scene() const;
  MapControl* Maps() const;
  EnemySpawner* Spawner() const;
  MapClip* Map() const;
  EnemyJump* Jumper() const;
  void PlaySound(SoundType type) const;
  void ResolveMaterials();
  void HideEffect(engine::Ref<engine::GameObject>& go);
  void ShowEffect(engine::Ref<engine::GameObject>& slot, const engine::GameObject* templ,
                  bool atLocalZero);
  engine::GameObject* TakePooled(const engine::GameObject* templ, engine::Transform* parent,
                                 bool remember);
  void RecycleEffects();
  void KillOwnTweens();
  float ScaledFade(float length, float share) const;
  float ApplyModifiers(float damage) const;
  void ShowHitFeathers(bool isContinue);
  void BreakPartsFor(float power);
  void TerrainDeath();
  void StartMoveClip();
  bool InBattle() const;

  // per-frame steps, in the actor's fixed order
  void UpdateCurMapId();
  void UpdateTotemsSpeed(float dt);
  void UpdateFirePool(float dt);
  void UpdateBurn(float dt);
  void UpdateHammer(float dt);
  void UpdateBlack(float dt);
  void UpdateGroundSting(float dt);
  void UpdateIceSlow(float dt);
  void UpdateLawnMower(float dt);
  void UpdateFrozen(float dt);
  void UpdateSecretCombo(float dt);
  void UpdateAnimalStruggle(float dt);
  void UpdateThumbtackBleed(float dt);
  void UpdateAttackBurn(float dt);
  void UpdateIceThorn();

  MaterialNames matNames_;
  bool isDied_ = false;
  engine::TweenHandle sinkTween_;
  engine::TweenHandle rotateTween_;
};

template <class T>
T EnemyBase::LevelValue(const std::array<T, kBuffLevels>& table, int level) {
  if (level < 1) return table.front();
  if (level > kBuffLevels) return table.back();
  return table[static_cast<size_t>(level - 1)];
}

}  // namespace game
