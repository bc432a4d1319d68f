/*
 * Runs one enemy from set-up to death: InitData prepares the object for a new life and starts the
 * appearance, then Update drives BaseUpdate while the game is playing and not paused. Movement
 * follows the spawner's way points at naturalSpeed, a product of separate factors, so an effect
 * slows the enemy through its own factor and sets it back to 1 when it ends. Damage from the Hurt_
 * methods goes through CutHp, which rolls the wave buffs and calls Die at zero health. The object
 * is reused, so tweens and timers of one life must be stopped before the next.
 */
#include "battle/enemy/EnemyBase.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/SceneControl.h"
#include "battle/enemy/ElectricShockEffect.h"
#include "battle/enemy/ChainLightning.h"
#include "battle/enemy/EnemyBroken.h"
#include "battle/enemy/EnemyHp.h"
#include "battle/enemy/EnemyJump.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/enemy/EnemyTotemsAddHp.h"
#include "battle/enemy/EnemyTotemsAddSpeed.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/trap/Prop_Icicle.h"
#include "battle/trap/TrapBox.h"
#include "battle/trap/TrapBox_WallThorn.h"
#include "battle/trap/TrapSpawner.h"
#include "core/config/DeBuffInfo.h"
#include "core/config/TaskInfo.h"
#include "core/config/TrapSkillInfo.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/NewTaskDataMgr.h"
#include "core/data/SecretComboMgr.h"
#include "core/data/TaskDataMgr.h"
#include "core/data/TrapSkillDataMgr.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/services/CommonParameter.h"
#include "core/services/Debugger.h"
#include "core/services/Delay.h"
#include "core/services/GameManager.h"
#include "core/services/PoolManager.h"
#include "core/sound/SoundSys.h"
#include "engine/Animation.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/MaterialLibrary.h"
#include "engine/PhysicsWorld.h"
#include "engine/Renderer.h"
#include "engine/Rigidbody.h"
#include "engine/TweenManager.h"
#include "engine/Tweens.h"
#include "engine/World.h"

namespace game {

namespace {

constexpr const char* kAppearanceClip = "Appearance";
constexpr const char* kWalkClip = "Walk";
constexpr const char* kFlyClip = "Fly";
constexpr const char* kPainClip = "Pain";
constexpr const char* kRotateTweenId = "Rotate";
constexpr const char* kTagTotemsAddHp = "TotemsAddHp";
constexpr const char* kTagTotemsAddSpeed = "TotemsAddSpeed";
// Degrees of yaw error that EnemyRotate lets pass, so small corrections on the way start no tween.
constexpr float kTurnThreshold = 5.0f;
constexpr float kSinkDepth = 3.0f;
constexpr float kSinkTime = 1.0f;
// Height to which a ground sting lets the lifted enemy come down again.
constexpr float kGroundY = 0.5f;

/// Clamp a wave-buff level to its table, logging one that lies above it.
int BuffLevel(int level, const char* what) {
  // A level below 1 passes through unchanged, so the callers test for that before they look up a
  // table.
  if (level > EnemyBase::kBuffLevels) {
    Debugger::LogError(std::string(what) + " level " + std::to_string(level) +
                       " is above the table; its top level is used");
    return EnemyBase::kBuffLevels;
  }
  return level;
}

// An empty name gives null, and SetModeMaterial then leaves the renderers as they are. A name the
// library does not hold yet is created there, so later lookups can find it.
std::shared_ptr<engine::Material> FindMaterial(engine::World& w, const std::string& name) {
  if (name.empty()) return nullptr;
  auto& lib = w.Get<engine::MaterialLibrary>();
  if (auto m = lib.Find(name)) return m;
  return lib.Create(name);
}

bool IsWalkingState(EnemyMoveState s) {
  return s == EnemyMoveState::Normal || s == EnemyMoveState::AdditionalMove;
}

// No piece at all counts as not deadly: an enemy whose ground probe misses is not drowned.
bool IsDeadly(const GroundUnit* unit) {
  return unit && (unit->m_Type == GroundType::Empty || unit->m_Type == GroundType::Water);
}

/// True when a piece carries a trap or is covered by one.
bool IsOccupied(const GroundUnit* g) {
  if (!g) return false;
  if (g->HasTrap()) return true;
  for (const auto& t : g->trapOccupyList)
    if (t) return true;
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// services

SceneControl* EnemyBase::Scene() const { return SceneControl::Instance(world()); }
MapControl* EnemyBase::Maps() const { return MapControl::Instance(world()); }

// Null while there is no map controller or it holds no spawner, so callers test the result before
// use.
EnemySpawner* EnemyBase::Spawner() const {
  MapControl* mc = Maps();
  return mc ? mc->m_EnemySpawner.Get() : nullptr;
}

MapClip* EnemyBase::Map() const {
  MapControl* mc = Maps();
  return mc ? mc->m_MapClip.Get() : nullptr;
}

EnemyJump* EnemyBase::Jumper() const { return GetComponent<EnemyJump>(); }

void EnemyBase::PlaySound(SoundType type) const {
  if (SoundSys* s = SoundSys::Instance(world())) s->PlaySoundByType(type);
}

bool EnemyBase::InBattle() const { return gameObject() && gameObject()->activeInHierarchy(); }

// A natural health of 0, as before the first set-up, gives 0 instead of a division by zero.
float EnemyBase::HpFraction() const { return naturalHp > 0.0f ? curHp / naturalHp : 0.0f; }

// ---------------------------------------------------------------------------------------------
// lifecycle

void EnemyBase::ResolveMaterials() {
  // A material that is already set is kept; the stored names fill just the gaps.
  engine::World& w = world();
  auto resolve = [&w](std::shared_ptr<engine::Material>& m, const std::string& name) {
    if (!m) m = FindMaterial(w, name);
  };
  resolve(boomBlackMat, matNames_.boomBlackMat);
  resolve(normalMat, matNames_.normalMat);
  resolve(fireMat, matNames_.fireMat);
  resolve(animalMat, matNames_.animalMat);
  resolve(frozenMat, matNames_.frozenMat);
  resolve(ghostMaterial, matNames_.ghostMaterial);
  // An unnamed entry is still added as null, which keeps the positions right: InitData reads the
  // material of chapter 2 from index 1.
  if (m_MaterialList.empty())
    for (const std::string& n : matNames_.m_MaterialList) m_MaterialList.push_back(FindMaterial(w, n));
}

void EnemyBase::Awake() {
  ResolveMaterials();
  if (!m_anim) m_anim = GetComponentInChildren<engine::Animation>(true);
}

// Puts the speed factors listed here back to 1, because UpdateSpeed multiplies them and a 0 left
// by a stun would hold a reused enemy in place. The effect objects stay attached and are just
// hidden, ready for ShowEffect to show again.
void EnemyBase::OnEnable() {
  slowDownF = hammerSpeedF = summonF = naturaTotemsSpeedF = bossSpeed = bossStateSpeed = 1.0f;
  otherUpSpeedP = groundStingSpeedP = iceSlownSpeedF = frozenPercent = thumbtackSpeedF = 1.0f;
  dreadSpeedF = thunderstormWeatherSpeedF = buffIceThronSpeedF = 1.0f;
  for (auto* go : {&iceEffectGo, &humanCannonEffectGo, &animalClampEffectGo, &boxingFlyEffectGo,
                   &bleedEffectGo, &dreadEffectGo, &buffAttackBurnEffect, &electricShockEffect,
                   &buffIceThronEffectGo})
    HideEffect(*go);
}

void EnemyBase::OnDisable() {
  // During shutdown the pool and the tween manager are left alone, since other parts of the world
  // may already be going away.
  if (world().isShuttingDown()) return;
  if (world().Get<GameManager>().IsPlaying()) RecycleEffects();
  KillOwnTweens();
}

void EnemyBase::RecycleEffects() {
  auto& pool = world().Get<PoolManager>();
  // The list is moved out first, so the member is already empty while the loop runs and nothing
  // that recycling sets off can change the list being walked. Effects that are gone, switched off
  // or being destroyed are passed over.
  const auto list = std::move(allEffectList);
  allEffectList.clear();
  for (const auto& r : list)
    if (engine::GameObject* go = r.Get(); go && go->activeSelf() && !go->isDestroying())
      pool.RecycleObject(go);
}

// Stops whatever could still move, turn or scale this object or call back into it. InitData and
// OnDisable both need this: a sink tween left running would drag a reused enemy down and then
// report it killed.
void EnemyBase::KillOwnTweens() {
  if (sinkTween_) sinkTween_->Kill();
  sinkTween_.reset();
  if (rotateTween_) rotateTween_->Kill();
  rotateTween_.reset();
  if (m_Sequence) m_Sequence->Kill();
  // Scale and move tweens of this enemy's transform (squash, launches) go with it too.
  if (engine::TweenManager* tm = world().TryGet<engine::TweenManager>()) tm->Kill(gameObject());
}

void EnemyBase::Update() {
  const GameManager& gm = world().Get<GameManager>();
  // Effect clocks, timers and movement all run from BaseUpdate, so a pause holds them together.
  if (!gm.IsPlaying() || gm.IsPause()) return;
  BaseUpdate();
}

// ---------------------------------------------------------------------------------------------
// set-up and appearance

void EnemyBase::InitData(int _wayId, float speedUp, float hpUp, const EnemyInfo& enemyInfo,
                         int _waiPointId, bool isNormal) {
  // A new life: nothing of the previous one may act on it.
  KillOwnTweens();
  isDied_ = false;
  // The bar of the previous life has its own game object, so it is destroyed here before a new one
  // is made further down.
  if (EnemyHp* old = _enemyHp.Get()) world().Destroy(old->gameObject());
  _enemyHp.Reset();

  SceneControl* scene = Scene();
  clipSpeedF = (scene && scene->IsSpecialLevel ? CommonParameter::enemyClipSpeedF : 1.0f) *
               clipMultiple;

  if (!m_MaterialList.empty()) {
    // A special level's row is in the special levels' table: its chapter picks the look too.
    const LevelDataMgr& levels = world().Get<LevelDataMgr>();
    const LevelInfo* row = !scene ? nullptr
                           : scene->IsSpecialLevel ? levels.GetLevelInfoPro(scene->CurLevelPro)
                                                   : levels.GetLevelInfo(scene->CurLevel);
    const int chapter = row ? row->chapterId : 0;
    // Chapters count from 1 and the list from 0: with three materials, chapter 3 takes index 2,
    // while chapters 0 and 4 are logged and leave normalMat alone.
    if (chapter >= 1 && static_cast<size_t>(chapter) <= m_MaterialList.size()) {
      normalMat = m_MaterialList[static_cast<size_t>(chapter - 1)];
    } else {
      Debugger::LogError(gameObject()->name() + ": no material for chapter " +
                         std::to_string(chapter) + " (" + std::to_string(m_MaterialList.size()) +
                         " listed); the normal material stays");
    }
  }
  const bool black = world().Get<SecretComboMgr>().CurState() == GameSecretState::Black;
  // This has to follow the chapter's choice, which would otherwise overwrite the ghost look.
  if (black && normalMat && ghostMaterial) normalMat = ghostMaterial;
  if (engine::GameObject* light = lightGo.Get()) light->SetActive(black);

  isEnd = false;
  m_EnemyType = enemyInfo.enemyType;
  enemyId = enemyInfo.enemyId;
  wayId = _wayId;
  // The given point counts as already reached: AddWayPointId adds one before it asks for a target,
  // so a start value of 0 heads for point 1.
  wayPointId = _waiPointId;
  m_MoveState = EnemyMoveState::Normal;
  baseSpeed = moveSpeed * speedUp;
  speedUpPerent = speedUp;
  // A totalHp of 200 with hpUp 1.5 starts at 300, and both values are equal, so the enemy begins
  // at full health.
  naturalHp = curHp = static_cast<float>(totalHp) * hpUp;

  m_enemyBroken = GetComponent<EnemyBroken>();
  // Handed over after the chapter and ghost choices, so the broken pieces get the final normal
  // material.
  if (EnemyBroken* broken = m_enemyBroken.Get()) broken->SetPrefabMaterial(normalMat);
  if (UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance())
    _enemyHp = fx->CreateEnemyHp<EnemyHp>(&transform());
  m_rigidbody = GetComponent<engine::Rigidbody>();

  // A normal start goes on from the way point given; otherwise the path is looked up again from
  // the ground piece below the enemy.
  if (isNormal) AddWayPointId();
  else ReSetWayPos(RayCastGround());
  // Placed past its path's end (a car broken on the house's doorstep releases its chickens
  // there), the enemy has already cost the house its point and gone back to the pool: nothing of
  // the set-up is left for it, and its appearance could not start on a switched-off object.
  if (isEnd && !gameObject()->activeInHierarchy()) return;

  m_VerticalState = normalVerticalState = enemyInfo.normalState;

  // Old routines must stop before ShowTime, which starts the delayed end of the appearance;
  // stopping them afterwards would cancel that too.
  StopAllRoutines();
  RestartSequence();
  ShowTime();

  isThumbtackBleed = isDreadState = isFactoryBoxing = isBurn = isBlackMat = false;
  isFrozenTime = isAnimalControl = isThunderstormWeather = isElectricShock = false;
  isBuffAttackBurn = false;
  // The material is chosen from several of the flags just cleared, so this call has to come after
  // them.
  SetModeMaterial();

  if (m_EnemyType == EnemyType::Boss)
    if (EnemySpawner* sp = Spawner()) sp->OnBossInfoRefreshClick.Raise(curHp, naturalHp);
  if (normalMode && otherMode) {
    normalMode->SetActive(true);
    otherMode->SetActive(false);
  }
  secretComboNum = 0;
  isSecretCombo = false;
  // The callbacks of named timers capture this enemy, so one left from the previous life could end
  // an effect of the new one too early.
  m_Timers.Clear();
  if (EnemyJump* jump = Jumper()) jump->SetJumpTime(speedUp);
  // Cell queries may reach a new enemy before its first frame.
  UpdateCurMapId();
}

// Turns a share of a clip into seconds at the current clip speed, held between 0 and the clip's
// length. A 1 second clip with share 0.25 at speed 2 gives 0.125; with share 0.99 at speed 0.5 the
// 1.98 is cut to 1.
float EnemyBase::ScaledFade(float length, float share) const {
  // A template speed of 0 would divide by zero: the clip then takes its whole length.
  if (!(clipSpeedF > 0.0f)) return length;
  return engine::Mathf::Clamp(length * share / clipSpeedF, 0.0f, length);
}

void EnemyBase::ShowTime() {
  m_BehaviourState = EnemyBehaviourState::Appence;
  if (m_EnemyType != EnemyType::Special) {
    // Height is dropped so the enemy turns without tilting, and a target straight above or below
    // gives no direction to look in, so the rotation stays.
    engine::Vector3 d = targetPos - transform().position();
    d.y = 0.0f;
    if (d.SqrMagnitude() > engine::Mathf::Epsilon) transform().LookAt(transform().position() + d);
  }
  CrossFadeAnimation(kAppearanceClip, true, false);
  const float len = ClipLength(kAppearanceClip);
  // The random share lets enemies placed together set off at different moments. A 2 second clip at
  // speed 1 with share 0.5 ends the appearance after 1 second.
  const float delay = ScaledFade(len, world().random().Range(0.0f, 0.99f));
  Delay::DelayInvoke(this, [this] { FinishAppenceBehaviour(); }, delay);
  PlaySound(SoundType::EnemyAppear);
  // An enemy set down on empty ground or water dies at once, with its appearance routine and
  // sequence stopped first.
  if (IsDeadly(RayCastGround())) {
    StopAllRoutines();
    RestartSequence();
    Die(true);
  }
}

// The jump component decides first, then flight, and walking is what remains.
std::string EnemyBase::MoveClipName() const {
  if (const EnemyJump* jump = Jumper()) return jump->GetJumpStateClipName();
  if (normalVerticalState == EnemyVerticalState::Sky) return kFlyClip;
  return kWalkClip;
}

void EnemyBase::StartMoveClip() {
  const EnemyJump* jump = Jumper();
  CrossFadeAnimation(jump ? jump->GetJumpStateClipName() : std::string(kWalkClip), true, false);
}

// Ends the appearance once. The delayed call of ShowTime and many hurt methods lead here, and the
// state test makes the later calls do nothing, so a hit can cut the appearance short without the
// delay queueing the clip a second time.
void EnemyBase::FinishAppenceBehaviour() {
  if (m_BehaviourState != EnemyBehaviourState::Appence) return;
  const std::string clip = MoveClipName();
  if (engine::Animation* anim = m_anim.Get()) {
    // The fade shortens as clips run faster: 0.2 seconds at speed 1, 0.1 at speed 2. A speed of 0
    // gives no fade instead of a division by zero.
    const float fade = clipSpeedF > 0.0f ? std::max(0.0f, 0.2f / clipSpeedF) : 0.0f;
    if (engine::AnimationState* s = anim->CrossFadeQueued(clip, fade)) s->SetSpeed(clipSpeedF);
  }
  m_BehaviourState = EnemyBehaviourState::Move;
}

// ---------------------------------------------------------------------------------------------
// path

void EnemyBase::AddWayPointId() {
  // Steps to the next way point and either turns towards it or, at the path's end, takes the enemy
  // out of battle. InitData, ReSetWayPos and BaseUpdate come through here, so after a call the
  // enemy may be gone and isEnd must be tested before going on.
  ++wayPointId;
  EnemySpawner* sp = Spawner();
  if (!sp) return;
  // The spawner fills isEnd and targetDirection along with the target, so isEnd is valid for the
  // test that follows.
  targetPos = sp->GetWayPointPos(wayId, wayPointId, isEnd, targetDirection, nullptr);
  if (!isEnd) {
    EnemyRotate();
    return;
  }
  m_BehaviourState = EnemyBehaviourState::Die;
  // The enemy leaves the battle here: a hit arriving in the same frame must not kill or pay.
  isDied_ = true;
  // A boss that gets through loses the game outright; it costs no house health and is not given
  // back to the spawner here.
  if (m_EnemyType == EnemyType::Boss) {
    world().Get<GameManager>().GameOver(false);
    return;
  }
  if (SceneControl* scene = Scene()) scene->CutHp();
  sp->DestroyEnemy(gameObject());
}

void EnemyBase::ReSetWayPos(GroundUnit* curUnit) {
  // The spawner sets wayId and wayPointId anew from the piece the enemy stands on, after which the
  // usual step picks the target.
  if (EnemySpawner* sp = Spawner()) sp->GetNewWayPointInfo(curUnit, wayId, wayPointId);
  AddWayPointId();
}

// Turns the enemy towards targetPos about the vertical axis, over a random 0.3 to 1 second. A
// running turn is killed first, so two tweens do not pull at the same rotation.
void EnemyBase::EnemyRotate() {
  if (m_EnemyType == EnemyType::Special) {
    transform().SetRotation(engine::Quaternion::identity());
    return;
  }
  const engine::Vector3 dir = targetPos - transform().position();
  const engine::Vector3 fwd = engine::Vector3::forward();
  const float angle = engine::Vector3::Angle(fwd, dir);
  // Angle gives 0 to 180 without a side, and the cross product supplies it: a target to the right
  // of world forward gives +90, one to the left -90.
  const float dot = engine::Vector3::Dot(engine::Vector3::Cross(fwd, dir), transform().up());
  const float sign = dot < 0.0f ? -1.0f : 1.0f;
  float yaw = transform().eulerAngles().y;
  // Brings the yaw into the signed range of the target angle. An enemy already facing left reads
  // 270, which becomes -90 and matches, so no needless turn starts.
  if (yaw > 180.0f) yaw -= 360.0f;
  const float target = angle * sign;
  // A small allowance so a turn of exactly 5 degrees counts as one, whatever the rounding.
  if (std::fabs(yaw - target) <= kTurnThreshold + 1e-3f) return;
  if (rotateTween_) rotateTween_->Kill();
  rotateTween_ = engine::Tweens::DoRotate(transform(), {0.0f, target, 0.0f},
                                          world().random().Range(0.3f, 1.0f),
                                          engine::RotateMode::Fast);
  rotateTween_->SetId(kRotateTweenId);
}

void EnemyBase::UpdateSpeed() {
  // One factor of 0 stops the enemy whatever the others say, and effects that overlap multiply:
  // 0.5 and 0.8 leave 0.4 of the speed. Each effect must therefore restore its own factor when it
  // ends.
  naturalSpeed = baseSpeed * naturalSpeedP * slowDownF * hammerSpeedF * summonF *
                 naturaTotemsSpeedF * bossSpeed * bossStateSpeed * otherUpSpeedP *
                 groundStingSpeedP * iceSlownSpeedF * frozenPercent * thumbtackSpeedF *
                 dreadSpeedF * thunderstormWeatherSpeedF * buffIceThronSpeedF;
}

engine::Vector2 EnemyBase::CellIdUnder(const MapClip& map, engine::Vector3 pos) {
  // A piece counts when it lies within 0.5 of pos in x and in z; pieces sit within 0.1 of their
  // cell, so only cells whose centre is within 0.6 can hold one: at most two columns and two
  // rows. Of several, the grid's list order (row by row) makes the later one win.
  const engine::Vector3 local = pos - map.originPos;
  // At local x 2.45 this spans columns 2 to 3, since 1.85 rounds up to 2 and 3.05 down to 3. At
  // exactly 2 it is column 2 alone.
  const int c0 = engine::Mathf::CeilToInt(local.x - 0.6f);
  const int c1 = engine::Mathf::FloorToInt(local.x + 0.6f);
  const int r0 = engine::Mathf::CeilToInt(local.z - 0.6f);
  const int r1 = engine::Mathf::FloorToInt(local.z + 0.6f);
  // Stays at -1, -1 when no piece lies under the position.
  engine::Vector2 found{-1.0f, -1.0f};
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) {
      const MapCell* cell = map.GetMapCell({static_cast<float>(c), static_cast<float>(r)});
      if (!cell) continue;
      for (const GroundUnit* g : {cell->floor.Get(), cell->wall.Get()}) {
        if (!g) continue;
        const engine::Vector3 p = g->transform().position();
        if (std::fabs(p.x - pos.x) <= 0.5f && std::fabs(p.z - pos.z) <= 0.5f) found = g->mapId;
      }
    }
  return found;
}

void EnemyBase::UpdateCurMapId() {
  const MapClip* map = Map();
  curMapId = map ? CellIdUnder(*map, transform().position()) : engine::Vector2{-1.0f, -1.0f};
}

// One frame of the enemy in fixed order: cell, speed, aura ramp, movement, effect clocks, named
// timers, ice thorn. The speed is computed before the clocks run, so a factor they change moves
// the enemy differently from the next frame on.
void EnemyBase::BaseUpdate() {
  const float dt = world().time().deltaTime;
  UpdateCurMapId();
  UpdateSpeed();
  UpdateTotemsSpeed(dt);
  // At the path's end the enemy has left the battle, so it neither moves nor takes ticks of
  // damage.
  if (isEnd) return;
  // Launched or otherwise forced movement is left to the code that set the state; walking here
  // would fight with it over the position.
  if (m_BehaviourState == EnemyBehaviourState::Move && m_EnemyType != EnemyType::Special &&
      IsWalkingState(m_MoveState)) {
    const engine::Vector3 p =
        engine::Vector3::MoveTowards(transform().position(), targetPos, naturalSpeed * dt);
    transform().SetPosition(p);
    // Arrival is a distance within kArriveDistance, not equality, so rounding cannot keep the
    // enemy at a point for good.
    if (engine::Vector3::Distance(p, targetPos) <= kArriveDistance) AddWayPointId();
  }
  // Every step below may end this life (a lethal tick recycles the enemy): stop at once then.
  using Step = void (EnemyBase::*)(float);
  static constexpr Step kClocks[] = {
      &EnemyBase::UpdateFirePool,    &EnemyBase::UpdateBurn,           &EnemyBase::UpdateHammer,
      &EnemyBase::UpdateBlack,       &EnemyBase::UpdateGroundSting,    &EnemyBase::UpdateIceSlow,
      &EnemyBase::UpdateLawnMower,   &EnemyBase::UpdateFrozen,         &EnemyBase::UpdateSecretCombo,
      &EnemyBase::UpdateAnimalStruggle, &EnemyBase::UpdateThumbtackBleed,
      &EnemyBase::UpdateAttackBurn};
  for (Step s : kClocks) {
    if (!InBattle() || isEnd) return;
    (this->*s)(dt);
  }
  if (!InBattle()) return;
  m_Timers.Tick(dt);
  // A timer callback may also have switched the enemy off, so this is tested again before its cell
  // and effects are used.
  if (!InBattle()) return;
  UpdateIceThorn();
}

// ---------------------------------------------------------------------------------------------
// animation and look

float EnemyBase::ClipLength(std::string_view name) const {
  const engine::Animation* anim = m_anim.Get();
  return anim ? anim->ClipLength(name) : 0.0f;
}

// Starts a clip, faded or at once, and does nothing without a name or an animation. The mode
// decides whether clips on other layers stop as well.
void EnemyBase::CrossFadeAnimation(std::string_view animName, bool Fade, bool StopAll) {
  engine::Animation* anim = m_anim.Get();
  if (animName.empty() || !anim) return;
  const engine::PlayMode mode = StopAll ? engine::PlayMode::StopAll : engine::PlayMode::StopSameLayer;
  if (Fade) {
    const float len = anim->ClipLength(animName);
    // The fade takes a random 10 to 25 percent of the clip, shortened at higher clip speed: 0.2 of
    // a 1 second clip at speed 2 is 0.1 seconds.
    anim->CrossFade(animName, ScaledFade(len, world().random().Range(0.1f, 0.25f)), mode);
  } else {
    anim->Play(animName, mode);
  }
  // Set on each start, because SetAniNormalizedTime leaves its clip at speed 0 and a later walk
  // would otherwise stand still.
  if (engine::AnimationState* s = anim->GetState(animName)) s->SetSpeed(clipSpeedF);
}

// Shows a clip as a still pose: the clip is started at the wanted time and its speed then set to
// 0, so it holds there until another call moves it.
void EnemyBase::SetAniNormalizedTime(std::string_view clipName, float time) {
  engine::Animation* anim = m_anim.Get();
  if (!anim) return;
  engine::AnimationState* s = anim->GetState(clipName);
  if (!s) return;
  s->SetTime(time);
  s->SetSpeed(1.0f);
  anim->Play(clipName);
  s->SetSpeed(0.0f);
}

// Picks one look when several effects overlap, the earlier test winning. An enemy frozen while
// burning shows the frozen material, and when the ice ends the burn material returns, because the
// burn flag is still set.
std::shared_ptr<engine::Material> EnemyBase::StateMaterial() const {
  if (isFrozenTime) return frozenMat;
  if (isBlackMat) return boomBlackMat;
  if (isBurn || isFirePool) return fireMat;
  if (isAnimalControl || isThunderstormWeather) return animalMat;
  return normalMat;
}

// To be called after a flag read by StateMaterial changes; the flags alone alter nothing on
// screen. Without a model or a material the current look stays.
void EnemyBase::SetModeMaterial() {
  engine::GameObject* mode = m_Mode.Get();
  if (!mode) return;
  std::shared_ptr<engine::Material> mat = StateMaterial();
  if (!mat) return;
  // Just the skinned meshes are changed, so particle or line renderers below the model keep their
  // own materials.
  for (engine::Renderer* r : mode->GetComponentsInChildren<engine::Renderer>(true))
    if (r->kind() == engine::RendererKind::SkinnedMesh) r->SetSharedMaterial(mat);
}

void EnemyBase::AddTimer(std::string_view name, float time, NamedTimers::Callback cb) {
  m_Timers.AddTimer(name, time, std::move(cb));
}

// ---------------------------------------------------------------------------------------------
// probes

GroundUnit* EnemyBase::RayCastGround() const {
  // Finds the ground piece below the enemy, or null. The two extra rays, 0.1 off to either side on
  // a diagonal, catch an enemy standing over the gap between two pieces where the middle ray slips
  // through.
  const engine::PhysicsWorld* physics = world().TryGet<engine::PhysicsWorld>();
  if (!physics) return nullptr;
  const engine::LayerMask mask = engine::LayerMask::FromLayer(engine::Layers::GroundUnit);
  const engine::Vector3 p = transform().position();
  for (engine::Vector3 off : {engine::Vector3{0, 0, 0}, engine::Vector3{0.1f, 0, -0.1f},
                              engine::Vector3{-0.1f, 0, 0.1f}}) {
    // The ray starts at a fixed height of 2 and reaches down to -1, whatever the enemy's own
    // height, so one in the air within that span is probed like one on the ground.
    const engine::Ray ray({p.x + off.x, 2.0f, p.z + off.z}, engine::Vector3::down());
    if (auto hit = physics->Raycast(ray, 3.0f, mask))
      if (hit->gameObject)
        if (auto* unit = hit->gameObject->GetComponentInParent<GroundUnit>()) return unit;
  }
  return nullptr;
}

GroundUnit* EnemyBase::RayCastHorizonDirection(engine::Vector3 direction) const {
  const engine::PhysicsWorld* physics = world().TryGet<engine::PhysicsWorld>();
  if (!physics) return nullptr;
  // Cast from the fixed height 1 and just 0.3 long, so it meets pieces that stand up right beside
  // the enemy, not the floor.
  const engine::Vector3 p = transform().position();
  const engine::Ray ray({p.x, 1.0f, p.z}, direction);
  if (auto hit = physics->Raycast(ray, 0.3f,
                                  engine::LayerMask::FromLayer(engine::Layers::GroundUnit)))
    if (hit->gameObject) return hit->gameObject->GetComponentInParent<GroundUnit>();
  return nullptr;
}

GroundUnit* EnemyBase::RayCastHorizon(DirectionType direction) const {
  switch (direction) {
    case DirectionType::Right: return RayCastHorizonDirection(engine::Vector3::right());
    case DirectionType::Back: return RayCastHorizonDirection(engine::Vector3::back());
    case DirectionType::Left: return RayCastHorizonDirection(engine::Vector3::left());
    default: return RayCastHorizonDirection(engine::Vector3::forward());
  }
}

// ---------------------------------------------------------------------------------------------
// kinds

void EnemyBase::StartSummon(std::string_view clipName, float& clipTime) {
  // A factor of 0 holds the enemy still for the summon. The clip's length goes back through
  // clipTime, and the caller has to call EndSummon, as nothing here does so.
  summonF = 0.0f;
  CrossFadeAnimation(clipName, true, false);
  clipTime = ClipLength(clipName);
}

void EnemyBase::EndSummon() {
  summonF = 1.0f;
  CrossFadeAnimation(kWalkClip, true, false);
}

void EnemyBase::GiveOutSkill(std::string_view clipName, std::string_view idleClip, bool isGive,
                             GroundUnit* target) {
  // Without a skill to give out, the boss just stops and idles. bossSpeed stays 0 on both paths
  // until EndBossSkillWait sets it back to 1.
  if (!isGive) {
    bossSpeed = 0.0f;
    CrossFadeAnimation(idleClip, true, false);
    return;
  }
  // While this flag is set, Hurt_Hammer returns before it stops the routines, so a hammer blow
  // cannot cut off the end of the skill.
  isGiveOutSkill = true;
  RestartSequence();
  StopAllRoutines();
  // Any launch or hammer state is dropped, so the skill is played from plain ground movement.
  m_VerticalState = EnemyVerticalState::Ground;
  m_MoveState = EnemyMoveState::Normal;
  m_BehaviourState = EnemyBehaviourState::Move;
  bossSpeed = 0.0f;
  if (target) {
    engine::Vector3 d = target->transform().position() - transform().position();
    d.y = 0.0f;
    if (d.SqrMagnitude() > engine::Mathf::Epsilon) transform().LookAt(transform().position() + d);
  }
  CrossFadeAnimation(clipName, true, false);
  // The views may point to text that is gone by the time the clip ends, so the delayed call keeps
  // its own copy of the idle name.
  const std::string idle(idleClip);
  Delay::DelayInvoke(
      this,
      [this, idle] {
        isGiveOutSkill = false;
        CrossFadeAnimation(idle, true, false);
      },
      ClipLength(clipName));
}

void EnemyBase::EndBossSkillWait() {
  // The boss may have been turned to a skill target, so it faces its way point again before it
  // walks on.
  EnemyRotate();
  bossSpeed = 1.0f;
  CrossFadeAnimation(kWalkClip, true, false);
}

void EnemyBase::IncreaseSpeed(float targetP) {
  if (m_EnemyType == EnemyType::Boss) return;
  otherUpSpeedP = targetP;
  // The jump takes the level's speed-up into account as well: a factor of 1.2 on a speedUp of 1.5
  // gives 1.8.
  if (EnemyJump* jump = Jumper()) jump->SetJumpTime(otherUpSpeedP * speedUpPerent);
}

void EnemyBase::HpDebuff(float numberF) {
  // Both values shrink together, so the health fraction stays the same: 50 of 100 with 0.8 becomes
  // 40 of 80.
  naturalHp *= numberF;
  curHp *= numberF;
}

// ---------------------------------------------------------------------------------------------
// auras

void EnemyBase::StartTotemsAddHp(float time, float hp) {
  totemsAddHpTime = time;
  totemsHp = hp;
  curTotemsAddHpTime = 0.0f;
}

void EnemyBase::TotemsAddHp(float stepTime) {
  if (m_EnemyType != EnemyType::Normal) return;
  // Collects the time spent inside the aura and heals once per full interval. With an interval of
  // 1 second, 1.2 collected heals once and leaves 0.2 for the next, so uneven frames do not lose
  // time; health is capped at naturalHp.
  curTotemsAddHpTime += stepTime;
  if (curTotemsAddHpTime < totemsAddHpTime) return;
  curTotemsAddHpTime -= totemsAddHpTime;
  curHp = std::min(curHp + totemsHp, naturalHp);
}

void EnemyBase::StartTotemsAddSpeed(float speedF, float time) {
  // Stores the aura's target factor and ramp time and starts the ramp up; UpdateTotemsSpeed then
  // moves the factor frame by frame.
  totemsSpeedF = speedF;
  upSpeedTime = time;
  isChangeSpeed = isTotemsAddSpeed = true;
}

void EnemyBase::TotemsAddSpeed() {
  // Staying inside an aura turns the ramp upward again after leaving another one that overlaps it;
  // whether a ramp is running is left as it is.
  if (!isTotemsAddSpeed) isTotemsAddSpeed = true;
}

void EnemyBase::EndTotemsAddSpeed() {
  // An enemy that is in no speed aura starts no ramp down.
  if (!isTotemsAddSpeed) return;
  isChangeSpeed = true;
  isTotemsAddSpeed = false;
}

namespace {
/// True when other is an aura volume of this very enemy (a totem is not healed by its own aura).
bool IsOwnAura(const EnemyBase* self, const engine::Collider* other) {
  return other->gameObject()->GetComponentInParent<EnemyBase>() == self;
}
}  // namespace

void EnemyBase::OnTriggerEnter(engine::Collider* other) {
  if (m_EnemyType == EnemyType::Special || !other) return;
  engine::GameObject* go = other->gameObject();
  // The cheap tag test comes before the walk up the parents, since colliders that are no totem
  // aura end here.
  if (!go->CompareTag(kTagTotemsAddHp) && !go->CompareTag(kTagTotemsAddSpeed)) return;
  if (IsOwnAura(this, other)) return;
  if (go->CompareTag(kTagTotemsAddHp)) {
    if (const auto* aura = go->GetComponentInParent<EnemyTotemsAddHp>())
      StartTotemsAddHp(aura->totemsAddHpTime, aura->totemsHp);
  } else if (go->CompareTag(kTagTotemsAddSpeed)) {
    if (const auto* aura = go->GetComponentInParent<EnemyTotemsAddSpeed>())
      StartTotemsAddSpeed(aura->totemsSpeedF, aura->upSpeedTime);
  }
}

void EnemyBase::OnTriggerStay(engine::Collider* other, float stepTime) {
  if (m_EnemyType == EnemyType::Special || !other) return;
  // Every trap volume an enemy stands in calls this each frame: the tag comes first, the walk
  // up the other's parents only for the totem auras.
  engine::GameObject* go = other->gameObject();
  const bool hp = go->CompareTag(kTagTotemsAddHp);
  if (!hp && !go->CompareTag(kTagTotemsAddSpeed)) return;
  if (IsOwnAura(this, other)) return;
  if (hp) TotemsAddHp(stepTime);
  else TotemsAddSpeed();
}

void EnemyBase::OnTriggerExit(engine::Collider* other) {
  if (m_EnemyType == EnemyType::Special || !other) return;
  // Just the speed aura needs an end: healing is driven by the stay calls and stops when they do.
  if (other->gameObject()->CompareTag(kTagTotemsAddSpeed) && !IsOwnAura(this, other)) EndTotemsAddSpeed();
}

void EnemyBase::UpdateTotemsSpeed(float dt) {
  // Moves the aura factor between 1 and totemsSpeedF in equal steps. For 1.5 over 2 seconds a
  // frame of 0.1 adds 0.025, so 20 such frames reach the top; leaving goes down at the same rate.
  if (m_EnemyType != EnemyType::Normal || !isChangeSpeed) return;
  // A ramp time of 0 reaches the end at once instead of dividing by zero.
  const float step = upSpeedTime > 0.0f ? (totemsSpeedF - 1.0f) * dt / upSpeedTime
                                        : std::fabs(totemsSpeedF - 1.0f) + 1.0f;
  if (isTotemsAddSpeed) {
    naturaTotemsSpeedF += step;
    if (naturaTotemsSpeedF >= totemsSpeedF) {
      naturaTotemsSpeedF = totemsSpeedF;
      isChangeSpeed = false;
    }
  } else {
    naturaTotemsSpeedF -= step;
    if (naturaTotemsSpeedF <= 1.0f) {
      naturaTotemsSpeedF = 1.0f;
      isChangeSpeed = false;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// damage and death

float EnemyBase::ApplyModifiers(float damage) const {
  // Applies the scene-wide damage multiplier and, on an endless level, the debuff: a value of 20
  // leaves 80 percent. Without a scene the damage is unchanged.
  if (const SceneControl* scene = Scene()) {
    damage = scene->AllInDamageUpPercent * damage;
    if (scene->IsEndlessLevel) {
      const int v = world().Get<LevelDataMgr>().GetValueByDebuffEnum(DeBuffEnum::LimitMoney);
      damage *= static_cast<float>(100 - v) / 100.0f;
    }
  }
  return damage;
}

void EnemyBase::ShowHitFeathers(bool isContinue) {
  const engine::GameObject* templ = (isContinue ? m_continueFeatherEffect : m_featherEffect).Get();
  if (!templ) return;
  engine::GameObject* parent = m_springEffectTf.Get();
  // Remembered in allEffectList, so RecycleEffects can return the feathers if the enemy is
  // switched off before they are done.
  engine::GameObject* fx = TakePooled(templ, parent ? &parent->transform() : nullptr, true);
  if (!fx) return;
  if (parent) fx->transform().SetLocalPosition(engine::Vector3::zero());
  else fx->transform().SetPosition(transform().position());
  fx->SetActive(true);
}

void EnemyBase::CutHp(float _leftHp, int id, bool isContinue, bool isBuffEffect, TrapBox* _trap) {
  // Hits can arrive after death, for instance from a second source in the same frame; they must
  // not pay or kill again.
  if (isDied_) return;
  float damage = ApplyModifiers(_leftHp);
  bool critical = false;
  // Damage that itself comes from a wave buff skips these rolls. Without that, a shock on a
  // neighbour could set off another shock there, and so on from enemy to enemy.
  if (!isBuffEffect) {
    critical = Buff_UnstableAttack();
    // A critical hit of 100 becomes 150 to 200, and the wave buffs below take their share of this
    // raised value.
    if (critical) damage *= world().random().Range(1.5f, 2.0f);
    Buff_ElectricShock(damage, id);
    Buff_AttackBurn(damage, id);
    Buff_Icicle(damage, id);
  }
  curHp -= damage;
  ShowHitFeathers(isContinue);
  if (EnemyHp* bar = _enemyHp.Get()) bar->UpdateMonsterHP(curHp, naturalHp);
  if (UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance())
    fx->CreateEnemyHpGo(engine::Mathf::RoundToInt(damage), &transform(), id, critical);
  OnCutHpAction.Raise(HpFraction());
  // With hpPrecent 0.5 the second look appears at half health. Healing does not switch it back;
  // InitData shows the first look again for a new life.
  if (HpFraction() <= hpPrecent && normalMode && otherMode) {
    normalMode->SetActive(false);
    otherMode->SetActive(true);
  }
  if (m_EnemyType == EnemyType::Boss)
    if (EnemySpawner* sp = Spawner()) sp->OnBossInfoRefreshClick.Raise(curHp, naturalHp);
  // Done before Die, which may hand the object back, so the last pieces still break off from the
  // living model.
  BreakPartsFor(PowerByHurt(damage, naturalHp));
  // The actions raised above run other code, so the death flag is tested once more.
  if (curHp <= 0.0f && !isDied_) {
    Die(false);
    SpecialBuffTrapWithDie(_trap);
  }
}

// Breaks the group of parts that belongs to the remaining health. Empty or missing groups leave
// the model whole.
void EnemyBase::BreakPartsFor(float power) {
  EnemyBroken* broken = m_enemyBroken.Get();
  if (!broken) return;
  const int n = broken->GroupCount();
  if (n <= 0) return;
  // With 90 health and 3 groups a share is 30: between 30 and 60 group 0 breaks, between 0 and 30
  // group 1, and at 0 or less group 2. Above 60 nothing breaks.
  const float share = naturalHp / static_cast<float>(n);
  for (int i = 0; i < n; ++i) {
    const float lo = share * static_cast<float>(n - 2 - i);
    const float hi = share * static_cast<float>(n - 1 - i);
    if (lo < curHp && curHp < hi) {
      broken->Broken(i, power);
      return;
    }
    if (curHp <= 0.0f) {
      broken->Broken(n - 1, power);
      return;
    }
  }
}

// Picks the force for broken parts by comparing the hit with full health, not with what is left.
float EnemyBase::PowerByHurt(float _leftHp, float _naturalHp) const {
  const MapControl* mc = Maps();
  if (!mc || mc->m_hurtLevel.empty()) {
    Debugger::LogError("PowerByHurt: the map controller lists no hurt level; power 1 is used");
    return HurtLevel{}.m_power;
  }
  const int n = static_cast<int>(mc->m_hurtLevel.size());
  int index = 0;
  // For 3 levels and 90 health, a hit of 95 takes index 2, one of 70 index 1 since it is above 60,
  // and one of 30 index 0.
  if (_leftHp >= _naturalHp) index = n - 1;
  else if (_leftHp > _naturalHp / 3.0f + _naturalHp / 3.0f) index = n - 2;
  else if (_leftHp > 0.0f) index = n - 3;
  // With fewer than three levels the index could fall to -1, so it is held inside the list.
  index = std::clamp(index, 0, n - 1);
  return mc->m_hurtLevel[static_cast<size_t>(index)].m_power;
}

void EnemyBase::Die(bool isSpecialDie) {
  if (isDied_) return;
  // Set before anything else runs, so a hit caused by the death itself is turned away by CutHp.
  isDied_ = true;
  m_BehaviourState = EnemyBehaviourState::Die;
  OnDieAction.Raise(isSpecialDie);
  // A terrain death sinks first and reports to the spawner when the tween is done; a normal death
  // reports at once.
  if (isSpecialDie) {
    TerrainDeath();
  } else {
    PlaySound(SoundType::EnemyDie);
    if (EnemySpawner* sp = Spawner()) sp->KillEnemy(CommonParameter::KillPrice(enemyId), gameObject());
  }
  if (TrapSpawner* traps = TrapSpawner::Instance(world())) traps->UpdateLawnMoverPlaysound();
  world().Get<TaskDataMgr>().TaskDataRecord(TaskType::KillEnemy, 1);
  // The flag is cleared before the spawner updates the burn sound, so this enemy no longer counts
  // as burning.
  isBuffAttackBurn = false;
  if (EnemySpawner* sp = Spawner()) sp->UpdateAttackBurnSound();
}

void EnemyBase::TerrainDeath() {
  // GetDrowingWaterEffect sets this as well as giving the effect, and it later decides between the
  // water and the magma sound. Without a map controller it stays true.
  bool isNormal = true;
  const engine::GameObject* splash = nullptr;
  if (MapControl* mc = Maps()) splash = mc->GetDrowingWaterEffect(isNormal);
  if (splash) {
    if (engine::GameObject* fx = world().Get<PoolManager>().GetObject(splash)) {
      const engine::GameObject* at = effectDrowingTf.Get();
      // The splash appears at the marked spot if there is one, otherwise at the enemy, and at a
      // fixed height of 0.3 in both cases.
      const engine::Vector3 p = (at ? at->transform() : transform()).position();
      fx->transform().SetPosition({p.x, 0.3f, p.z});
      fx->SetActive(true);
    }
  }
  // Owned by the actor (not the movement sequence, which launches restart): killed when the
  // enemy is switched off or set up again, so it never removes a later life of this object.
  const int price = CommonParameter::KillPrice(enemyId);
  sinkTween_ = engine::Tweens::DoMoveY(transform(), transform().position().y - kSinkDepth, kSinkTime);
  sinkTween_->SetEase(engine::Ease::InCirc);
  sinkTween_->OnComplete(
      [this, price] {
        sinkTween_.reset();
        if (EnemySpawner* sp = Spawner()) sp->KillEnemy(price, gameObject());
      },
      this);
  PlaySound(isNormal ? SoundType::EnemyDownWater : SoundType::EnemyDie_Magma);
  SceneControl* scene = Scene();
  if (scene) scene->SpecialDieNumber += 1;
  world().Get<TaskDataMgr>().TaskDataRecord(TaskType::TerrainKill, 1);
  world().Get<NewTaskDataMgr>().RecordNewTask(1, 1);
  if (const TrapSkillInfo* skill =
          world().Get<TrapSkillDataMgr>().GetTrapSkillInfo(TrapSkillEnum::TerrainMaster)) {
    const int r = world().random().Range(0, 100);
    // An upValue of 30 pays the extra gold on rolls of 0 to 29.
    if (skill->upValue > static_cast<float>(r) && scene) scene->CurLevelGold += kTerrainMasterGold;
  }
}

void EnemyBase::SpecialBuffTrapWithDie(TrapBox* trap) {
  // The cast gives null for no trap and for other kinds of trap, so just a wall thorn with its
  // special buff goes on to burst.
  auto* thorn = dynamic_cast<TrapBox_WallThorn*>(trap);
  if (!thorn || !thorn->isSpecialBuff) return;
  EnemySpawner* sp = Spawner();
  if (sp) {
    // The nine cells around the enemy's last known cell, its own included.
    std::vector<engine::Vector2> ids;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        ids.push_back({curMapId.x + static_cast<float>(dx), curMapId.y + static_cast<float>(dy)});
    const float damage = thorn->m_TrapInfo.damage * thorn->damagePercent;
    for (engine::GameObject* go : sp->GetEnemyListByMapId(ids)) {
      EnemyBase* e = go ? go->GetComponent<EnemyBase>() : nullptr;
      // The dead enemy itself and others already dying are left out; they may still be in the
      // spawner's list.
      if (!e || e == this || e->m_BehaviourState == EnemyBehaviourState::Die) continue;
      // The neighbours are hit without a trap, so one that dies of this does not burst in turn.
      e->CutHp(damage, 2, false, false, nullptr);
    }
  }
  if (const engine::GameObject* boom = thorn->boomEffect.Get())
    if (engine::GameObject* fx = world().Get<PoolManager>().GetObject(boom)) {
      fx->transform().SetPosition(transform().position());
      fx->SetActive(true);
    }
  PlaySound(SoundType::WallThorn_Boom);
}

// ---------------------------------------------------------------------------------------------
// hurt entries

void EnemyBase::Hurt_Normal(float num, int id) {
  // Ending the appearance before the hit lets the enemy go on moving if it survives. The methods
  // below that do the same have the same reason.
  FinishAppenceBehaviour();
  CutHp(num, id, false, false, nullptr);
}

void EnemyBase::Hurt_Effect(float num, int id) {
  FinishAppenceBehaviour();
  // Passes the damage as a buff effect, so no critical hit and no further wave buff is rolled.
  CutHp(num, id, false, true, nullptr);
}

void EnemyBase::PropBoom(int num) { CutHp(static_cast<float>(num), 0, false, false, nullptr); }

void EnemyBase::ShockWaveHammer(float damage) { CutHp(damage, 0, false, false, nullptr); }

void EnemyBase::Hurt_WallThorn(float num, TrapBox* _trapBox) {
  FinishAppenceBehaviour();
  CutHp(num, 2, false, false, _trapBox);
}

void EnemyBase::Hurt_Furnace(float damage) {
  FinishAppenceBehaviour();
  CutHp(damage, 1, true, false, nullptr);
}

void EnemyBase::FirePoolHurt(float damage, float fireTime) {
  // The fire clock starts again from 0 on each call, so standing in fire keeps the burnt look and
  // it fades fireTime seconds after the last hit.
  CutHp(damage, 1, false, false, nullptr);
  isFirePool = true;
  curFireBoolTime = 0.0f;
  totalFirePoolTime = fireTime;
  SetModeMaterial();
}

void EnemyBase::Hurt_DelayMine(float num, float blackTime) {
  FinishAppenceBehaviour();
  StartBlack(blackTime);
  CutHp(num, 1, false, false, nullptr);
}

void EnemyBase::Hurt_GroundSting(float num, bool isBuff, float high, float _time) {
  FinishAppenceBehaviour();
  CutHp(num, 1, false, false, nullptr);
  // The lift is for normal enemies that walk. The comparison relies on the order of the move
  // states: CompelMove and those after it count as forced movement and are not interrupted.
  if (!isBuff || m_EnemyType != EnemyType::Normal || m_MoveState >= EnemyMoveState::CompelMove) return;
  groundStingSpeedP = 0.0f;
  // Both get the full time, one to count down and one to divide by, so UpdateGroundSting can work
  // out the share that is left.
  groundStingTime = totalGroundStingTime = _time;
  m_MoveState = EnemyMoveState::AdditionalMove;
  isGroundSting = true;
  groundStingFlyHigh = high;
}

void EnemyBase::Hurt_LawnMower(float num, float downF, float keepTime) {
  FinishAppenceBehaviour();
  CutHp(num, 1, true, false, nullptr);
  slowDownF = downF;
  isLawnMowerSlowDown = true;
  // A new hit sets the full time again, so the slow-down lasts keepTime from the latest hit and
  // does not add up.
  curSlowDownTime = keepTime;
}

void EnemyBase::Hurt_Thumbtack(float damage, float dizzinessTime, bool isBuff, float bleedDamage,
                               float bleedTime, const engine::GameObject* effect) {
  FinishAppenceBehaviour();
  CutHp(damage, 1, true, false, nullptr);
  // Other kinds take the damage but are neither stunned nor made to bleed.
  if (m_EnemyType != EnemyType::Normal) return;
  if (m_MoveState < EnemyMoveState::CompelMove) {
    m_MoveState = EnemyMoveState::AdditionalMove;
    CrossFadeAnimation(kPainClip, true, false);
  }
  thumbtackSpeedF = 0.0f;
  AddTimer("ThumbtackDizzness", dizzinessTime, [this] {
    thumbtackSpeedF = 1.0f;
    // After the stun the move clip returns unless a later movement state has taken over, whose own
    // clip must not be replaced.
    if (m_MoveState <= EnemyMoveState::CompelMove) StartMoveClip();
  });
  if (!isBuff) return;
  curThumbtackBleedTime = 0.0f;
  // Bleeding is damage per second, paid out in UpdateThumbtackBleed; its end comes from the timer
  // below.
  thumbtackBleedDamage = bleedDamage;
  isThumbtackBleed = true;
  ShowEffect(bleedEffectGo, effect, true);
  AddTimer("ThumbtackBleed", bleedTime, [this] {
    isThumbtackBleed = false;
    HideEffect(bleedEffectGo);
  });
}

void EnemyBase::Hurt_Hammer(float damage, float speedDownTime, EnemyVerticalState changeState) {
  FinishAppenceBehaviour();
  CutHp(damage, 0, false, false, nullptr);
  // The damage counts in each case, but a boss, a caster in mid skill or an enemy in forced
  // movement is not flattened.
  if (isGiveOutSkill || m_EnemyType != EnemyType::Normal ||
      m_MoveState > EnemyMoveState::AdditionalMove)
    return;
  StopAllRoutines();
  m_MoveState = EnemyMoveState::AdditionalMove;
  // Null means the hammer does not change the vertical state. Otherwise the change lasts until the
  // bounce in UpdateHammer is over.
  if (changeState != EnemyVerticalState::Null) hammerState = m_VerticalState = changeState;
  // A blow that killed must not start scale tweens on an object that may already be back in the
  // pool.
  if (!isDied_) StartHammerSpeedDown(speedDownTime);
}

void EnemyBase::ChickenCannon() {
  // The launch sequence is cut off first, so it cannot go on moving the enemy after its death.
  RestartSequence();
  Die(false);
}

// ---------------------------------------------------------------------------------------------
// status effects

void EnemyBase::HideEffect(engine::Ref<engine::GameObject>& go) {
  // The slot keeps its object while hidden, which lets ShowEffect use it again.
  if (engine::GameObject* g = go.Get()) g->SetActive(false);
}

void EnemyBase::ShowEffect(engine::Ref<engine::GameObject>& slot, const engine::GameObject* templ,
                           bool atLocalZero) {
  // Once the slot is filled, a different template is ignored and the first object is shown again.
  if (!slot && templ) {
    // Made once per enemy object and afterwards only shown and hidden.
    engine::GameObject* made = world().Instantiate(*templ, &transform());
    if (atLocalZero) made->transform().SetLocalPosition(engine::Vector3::zero());
    else made->transform().SetPosition(transform().position());
    slot = made;
  }
  if (engine::GameObject* g = slot.Get()) g->SetActive(true);
}

engine::GameObject* EnemyBase::TakePooled(const engine::GameObject* templ,
                                          engine::Transform* parent, bool remember) {
  if (!templ) return nullptr;
  engine::GameObject* go = world().Get<PoolManager>().GetObject(templ, parent);
  // A remembered effect goes back to the pool with the enemy; without this the effect has to end
  // by itself.
  if (go && remember) allEffectList.push_back(go);
  return go;
}

void EnemyBase::StartBlack(float time) {
  totalBlackTime = time;
  curBlackTime = 0.0f;
  isBlackMat = true;
  SetModeMaterial();
}

void EnemyBase::RefreshBurnDebuff(float totalTime, float interivalTime, float damage,
                                  const engine::GameObject* effect) {
  totalBurnTime = totalTime;
  intervalBurnTime = interivalTime;
  burnDamage = damage;
  burnEffect = const_cast<engine::GameObject*>(effect);
  isBurn = true;
  // The total time starts again, but the interval clock runs on. Being set alight over and over
  // therefore prolongs the burn without putting off the next tick of damage.
  curTotalBurnTime = 0.0f;
  SetModeMaterial();
}

void EnemyBase::IceSlownDown(float _time, float _precent, float step,
                             const engine::GameObject* effect) {
  if (m_EnemyType == EnemyType::Boss) return;
  iceSlowTimeStep = step;
  iceSlownDownTime = _time;
  targetIceSlownF = _precent;
  isIceSlownDown = true;
  ShowEffect(iceEffectGo, effect, true);
}

void EnemyBase::Frozen(float _time, const engine::GameObject* effect) {
  totalFrozenTime = _time;
  curFrozenTime = 0.0f;
  isFrozenTime = true;
  // The factor stops the walk, while the clip is stopped separately below; UpdateFrozen undoes
  // both.
  frozenPercent = 0.0f;
  SetModeMaterial();
  if (effect) {
    // A freeze on a frozen enemy replaces the look instead of leaving the first one standing.
    if (engine::GameObject* old = frozenEffect.Get(); old && old->activeSelf())
      world().Get<PoolManager>().RecycleObject(old);
    if (engine::GameObject* fx = TakePooled(effect, nullptr, true)) {
      fx->transform().SetPosition(transform().position());
      fx->SetActive(true);
      frozenEffect = fx;
    }
  }
  // The appearance is ended before the routines are stopped, so the enemy is in the move state
  // when it thaws and does not stay stuck in its appearance.
  FinishAppenceBehaviour();
  StopAllRoutines();
  if (engine::Animation* anim = m_anim.Get()) anim->Stop();
}

void EnemyBase::StartHammerSpeedDown(float _time) {
  totalSpeedDownTime = _time;
  curSpeedDownTime = 0.0f;
  isHammerSpeedDown = true;
  hammerSpeedF = 0.0f;
  // The three axes are flattened over 0.3 seconds, the height far more than the width.
  engine::Tweens::DoScaleX(transform(), 0.98f, 0.3f);
  engine::Tweens::DoScaleY(transform(), 0.3f, 0.3f);
  engine::Tweens::DoScaleZ(transform(), 0.98f, 0.3f);
}

void EnemyBase::UpdateFirePool(float dt) {
  if (!isFirePool) return;
  curFireBoolTime += dt;
  if (curFireBoolTime < totalFirePoolTime) return;
  isFirePool = false;
  SetModeMaterial();
}

void EnemyBase::UpdateBurn(float dt) {
  if (!isBurn) return;
  curIntervalBurnTime += dt;
  // Ticks once for each full interval and carries the rest: with 0.5 and frames of 0.3, the second
  // frame reaches 0.6, hurts and keeps 0.1.
  if (curIntervalBurnTime >= intervalBurnTime) {
    curIntervalBurnTime -= intervalBurnTime;
    CutHp(burnDamage, 1, true, false, nullptr);
  }
  curTotalBurnTime += dt;
  if (curTotalBurnTime >= totalBurnTime) {
    isBurn = false;
    SetModeMaterial();
  }
}

void EnemyBase::UpdateHammer(float dt) {
  if (!isHammerSpeedDown || isDied_) return;
  curSpeedDownTime += dt;
  // The speed comes back evenly: after 0.5 of 2 seconds the factor is 0.25. A total time of 0
  // gives full speed at once.
  hammerSpeedF = totalSpeedDownTime > 0.0f
                     ? engine::Mathf::Clamp(curSpeedDownTime / totalSpeedDownTime, 0.0f, 1.0f)
                     : 1.0f;
  if (curSpeedDownTime < totalSpeedDownTime) return;
  isHammerSpeedDown = false;
  hammerSpeedF = 1.0f;
  engine::Transform& tf = transform();
  // Builds a two-step sequence for one axis: up to the peak, then to scale 1, 0.3 seconds each.
  // One sequence per axis lets the three run side by side.
  auto bounce = [&tf](auto axisTween, float peak) {
    auto s = engine::Tweens::Sequence();
    s->Append(axisTween(tf, peak, 0.3f))->Append(axisTween(tf, 1.0f, 0.3f));
    return s;
  };
  bounce(&engine::Tweens::DoScaleX, 1.2f);
  bounce(&engine::Tweens::DoScaleY, 1.8f);
  // The axes take equally long, so one callback is enough to restore the vertical state once the
  // body has its shape back.
  bounce(&engine::Tweens::DoScaleZ, 1.2f)
      ->OnComplete([this] { m_VerticalState = normalVerticalState; }, this);
}

void EnemyBase::UpdateBlack(float dt) {
  if (!isBlackMat) return;
  curBlackTime += dt;
  if (curBlackTime < totalBlackTime) return;
  isBlackMat = false;
  SetModeMaterial();
}

void EnemyBase::UpdateGroundSting(float dt) {
  if (!isGroundSting) return;
  // If another movement state has taken over, the height is left to it, but the time still runs
  // out and the speed returns.
  if (m_MoveState == EnemyMoveState::AdditionalMove) {
    const float share = totalGroundStingTime > 0.0f ? groundStingTime / totalGroundStingTime : 0.0f;
    engine::Vector3 p = transform().position();
    // The lift is highest at the start and falls evenly: with a height of 2, half the time left
    // gives 1.5.
    p.y = kGroundY + groundStingFlyHigh * share;
    transform().SetPosition(p);
  }
  groundStingTime -= dt;
  if (groundStingTime > 0.0f) return;
  isGroundSting = false;
  groundStingSpeedP = 1.0f;
}

void EnemyBase::UpdateIceSlow(float dt) {
  if (!isIceSlownDown) return;
  iceSlownDownTime -= dt;
  // The factor only sinks: a renewed slow with a higher target leaves it where it is.
  if (iceSlownSpeedF > targetIceSlownF)
    iceSlownSpeedF = std::max(targetIceSlownF, iceSlownSpeedF - iceSlowTimeStep * dt);
  // At the end the factor jumps back to 1, however far it had sunk.
  if (iceSlownDownTime > 0.0f) return;
  isIceSlownDown = false;
  iceSlownSpeedF = 1.0f;
  HideEffect(iceEffectGo);
}

void EnemyBase::UpdateLawnMower(float dt) {
  if (!isLawnMowerSlowDown) return;
  curSlowDownTime -= dt;
  if (curSlowDownTime > 0.0f) return;
  isLawnMowerSlowDown = false;
  slowDownF = 1.0f;
}

void EnemyBase::UpdateFrozen(float dt) {
  if (!isFrozenTime) return;
  curFrozenTime += dt;
  if (curFrozenTime < totalFrozenTime) return;
  isFrozenTime = false;
  frozenPercent = 1.0f;
  SetModeMaterial();
  // Freezing stopped the animation altogether, so the move clip must be started anew.
  StartMoveClip();
  // Recycled just while still switched on, and the slot is then emptied so a later freeze does not
  // return the same effect again.
  if (engine::GameObject* fx = frozenEffect.Get(); fx && fx->activeSelf())
    world().Get<PoolManager>().RecycleObject(fx);
  frozenEffect.Reset();
}

void EnemyBase::UpdateSecretCombo(float dt) {
  if (!isSecretCombo) return;
  // When the time is up the combo count starts over from 0.
  secretComboTime += dt;
  if (secretComboTime < totalSecretComboTime) return;
  isSecretCombo = false;
  secretComboNum = 0;
}

void EnemyBase::UpdateAnimalStruggle(float dt) {
  if (!isAnimalControl) return;
  clipTimeStep += dt;
  if (clipTimeStep < 0.1f) return;
  ++normalPlayNum;
  // Steps through the walk clip in jumps of 0.35, wrapped at 1: counts 1, 2, 3 and 4 give 0.35,
  // 0.7, 0.05 and 0.4. Shown as still poses about ten times a second, this looks like struggling.
  SetAniNormalizedTime(kWalkClip, std::fmod(static_cast<float>(normalPlayNum) * 0.35f, 1.0f));
  clipTimeStep -= 0.1f;
}

void EnemyBase::UpdateThumbtackBleed(float dt) {
  if (!isThumbtackBleed) return;
  curThumbtackBleedTime += dt;
  if (curThumbtackBleedTime < bleedPercent) return;
  curThumbtackBleedTime -= bleedPercent;
  // The interval is also the multiplier, so the damage per second stays the same: with 0.5 and 10,
  // each half second costs 5.
  CutHp(bleedPercent * thumbtackBleedDamage, 1, true, false, nullptr);
}

void EnemyBase::UpdateAttackBurn(float dt) {
  if (!isBuffAttackBurn) return;
  buffAttackBurnTimeStep += dt;
  if (buffAttackBurnTimeStep <= 1.0f) return;
  buffAttackBurnTimeStep -= 1.0f;
  FinishAppenceBehaviour();
  // Sent as a buff effect with the id of the hit that lit the burn, so a burn tick cannot light or
  // shock anything itself.
  CutHp(buffAttacBurnDamage, attackBurnHurtId, false, true, nullptr);
}

void EnemyBase::UpdateIceThorn() {
  // Worked out anew each frame, so the slow-down ends as soon as no occupied piece is near.
  float factor = 1.0f;
  const SceneControl* scene = Scene();
  const int level = scene ? scene->IceThornId : 0;
  if (level > 0) {
    const MapClip* map = Map();
    // The 3 x 3 block around the enemy's cell holds an occupied piece exactly when the cell lies
    // in the block around one: nine cell lookups instead of a pass over the whole map.
    bool onThorn = false;
    if (map)
      for (int dx = -1; dx <= 1 && !onThorn; ++dx)
        for (int dy = -1; dy <= 1 && !onThorn; ++dy)
          if (const MapCell* c = map->GetMapCell({curMapId.x + static_cast<float>(dx),
                                                  curMapId.y + static_cast<float>(dy)}))
            onThorn = IsOccupied(c->floor.Get()) || IsOccupied(c->wall.Get());
    if (onThorn) {
      const MapControl* mc = Maps();
      const engine::GameObject* templ = mc ? mc->iceThronEffect.Get() : nullptr;
      if (!buffIceThronEffectGo && templ) ShowEffect(buffIceThronEffectGo, templ, false);
      else if (engine::GameObject* fx = buffIceThronEffectGo.Get()) fx->SetActive(true);
      // A table value of 0.2 leaves a factor of 0.8.
      factor = 1.0f - LevelValue(iceThronPercents, BuffLevel(level, "IceThorn"));
    } else {
      HideEffect(buffIceThronEffectGo);
    }
  }
  buffIceThronSpeedF = factor;
}

// ---------------------------------------------------------------------------------------------
// wave buffs

bool EnemyBase::Buff_UnstableAttack() {
  const SceneControl* scene = Scene();
  const int level = scene ? scene->UnstableAttackId : 0;
  if (level < 1) return false;
  return world().random().Percent() <
         LevelValue(unstableAttackPercents, BuffLevel(level, "UnstableAttack"));
}

void EnemyBase::Buff_ElectricShock(float damage, int _id) {
  const SceneControl* scene = Scene();
  const int raw = scene ? scene->ElectricShockId : 0;
  // The flag is a cooldown on this enemy, so a further hit within it does not roll at all.
  if (isElectricShock || raw < 1) return;
  const int level = BuffLevel(raw, "ElectricShock");
  if (!(world().random().Percent() < LevelValue(electricShockProbability, level))) return;
  EnemySpawner* sp = Spawner();
  if (!sp) return;
  const auto targets =
      sp->GetEnemyListByDistance(transform(), kElectricShockDistance, LevelValue(electricShockNum, level));
  // With nobody in range the cooldown is not started, and the next hit may roll again.
  if (targets.empty()) return;
  PlaySound(SoundType::WaveSelect_DianJi);
  const MapControl* mc = Maps();
  const engine::GameObject* chain = nullptr;
  if (mc) {
    const size_t i = static_cast<size_t>(level - 1);
    if (i < mc->electricShockEffect.size()) chain = mc->electricShockEffect[i].Get();
    else Debugger::LogError("ElectricShock: the map controller has no chain effect for level " +
                            std::to_string(level));
  }
  // The shock takes its share from the hit passed in, which already includes a critical raise.
  const float hit = LevelValue(electricShockPercents, level) * damage;
  for (engine::GameObject* go : targets) {
    EnemyBase* e = go ? go->GetComponent<EnemyBase>() : nullptr;
    if (!e) continue;
    e->FinishAppenceBehaviour();
    e->CutHp(hit, _id, false, true, nullptr);
    e->ElectricShockPerformance();
    if (!chain) continue;
    if (engine::GameObject* fx = world().Get<PoolManager>().GetObject(chain)) {
      fx->transform().SetPosition(transform().position());
      fx->SetActive(true);
      // Each line in the chain effect is tied to both enemies, so it follows them as they move.
      for (ChainLightning* line : fx->GetComponentsInChildren<ChainLightning>(true))
        line->SetEndPoint(transform(), go->transform());
    }
  }
  isElectricShock = true;
  AddTimer("Buff_ElectricShock", kElectricShockCd, [this] { isElectricShock = false; });
}

void EnemyBase::ElectricShockPerformance() {
  const MapControl* mc = Maps();
  if (!electricShockEffect && mc && mc->electricShockEffect_2)
    ShowEffect(electricShockEffect, mc->electricShockEffect_2.Get(), false);
  engine::GameObject* look = electricShockEffect.Get();
  if (!look) return;
  look->SetActive(true);
  const SceneControl* scene = Scene();
  if (auto* shock = look->GetComponent<ElectricShockEffect>())
    shock->SetChildActive((scene ? scene->ElectricShockId : 0) - 1);
  AddTimer("ElectricShockPerformance", 1.0f, [this] { HideEffect(electricShockEffect); });
}

void EnemyBase::Buff_AttackBurn(float damage, int _id) {
  const SceneControl* scene = Scene();
  const int raw = scene ? scene->AttackBurnId : 0;
  // A burning enemy is not lit again, so the running burn keeps its own damage and time.
  if (isBuffAttackBurn || raw < 1) return;
  const int level = BuffLevel(raw, "AttackBurn");
  if (!(world().random().Percent() < LevelValue(attackBurnProbability, level))) return;
  const MapControl* mc = Maps();
  if (mc && mc->attackBurnEffect && !buffAttackBurnEffect)
    ShowEffect(buffAttackBurnEffect, mc->attackBurnEffect.Get(), false);
  if (engine::GameObject* fx = buffAttackBurnEffect.Get()) fx->SetActive(true);
  attackBurnHurtId = _id;
  // The flag is set before the spawner updates the burn sound, as it is cleared first in the timer
  // below and in Die.
  isBuffAttackBurn = true;
  buffAttackBurnTimeStep = 0.0f;
  buffAttacBurnDamage = LevelValue(attackBurnPercents, level) * damage;
  if (EnemySpawner* sp = Spawner()) sp->UpdateAttackBurnSound();
  AddTimer("Buff_AttackBurn", LevelValue(attackBurnTimes, level), [this] {
    HideEffect(buffAttackBurnEffect);
    isBuffAttackBurn = false;
    if (EnemySpawner* s = Spawner()) s->UpdateAttackBurnSound();
  });
}

void EnemyBase::Buff_Icicle(float damage, int _id) {
  const SceneControl* scene = Scene();
  const int raw = scene ? scene->IcicleId : 0;
  // There is no cooldown here: with the buff active, each hit that reaches this rolls for an
  // icicle.
  if (raw < 1) return;
  const int level = BuffLevel(raw, "Icicle");
  if (!(world().random().Percent() < LevelValue(icicleProbability, level))) return;
  const MapControl* mc = Maps();
  if (const engine::GameObject* templ = mc ? mc->icicleEffect.Get() : nullptr)
    if (engine::GameObject* fx = world().Get<PoolManager>().GetObject(templ)) {
      fx->transform().SetPosition(transform().position());
      fx->SetActive(true);
      if (auto* icicle = fx->GetComponent<Prop_Icicle>())
        icicle->InitData(LevelValue(iciclePercents, level) * damage, _id);
    }
  PlaySound(SoundType::WaveSelect_BingZhu);
}

void EnemyBase::Buff_ThunderstormWeather(float dizzinessT) {
  const SceneControl* scene = Scene();
  const MapControl* mc = Maps();
  const int level = scene ? scene->ThunderstormWeatherId : 0;
  // Just the picture depends on the wave-buff level. The stun that follows is applied in each
  // case, for the time the caller gives.
  if (mc && level >= 1) {
    const size_t i = static_cast<size_t>(BuffLevel(level, "ThunderstormWeather") - 1);
    if (i < mc->thunderstormWeatherEffect.size()) {
      if (const engine::GameObject* templ = mc->thunderstormWeatherEffect[i].Get())
        if (engine::GameObject* fx = world().Get<PoolManager>().GetObject(templ)) {
          fx->transform().SetPosition(transform().position());
          fx->SetActive(true);
        }
    } else {
      Debugger::LogError("ThunderstormWeather: the map controller has no effect for level " +
                         std::to_string(level));
    }
  }
  thunderstormWeatherSpeedF = 0.0f;
  isThunderstormWeather = true;
  SetModeMaterial();
  AddTimer("Buff_ThunderstormWeather", dizzinessT, [this] {
    thunderstormWeatherSpeedF = 1.0f;
    isThunderstormWeather = false;
    SetModeMaterial();
  });
}

// ---------------------------------------------------------------------------------------------
// sequence and data

std::shared_ptr<engine::Sequence> EnemyBase::RestartSequence() {
  // The old sequence is killed, not finished, so a half-done launch stops where it is. Callers get
  // the new, empty one to fill.
  if (m_Sequence) m_Sequence->Kill();
  m_Sequence = engine::Tweens::Sequence();
  // With the enemy as its target, the sequence is also caught by the kill for this object in
  // KillOwnTweens.
  m_Sequence->SetTarget(gameObject());
  return m_Sequence;
}

void EnemyBase::VisitFields(engine::FieldVisitor& v) {
  v.Field("totalHp", totalHp);
  v.Field("moveSpeed", moveSpeed);
  v.Field("weightPercent", weightPercent);
  v.Field("m_anim", m_anim);
  v.Field("clipMultiple", clipMultiple);
  v.Field("m_SpringEffect", m_SpringEffect);
  v.Field("m_springEffectTf", m_springEffectTf);
  v.Field("m_featherEffect", m_featherEffect);
  v.Field("m_continueFeatherEffect", m_continueFeatherEffect);
  v.Field("m_featherEffectTf", m_featherEffectTf);
  v.Field("m_CannonEffect", m_CannonEffect);
  v.Field("m_CannonEffectTf", m_CannonEffectTf);
  v.Field("dizzinessTime", dizzinessTime);
  v.Field("m_jumpPower", m_jumpPower);
  v.Field("m_duration", m_duration);
  v.Field("effectDrowingTf", effectDrowingTf);
  v.Field("m_Mode", m_Mode);
  v.Field("bleedPercent", bleedPercent);
  v.Field("normalMode", normalMode);
  v.Field("otherMode", otherMode);
  v.Field("hpPrecent", hpPrecent);
  v.Field("lightGo", lightGo);
  // Effect objects made under the enemy at run time: copied with it so a copy keeps its own.
  v.Field("iceEffectGo", iceEffectGo);
  v.Field("bleedEffectGo", bleedEffectGo);
  v.Field("electricShockEffect", electricShockEffect);
  v.Field("buffAttackBurnEffect", buffAttackBurnEffect);
  v.Field("buffIceThronEffectGo", buffIceThronEffectGo);
  // Materials are stored as names, not as handles; ResolveMaterials turns them into materials in
  // Awake.
  v.Field("boomBlackMat", matNames_.boomBlackMat);
  v.Field("normalMat", matNames_.normalMat);
  v.Field("fireMat", matNames_.fireMat);
  v.Field("animalMat", matNames_.animalMat);
  v.Field("frozenMat", matNames_.frozenMat);
  v.Field("ghostMaterial", matNames_.ghostMaterial);
  v.Field("m_MaterialList", matNames_.m_MaterialList);
}

}  // namespace game
