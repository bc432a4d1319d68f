/*
 * Moves an enemy while something other than its ordinary walk is in charge: launches, bounces,
 * cannon shots, its own jumps, pushes, dread and holds. The entry methods change the state on the
 * shared EnemyBase, and the tweened ones replace its sequence with a move whose closing callback
 * puts the enemy back on its path or lets it die. Update handles what goes on frame by frame: the
 * cannon spin, the wall test in flight, the push and the dread walk. Sequence callbacks run later
 * than the code that made them, so they capture the life number and compare it with the current
 * one before touching the enemy.
 */
#include "battle/kinds/EnemyMotion.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/SceneControl.h"
#include "battle/enemy/EnemyJump.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/trap/TrapBox.h"
#include "core/data/SecretComboMgr.h"
#include "core/services/Delay.h"
#include "core/services/GameManager.h"
#include "core/services/PoolManager.h"
#include "core/sound/SoundSys.h"
#include "engine/AnimationCurve.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "platform/StatisticsControl.h"

namespace game {

namespace {

// The height at which forced moves come to rest. The cannon shot flies at 1.0 instead and is set
// down to this height on landing.
constexpr float kGroundY = 0.5f;

// A missing cell counts as deadly, so leaving the grid kills just as water does.
bool IsDeadly(const GroundUnit* g) {
  return !g || g->m_Type == GroundType::Empty || g->m_Type == GroundType::Water;
}

// A missing cell is no wall, so it gives false here although IsDeadly gives true for it. Callers
// that must stop at a gap test for null themselves.
bool IsBlockingWall(const GroundUnit* g) {
  return g && g->m_Type == GroundType::Wall && !g->IsHaveTrapByEnum(TrapEnum::GoldFactory);
}

bool IsFactoryWall(const GroundUnit* g) {
  return g && g->m_Type == GroundType::Wall && g->IsHaveTrapByEnum(TrapEnum::GoldFactory);
}

/// Scan cells ahead of a trap: a missing cell or a plain wall stops short of it, a wall with a
/// gold factory takes the enemy in. Returns the target (start for the first entry) and count.
GroundUnit* ScanAhead(const std::vector<GroundUnit*>& cells, GroundUnit* start, int& count) {
  // With clear, clear, plain wall the scan stops at index 2 and returns cells[1] with count 2. If
  // that wall holds a gold factory, it returns the wall itself with count 3. Water and empty cells
  // do not end the scan, so an enemy can pass over them and only the cell it ends on decides its
  // fate.
  count = static_cast<int>(cells.size());
  GroundUnit* target = cells.empty() ? start : cells.back();
  for (size_t i = 0; i < cells.size(); ++i) {
    GroundUnit* g = cells[i];
    if (!g || IsBlockingWall(g)) {
      count = static_cast<int>(i);
      return i == 0 ? start : cells[i - 1];
    }
    if (IsFactoryWall(g)) {
      count = static_cast<int>(i) + 1;
      return g;
    }
  }
  return target;
}

}  // namespace

// The component is added on first request, so callers need not know whether the enemy already
// carries one.
EnemyMotion& EnemyMotion::Of(EnemyBase& enemy) {
  if (auto* m = enemy.GetComponent<EnemyMotion>()) return *m;
  return *enemy.gameObject()->AddComponent<EnemyMotion>();
}

// Values outside the four sides give the up vector. Hurt_CrossBow relies on its non-zero y to tell
// that a direction is not horizontal.
engine::Vector3 EnemyMotion::DirectionVector(DirectionType d) {
  switch (d) {
    case DirectionType::Forward: return {0.0f, 0.0f, 1.0f};
    case DirectionType::Right: return {1.0f, 0.0f, 0.0f};
    case DirectionType::Back: return {0.0f, 0.0f, -1.0f};
    case DirectionType::Left: return {-1.0f, 0.0f, 0.0f};
    default: return {0.0f, 1.0f, 0.0f};
  }
}

// ---------------------------------------------------------------------------------------------
// lifecycle

void EnemyMotion::Awake() {
  if (!m_EnemyBase) m_EnemyBase = GetComponent<EnemyBase>();
  // Kept for later resets, because Hurt_GoldFactory_Eat shrinks the object to a tenth and OnEnable
  // has to undo that for the next life.
  templateScale_ = transform().localScale();
}

void EnemyMotion::OnEnable() {
  // A new number for each activation makes callbacks captured in an earlier one fail their life
  // test when the object is used again.
  ++life_;
  if (!m_EnemyBase) m_EnemyBase = GetComponent<EnemyBase>();
  transform().SetLocalScale(templateScale_);
  if (SceneControl* scene = SceneControl::Instance(world()))
    scene->OnSpecialLevelReviveAction.Add(this, [this](engine::GameObject*) { ReviveRepel(); });
}

void EnemyMotion::OnDisable() {
  // While the world shuts down the scene is not looked up at all, and the handler is left in
  // place.
  if (world().isShuttingDown()) return;
  if (SceneControl* scene = SceneControl::Instance(world()))
    scene->OnSpecialLevelReviveAction.RemoveAll(this);
}

// The behaviour state is tested beside IsDied because it can already be Die while the death is
// still to come, as when a gold factory is drawing the enemy in.
bool EnemyMotion::Alive(uint64_t life) const {
  const EnemyBase* e = m_EnemyBase.Get();
  return life == life_ && e && !e->IsDied() && e->m_BehaviourState != EnemyBehaviourState::Die &&
         gameObject()->activeInHierarchy();
}

// With a parent the effect sits at the parent's origin; without one it is placed where the enemy
// stands. The result is null when there is no template or the pool gives nothing, so callers must
// test it.
engine::GameObject* EnemyMotion::TakePooled(const engine::GameObject* templ,
                                            engine::GameObject* parent) {
  if (!templ) return nullptr;
  engine::GameObject* go =
      world().Get<PoolManager>().GetObject(templ, parent ? &parent->transform() : nullptr);
  if (!go) return nullptr;
  if (parent) go->transform().SetLocalPosition(engine::Vector3::zero());
  else go->transform().SetPosition(transform().position());
  go->SetActive(true);
  // The effect is also listed on the enemy, because the landing callbacks that recycle it return
  // early when the enemy has died.
  E().allEffectList.push_back(go);
  return go;
}

// The instance is made on the first call and then stays in the slot, to be switched on and off. A
// null template shows only what an earlier call has made.
void EnemyMotion::ShowOnce(engine::Ref<engine::GameObject>& slot, const engine::GameObject* templ) {
  if (!slot && templ) {
    engine::GameObject* made = world().Instantiate(*templ, &transform());
    made->transform().SetLocalPosition(engine::Vector3::zero());
    slot = made;
  }
  if (engine::GameObject* g = slot.Get()) g->SetActive(true);
}

void EnemyMotion::Hide(engine::Ref<engine::GameObject>& slot) {
  if (engine::GameObject* g = slot.Get()) g->SetActive(false);
}

// ---------------------------------------------------------------------------------------------
// per frame

void EnemyMotion::Update() {
  const GameManager& gm = world().Get<GameManager>();
  EnemyBase* e = m_EnemyBase.Get();
  if (!gm.IsPlaying() || gm.IsPause() || !e || e->IsDied()) return;
  const float dt = world().time().deltaTime;
  if (e->isHumanCannonRotate)
    transform().Rotate({0.0f, kCannonSpin * dt, 0.0f});
  UpdateFlight();
  // The flight step can kill the enemy, and a dead one must not be pushed or walked any further.
  if (e->IsDied()) return;
  UpdateRepel(dt);
  UpdateDread(dt);
}

void EnemyMotion::UpdateFlight() {
  EnemyBase& e = E();
  if (e.m_MoveState != EnemyMoveState::CompelMove || !e.isBoxingFly) return;
  // Only a plain wall ends the flight early. A gold factory wall ahead lets it go on, so the enemy
  // can enter.
  GroundUnit* ahead = e.RayCastHorizon(e.flyDirection);
  if (IsBlockingWall(ahead)) {
    // Against a wall: settle dazed where it is, then walk on.
    auto seq = e.RestartSequence();
    // Clearing the flag keeps this branch from starting again on the next frame, since the move
    // state stays CompelMove until the daze is over.
    e.isBoxingFly = false;
    // No template is passed here: Hurt_BoxingGlove has prepared the effect beforehand, and after
    // other launches the slot may simply be empty.
    ShowOnce(e.boxingFlyEffectGo, nullptr);
    engine::Vector3 p = transform().position();
    p.y = kGroundY;
    // This move is also the daze timer. It lasts dizzinessTime even if the enemy is already at
    // ground height.
    seq->Append(engine::Tweens::DoMove(transform(), p, e.dizzinessTime));
    const uint64_t life = life_;
    seq->AppendCallback(
        [this, life] {
          if (!Alive(life)) return;
          Hide(E().boxingFlyEffectGo);
          EndForcedMove();
        },
        this);
    return;
  }
  // The cell below matters only when there is none ahead, so water in the middle of the map can be
  // crossed in flight. Past the edge, a deadly cell below kills at once without waiting for the
  // landing.
  if (ahead) return;
  if (IsDeadly(e.RayCastGround())) {
    e.RestartSequence();
    e.Die(true);
  }
}

void EnemyMotion::UpdateRepel(float dt) {
  EnemyBase& e = E();
  if (!e.isRepel || e.m_MoveState != EnemyMoveState::AdditionalMove ||
      e.m_BehaviourState != EnemyBehaviourState::Move)
    return;
  // The push is a shift added to the position each frame. A repelSpeed of 2, a frame of 0.05 s and
  // a weightPercent of 0.5 give 0.05 units.
  transform().SetPosition(transform().position() +
                          e.additionDir * (e.repelSpeed * dt * e.weightPercent));
  // The time runs down only in frames that really push, so a push interrupted by a forced move
  // keeps its remainder.
  e.repelTime -= dt;
  if (e.repelTime <= 0.0f) e.isRepel = false;
}

void EnemyMotion::UpdateDread(float dt) {
  EnemyBase& e = E();
  if (!e.isDreadState ||
      (e.m_MoveState != EnemyMoveState::Normal && e.m_MoveState != EnemyMoveState::AdditionalMove))
    return;
  // dreadDirection holds Euler angles, not a vector. The rotation is set first because the walk
  // then follows the forward axis it yields.
  transform().SetRotation(engine::Quaternion::Euler(e.dreadDirection));
  const engine::Vector3 fwd = transform().forward();
  transform().SetPosition(transform().position() +
                          fwd * (e.baseSpeed * dt * e.weightPercent * e.dreadMoveDir));
  GroundUnit* ahead = e.RayCastHorizonDirection(fwd);
  if (!ahead) {
    if (IsDeadly(e.RayCastGround())) {
      e.RestartSequence();
      e.Die(true);
    }
    return;
  }
  // The enemy stands still at the wall but stays in dread. The factor returns to 1 with the next
  // Hurt_JokerDread. Gold factory walls stop it too, as the trap is not asked about here.
  if (ahead->m_Type == GroundType::Wall) e.dreadMoveDir = 0.0f;
}

// ---------------------------------------------------------------------------------------------
// shared ends

void EnemyMotion::EndForcedMove() {
  // The common landing of forced moves. The states go back to normal first, then the cell below
  // decides: a deadly one kills, any other one gives the way point from which the walk resumes.
  EnemyBase& e = E();
  e.m_MoveState = EnemyMoveState::Normal;
  e.m_VerticalState = e.normalVerticalState;
  GroundUnit* under = e.RayCastGround();
  if (IsDeadly(under)) {
    e.RestartSequence();
    e.Die(true);
    return;
  }
  e.ReSetWayPos(under);
}

// Does nothing unless the enemy is held by the animal clamp, so other traps can call it without
// asking first.
void EnemyMotion::EndAnimalHold() {
  EnemyBase& e = E();
  if (!e.isAnimalControl) return;
  e.isAnimalControl = false;
  Hide(e.animalClampEffectGo);
  e.SetModeMaterial();
  e.CrossFadeAnimation(e.MoveClipName(), true, false);
}

// The shared gate for launches. It relies on the order of EnemyMoveState: CompelMove itself still
// passes, so an enemy in flight can be struck again, while later states refuse. On success the
// state is already changed, so callers must do their own refusals before this call. A changeState
// of Null keeps the vertical state.
bool EnemyMotion::EnterLaunch(EnemyVerticalState changeState) {
  EnemyBase& e = E();
  if (e.m_EnemyType != EnemyType::Normal || e.m_MoveState > EnemyMoveState::CompelMove ||
      e.IsDied())
    return false;
  e.FinishAppenceBehaviour();
  e.m_MoveState = EnemyMoveState::CompelMove;
  if (changeState != EnemyVerticalState::Null) e.m_VerticalState = changeState;
  e.StopAllRoutines();
  return true;
}

// ---------------------------------------------------------------------------------------------
// launches

void EnemyMotion::BoxingFly(DirectionType direction, float displacement, float moveTime) {
  EnemyBase& e = E();
  // UpdateFlight acts only when this flag goes together with CompelMove. The move state is not set
  // here, so callers must have set it.
  e.isBoxingFly = true;
  e.isHumanCannonRotate = false;
  e.flyDirection = direction;
  // The distance scales with weightPercent: a displacement of 4 at 0.5 gives 2 units.
  engine::Vector3 target =
      transform().position() + DirectionVector(direction) * (e.weightPercent * displacement);
  target.y = kGroundY;
  auto seq = e.RestartSequence();
  seq->Append(engine::Tweens::DoMove(transform(), target, moveTime));
  const uint64_t life = life_;
  // The landing tests the cell under the enemy itself: the in-flight test does not run while
  // the battle is paused (the revive push flies then).
  seq->AppendCallback(
      [this, life] {
        if (Alive(life)) EndForcedMove();
      },
      this);
}

void EnemyMotion::Hurt_SmallBomb(float num, float blackTime, bool isSpecial,
                                 DirectionType direction, float displacement,
                                 EnemyVerticalState changeState) {
  EnemyBase& e = E();
  e.FinishAppenceBehaviour();
  e.StartBlack(blackTime);
  e.CutHp(num, 1, false, false, nullptr);
  // Damage comes before the launch, so a lethal blast leaves no flight behind, and IsDied has to
  // be read after CutHp. A blast that is not special only hurts.
  if (!isSpecial || e.IsDied() || !EnterLaunch(changeState)) return;
  if (e.curHp > 0.0f) BoxingFly(direction, displacement, kKnockTime);
}

void EnemyMotion::Hurt_RollingStoneSpecial(float num, bool isSpecial, DirectionType direction,
                                           float displacement, float moveT,
                                           EnemyVerticalState changeState) {
  // Follows the same steps as Hurt_SmallBomb, but without the blackening and with a flight time
  // chosen by the caller.
  EnemyBase& e = E();
  e.FinishAppenceBehaviour();
  e.CutHp(num, 1, false, false, nullptr);
  if (!isSpecial || e.IsDied() || !EnterLaunch(changeState)) return;
  if (e.curHp > 0.0f) BoxingFly(direction, displacement, moveT);
}

void EnemyMotion::Hurt_BoxingGlove(float damage, DirectionType direction, float displacement,
                                   EnemyVerticalState changeState,
                                   const engine::GameObject* effect) {
  EnemyBase& e = E();
  e.CutHp(damage, 0, false, false, nullptr);
  if (e.IsDied() || !EnterLaunch(changeState)) return;
  // The effect is created now and hidden at once, because UpdateFlight shows it on hitting a wall
  // and has no template to build it from.
  if (!e.boxingFlyEffectGo && effect) {
    ShowOnce(e.boxingFlyEffectGo, effect);
    Hide(e.boxingFlyEffectGo);
  }
  if (e.curHp <= 0.0f) return;
  BoxingFly(direction, displacement, kKnockTime);
  MakeCombo(TrapEnum::BoxingGlove, displacement + 2.0f);
}

void EnemyMotion::Hurt_SpringBoard(GroundUnit* cur_Unit, const TrapBox& trapBox,
                                   EnemyVerticalState changeState) {
  EnemyBase& e = E();
  // The skill test must come first, since EnterLaunch would already have changed the enemy's
  // state.
  if (e.isGiveOutSkill || !EnterLaunch(changeState)) return;
  Bounce1(trapBox.direction(), cur_Unit, trapBox.m_TrapInfo.displacement, changeState);
}

void EnemyMotion::Bounce1(DirectionType facing, GroundUnit* unit, float displacement,
                          EnemyVerticalState) {
  EnemyBase& e = E();
  e.isBoxingFly = e.isHumanCannonRotate = false;
  Hide(e.boxingFlyEffectGo);
  const engine::Vector3 dir = DirectionVector(facing);
  const float c = e.weightPercent * displacement;
  // Rounds to the nearest whole cell, with one as the minimum: 1.5 becomes 2, and 0.3 becomes 1.
  // The exact value c is kept for the short hop below.
  const int cells = std::max(static_cast<int>(std::floor(c + 0.5f)), 1);

  MapControl* mc = MapControl::Instance(world());
  MapClip* map = mc ? mc->m_MapClip.Get() : nullptr;
  int count = 0;
  GroundUnit* target = unit;
  if (map && unit) target = ScanAhead(map->GetGroundUnitList(unit->mapId, facing, cells), unit, count);

  engine::GameObject* fx = TakePooled(e.m_SpringEffect.Get(), e.m_springEffectTf.Get());

  engine::Vector3 landing;
  const engine::Vector3 pos = transform().position();
  if (c > 0.5f && unit) {
    auto& rnd = world().random();
    // A full bounce is measured from the cell and not from the enemy, so an off-centre start does
    // not add up. The offsets of up to a quarter unit keep enemies from the same cell from landing
    // on one point.
    landing = unit->mapPosition + dir * static_cast<float>(count);
    landing.y = kGroundY;
    landing.x += rnd.Range(-0.25f, 0.25f);
    landing.z += rnd.Range(-0.25f, 0.25f);
  } else {
    landing = pos + dir * c;
    landing.y = kGroundY;
    // A hop this short may end above the cell it started from. Then that cell is the target and
    // not the neighbour found by the scan.
    if (map && unit && EnemyBase::CellIdUnder(*map, landing) == unit->mapId) target = unit;
  }
  const bool falls = IsDeadly(target);
  // A fall ends half a unit further on and one unit lower, at a height of -0.5 instead of 0.5, so
  // the enemy is seen to drop before it dies.
  const engine::Vector3 end = falls ? landing + dir * 0.5f + engine::Vector3{0.0f, -1.0f, 0.0f}
                                    : landing;
  // The top of the arc is an absolute height and does not depend on where the enemy takes off.
  const engine::Vector3 mid{(pos.x + landing.x) * 0.5f, e.m_jumpPower, (pos.z + landing.z) * 0.5f};

  auto seq = e.RestartSequence();
  seq->Append(engine::Tweens::DoPath(transform(), {mid, end}, e.m_duration, 10)
                  ->SetEase(engine::Ease::Linear));
  const uint64_t life = life_;
  engine::Ref<GroundUnit> targetRef = target;
  engine::Ref<engine::GameObject> fxRef = fx;
  seq->AppendCallback(
      [this, life, falls, targetRef, fxRef] {
        if (!Alive(life)) return;
        EnemyBase& en = E();
        en.m_MoveState = EnemyMoveState::Normal;
        transform().SetRotation(engine::Quaternion::identity());
        GroundUnit* t = targetRef.Get();
        // The fall was decided at take-off, but the cell is tested again because it can change or
        // vanish during the flight.
        if (falls || IsDeadly(t)) {
          en.Die(true);
          return;
        }
        en.m_VerticalState = en.normalVerticalState;
        en.ReSetWayPos(t);
        // An effect that is no longer active is left alone here, so it is not given back a second
        // time.
        if (engine::GameObject* g = fxRef.Get(); g && g->activeSelf())
          world().Get<PoolManager>().RecycleObject(g);
      },
      this);
  MakeCombo(TrapEnum::SpringBoard, e.m_duration + 1.0f);
}

void EnemyMotion::Hurt_HumanCannon(TrapBox* trapBox, EnemyVerticalState changeState,
                                   const engine::GameObject* effect) {
  EnemyBase& e = E();
  if (!trapBox || e.isGiveOutSkill || e.m_EnemyType != EnemyType::Normal ||
      e.m_MoveState > EnemyMoveState::CompelMove || e.IsDied())
    return;
  // EnterLaunch is not used because the enemy is held as BeControl while it is loaded and changes
  // to CompelMove only when the shot goes off.
  e.m_MoveState = EnemyMoveState::BeControl;
  e.FinishAppenceBehaviour();
  if (changeState != EnemyVerticalState::Null) e.m_VerticalState = changeState;
  e.StopAllRoutines();
  ShowOnce(e.humanCannonEffectGo, effect);
  e.isBoxingFly = e.isHumanCannonRotate = false;
  Hide(e.boxingFlyEffectGo);
  // An enemy pulled out of an animal clamp must lose that hold's effect and material before it
  // enters the cannon.
  EndAnimalHold();

  const DirectionType facing = trapBox->direction();
  const engine::Vector3 dir = DirectionVector(facing);
  GroundUnit* unit = trapBox->curGroundUnit.Get();
  MapControl* mc = MapControl::Instance(world());
  MapClip* map = mc ? mc->m_MapClip.Get() : nullptr;
  int count = 0;
  GroundUnit* target = unit;
  if (map && unit) target = ScanAhead(map->GetGroundUnitList(unit->mapId, facing, kCannonCells), unit, count);
  // The aim lies count units from the cannon's cell at flight height. Without a cell the count is
  // 0 and the aim is the cannon's own place.
  engine::Vector3 aim = (unit ? unit->mapPosition : trapBox->transform().position()) +
                        dir * static_cast<float>(count);
  aim.y = 1.0f;

  engine::Vector3 load = trapBox->transform().position();
  load.y = 0.3f;
  auto seq = e.RestartSequence();
  seq->Append(engine::Tweens::DoMove(transform(), load, kCannonLoadTime)->SetEase(engine::Ease::InCubic));
  const uint64_t life = life_;
  engine::Ref<TrapBox> trapRef = trapBox;
  engine::Ref<GroundUnit> targetRef = target;
  seq->AppendCallback(
      [this, life, trapRef, targetRef, aim, facing, count] {
        if (!Alive(life)) return;
        EnemyBase& en = E();
        Hide(en.humanCannonEffectGo);
        TrapBox* trap = trapRef.Get();
        if (!trap || trap->gameObject()->isDestroying()) {
          // The cannon went away while loading: drop back onto the path.
          en.isHumanCannonRotate = false;
          transform().SetRotation(engine::Quaternion::identity());
          auto s = en.RestartSequence();
          s->AppendInterval(0.5f);
          s->AppendCallback(
              [this, life] {
                if (Alive(life)) EndForcedMove();
              },
              this);
          return;
        }
        engine::Vector3 p = transform().position();
        p.y = 1.0f;
        transform().SetPosition(p);
        static constexpr float kYaw[] = {0.0f, 90.0f, -180.0f, -90.0f};
        // Facing values 1 to 4 index the table, so 2 reads entry 1, a yaw of 90. Other values fall
        // back to 0. The pitch of 90 lays the enemy flat for the flight.
        const int fi = static_cast<int>(facing) - 1;
        transform().SetEulerAngles({90.0f, fi >= 0 && fi < 4 ? kYaw[fi] : 0.0f, 0.0f});
        engine::GameObject* trail = TakePooled(en.m_CannonEffect.Get(), en.m_CannonEffectTf.Get());
        en.isHumanCannonRotate = true;
        en.m_MoveState = EnemyMoveState::CompelMove;
        // Copied now because the cannon may be gone by the time the enemy lands.
        const float damage = trap->m_TrapInfo.damage;
        auto s = en.RestartSequence();
        // The time grows with the number of cells, which keeps the average speed the same for
        // short and long shots.
        s->Append(engine::Tweens::DoMove(transform(), aim,
                                         static_cast<float>(count) * kCannonSecondsPerCell)
                      ->SetEase(engine::Ease::OutCubic));
        engine::Ref<engine::GameObject> trailRef = trail;
        s->AppendCallback(
            [this, life, targetRef, aim, damage, trailRef] {
              if (!Alive(life)) return;
              EnemyBase& en2 = E();
              // The spin has to end before the rotation is reset, or Update would go on turning
              // the enemy after it has landed.
              en2.isHumanCannonRotate = false;
              transform().SetLocalScale(templateScale_);
              transform().SetRotation(engine::Quaternion::identity());
              engine::Vector3 at = aim;
              at.y = kGroundY;
              transform().SetPosition(at);
              en2.CutHp(damage, 0, false, false, nullptr);
              // A lethal landing ends here: the enemy is dead (and maybe already pooled).
              if (!Alive(life)) return;
              en2.m_MoveState = EnemyMoveState::Normal;
              GroundUnit* t = targetRef.Get();
              if (!t || t->m_Type == GroundType::Empty) {
                en2.RestartSequence();
                en2.Die(true);
                return;
              }
              // The combo counts only when the shot comes down on the last way point. The chain
              // has its final number by then, as MakeCombo runs right after the shot is set up.
              if (EnemySpawner* sp = MapControl::Instance(world())
                                         ? MapControl::Instance(world())->m_EnemySpawner.Get()
                                         : nullptr;
                  sp && sp->IsLastWayPoint(at))
                CheckSceretCombo();
              en2.m_VerticalState = en2.normalVerticalState;
              en2.ReSetWayPos(t);
              if (engine::GameObject* g = trailRef.Get(); g && g->activeSelf() && Alive(life))
                world().Get<PoolManager>().RecycleObject(g);
            },
            this);
      },
      this);
  MakeCombo(TrapEnum::HumanCannon, 10.0f);
}

void EnemyMotion::JumpSelf(float jumpTime, const engine::AnimationCurve* curve) {
  EnemyBase& e = E();
  if (SoundSys* s = SoundSys::Instance(world())) s->PlaySoundByType(SoundType::EnemyJump_Jumping);
  e.CrossFadeAnimation("Jumping", true, false);
  e.m_VerticalState = EnemyVerticalState::Sky;
  e.m_MoveState = EnemyMoveState::CompelMove;
  MapControl* mc = MapControl::Instance(world());
  EnemySpawner* sp = mc ? mc->m_EnemySpawner.Get() : nullptr;
  MapClip* map = mc ? mc->m_MapClip.Get() : nullptr;
  engine::Vector3 target = transform().position();
  if (sp) {
    // The way indices are refreshed from the cell below first, because the look-ups that follow
    // count onward from wayPointId.
    sp->GetNewWayPointInfo(e.RayCastGround(), e.wayId, e.wayPointId);
    bool end1 = false;
    DirectionType d1 = e.targetDirection;
    target = sp->GetWayPointPos(e.wayId, e.wayPointId + 1, end1, d1, nullptr);
    if (!end1) {
      bool end2 = false;
      DirectionType d2 = d1;
      const engine::Vector3 p2 = sp->GetWayPointPos(e.wayId, e.wayPointId + 2, end2, d2, nullptr);
      // From way point 3 the jump aims at 4. If neither look-up reports the end and the direction
      // stays the same, it aims at 5 and a jump time of 1.0 becomes 0.5. At a bend it covers one
      // point only, so the enemy does not cut the corner.
      if (!end2 && d2 == d1) {
        target = p2;
        jumpTime *= 0.5f;
      }
    }
  }
  target.y = kGroundY;
  e.targetPos = target;
  GroundUnit* cell = map ? map->GetGroungUnitByPos(target) : nullptr;
  engine::GameObject* fx = TakePooled(e.m_SpringEffect.Get(), e.m_springEffectTf.Get());
  const engine::Vector3 pos = transform().position();
  const engine::Vector3 mid{(pos.x + target.x) * 0.5f, e.m_jumpPower, (pos.z + target.z) * 0.5f};
  auto seq = e.RestartSequence();
  // The curve eases the progress along the whole path, so it shapes forward travel as well as
  // height.
  auto path = engine::Tweens::DoPath(transform(), {mid, target}, jumpTime, 10);
  if (curve) path->SetEase(*curve);
  else path->SetEase(engine::Ease::Linear);
  seq->Append(path);
  const uint64_t life = life_;
  engine::Ref<GroundUnit> cellRef = cell;
  engine::Ref<engine::GameObject> fxRef = fx;
  seq->AppendCallback(
      [this, life, cellRef, fxRef] {
        if (!Alive(life)) return;
        EnemyBase& en = E();
        en.m_MoveState = EnemyMoveState::Normal;
        en.CrossFadeAnimation(en.MoveClipName(), true, false);
        GroundUnit* c = cellRef.Get();
        // The cell was chosen at take-off, but its type is read only now. A cell that has gone
        // missing kills as well.
        if (IsDeadly(c)) {
          en.Die(true);
          return;
        }
        en.m_VerticalState = en.normalVerticalState;
        en.ReSetWayPos(c);
        if (engine::GameObject* g = fxRef.Get(); g && g->activeSelf() && Alive(life))
          world().Get<PoolManager>().RecycleObject(g);
      },
      this);
}

void EnemyMotion::ReviveRepel() {
  EnemyBase* e = m_EnemyBase.Get();
  // Only live Normal enemies are pushed; the revive must not move bosses, totems or the dying.
  if (!e || e->IsDied() || e->m_BehaviourState == EnemyBehaviourState::Die ||
      e->m_EnemyType != EnemyType::Normal || e->curMapId.y > kReviveMaxRow)
    return;
  // EnterLaunch is passed over on purpose of the state test: enemies that are held get pushed as
  // well, and their vertical state stays as it was.
  e->FinishAppenceBehaviour();
  e->m_MoveState = EnemyMoveState::CompelMove;
  e->StopAllRoutines();
  // The random flight time makes enemies pushed by the same revive land at different moments.
  if (e->curHp > 0.0f)
    BoxingFly(DirectionType::Forward, kReviveDisplacement, world().random().Range(1.5f, 2.0f));
}

// Keeps the trap chain SpringBoard, BoxingGlove, HumanCannon as the numbers 1, 2 and 3. A spring
// board starts it afresh from any number; another trap, or one out of turn, drops it to 0. After
// 1, for example, a cannon gives 0 and not 3. Nothing changes unless the secret state is Normal.
void EnemyMotion::MakeCombo(TrapEnum beTrap, float _time) {
  if (world().Get<SecretComboMgr>().CurState() != GameSecretState::Normal) return;
  EnemyBase& e = E();
  e.secretComboTime = 0.0f;
  e.totalSecretComboTime = _time;
  int next = 0;
  if (beTrap == TrapEnum::SpringBoard) next = 1;
  else if (beTrap == TrapEnum::BoxingGlove && e.secretComboNum == 1) next = 2;
  else if (beTrap == TrapEnum::HumanCannon && e.secretComboNum == 2) next = 3;
  e.secretComboNum = next;
  e.isSecretCombo = next != 0;
}

void EnemyMotion::CheckSceretCombo() {
  auto& combo = world().Get<SecretComboMgr>();
  if (E().secretComboNum != 3 || combo.CurState() != GameSecretState::Normal) return;
  // Leaving the Normal state makes the test above fail for further landings, so the event is
  // counted once until that state returns.
  combo.ChangeSecretState(GameSecretState::ComboStay);
  StatisticsControl::Instance(world()).DoStatistics_PointClick("ColourEgg_Combo");
}

// True while the enemy is neither in a forced move or hold nor in dread. It relies on Normal and
// AdditionalMove coming before the other states in the enum.
bool EnemyMotion::IsFullJumpAddition() const {
  const EnemyBase& e = E();
  return e.m_MoveState <= EnemyMoveState::AdditionalMove && !e.isDreadState;
}

// ---------------------------------------------------------------------------------------------
// pulls, holds and forced walks

void EnemyMotion::Hurt_CrossBow(float damage, DirectionType direction, float repelS, float repelT) {
  EnemyBase& e = E();
  e.FinishAppenceBehaviour();
  e.CutHp(damage, 2, false, false, nullptr);
  // Enemies of other types and those in a forced move take the damage but not the push.
  if (e.IsDied() || e.m_EnemyType != EnemyType::Normal ||
      e.m_MoveState >= EnemyMoveState::CompelMove)
    return;
  e.m_MoveState = EnemyMoveState::AdditionalMove;
  // A direction without a horizontal vector leaves the previous push direction in force. Speed and
  // time are replaced by each hit and do not add up.
  if (DirectionVector(direction).y == 0.0f) e.additionDir = DirectionVector(direction);
  e.repelSpeed = repelS;
  e.repelTime = repelT;
  e.isRepel = true;
}

void EnemyMotion::Hurt_JokerDread(float dreadTime, engine::Vector3 dir,
                                  const engine::GameObject* effect) {
  EnemyBase& e = E();
  e.FinishAppenceBehaviour();
  if (e.m_EnemyType != EnemyType::Normal || e.IsDied()) return;
  // A forced move or hold keeps its own state. Dread is still marked, and UpdateDread begins to
  // steer once the enemy is back in a walking state.
  if (e.m_MoveState < EnemyMoveState::CompelMove) e.m_MoveState = EnemyMoveState::AdditionalMove;
  ShowOnce(e.dreadEffectGo, effect);
  e.dreadDirection = dir;
  e.isDreadState = true;
  e.dreadSpeedF = 0.0f;
  e.dreadMoveDir = 1.0f;
  const uint64_t life = life_;
  e.AddTimer("JokerDread", dreadTime, [this, life] {
    if (!Alive(life)) return;
    EnemyBase& en = E();
    en.isDreadState = false;
    en.dreadSpeedF = 1.0f;
    Hide(en.dreadEffectGo);
    // The dread walk leaves the path, so the way point is found anew from the cell below.
    en.ReSetWayPos(en.RayCastGround());
  });
}

void EnemyMotion::Hurt_GoldFactory_Eat(float moveTime, engine::Vector3 targetPos) {
  EnemyBase& e = E();
  e.FinishAppenceBehaviour();
  if (e.m_EnemyType != EnemyType::Normal || e.IsDied()) return;
  e.StopAllRoutines();
  auto seq = e.RestartSequence();
  // From here Alive gives false, so callbacks already pending for this life do nothing. The death
  // itself follows when the enemy has reached the factory.
  e.m_BehaviourState = EnemyBehaviourState::Die;
  // The scale tween is not part of the sequence, so shrinking and moving run side by side for the
  // same time.
  engine::Tweens::DoScale(transform(), 0.1f, moveTime);
  seq->Append(engine::Tweens::DoMove(transform(), targetPos + engine::Vector3{0.0f, 0.2f, 0.0f},
                                     moveTime));
  const uint64_t life = life_;
  seq->AppendCallback(
      [this, life] {
        // Eaten: the behaviour is already Die, so only the life and the death are checked.
        EnemyBase* en = m_EnemyBase.Get();
        if (life != life_ || !en || en->IsDied() || !gameObject()->activeInHierarchy()) return;
        en->Die(false);
      },
      this);
}

void EnemyMotion::Hurt_GoldFactory_Boxing() {
  EnemyBase& e = E();
  if (e.isFactoryBoxing) return;
  e.FinishAppenceBehaviour();
  if (e.m_EnemyType != EnemyType::Normal || e.IsDied()) return;
  e.StopAllRoutines();
  auto seq = e.RestartSequence();
  e.m_MoveState = EnemyMoveState::CompelMove;
  e.isBoxingFly = e.isHumanCannonRotate = false;
  transform().SetLocalScale(templateScale_);
  transform().SetRotation(engine::Quaternion::identity());
  engine::Vector3 p = transform().position();
  p.y = kGroundY;
  seq->Append(engine::Tweens::DoMove(transform(), p, 0.2f));
  const uint64_t life = life_;
  seq->AppendCallback(
      [this, life] {
        if (Alive(life)) EndForcedMove();
      },
      this);
  // The flag blocks repeated calls for 0.3 s, longer than the 0.2 s settling move, so that move is
  // not started over before it ends.
  e.isFactoryBoxing = true;
  e.AddTimer("GoldFactory_Boxing", 0.3f, [this] { E().isFactoryBoxing = false; });
}

void EnemyMotion::Hurt_StretchClamp(float damage) {
  EnemyBase& e = E();
  e.FinishAppenceBehaviour();
  e.CutHp(damage, 0, false, false, nullptr);
  if (e.IsDied() || e.isGiveOutSkill || e.m_EnemyType != EnemyType::Normal) return;
  e.m_MoveState = EnemyMoveState::BeControl;
  // The sequence is left empty, so nothing here ends the hold. The enemy stays under control until
  // StretchClampToNormal is called.
  e.RestartSequence();
  e.StopAllRoutines();
  MakeCombo(TrapEnum::TelescopicClip, 2.0f);
}

void EnemyMotion::StretchClampToNormal() {
  EnemyBase& e = E();
  if (e.m_EnemyType != EnemyType::Normal || e.IsDied() ||
      e.m_BehaviourState == EnemyBehaviourState::Die)
    return;
  // Both holds are ended because a stretch clamp can seize an enemy that the animal clamp still
  // had. The landing then returns it to the path or kills it.
  EndAnimalHold();
  EndForcedMove();
}

void EnemyMotion::Hurt_AnimalClamp(float damage, float controlTime, engine::Vector3 pos,
                                   const engine::GameObject* effect) {
  EnemyBase& e = E();
  e.FinishAppenceBehaviour();
  if (e.isGiveOutSkill || e.m_EnemyType != EnemyType::Normal) return;
  e.m_MoveState = EnemyMoveState::BeControl;
  e.StopAllRoutines();
  ShowOnce(e.animalClampEffectGo, effect);
  // This trap has no place in the combo chain, so the call sets the chain back to 0.
  MakeCombo(TrapEnum::Trap, 2.0f);
  if (e.IsDied() || e.m_BehaviourState == EnemyBehaviourState::Die) return;
  auto seq = e.RestartSequence();
  // The pull takes the first second of controlTime, and the release delay covers the rest: 3 gives
  // a hold of 2 s after the pull, and anything below 1 releases without a further wait.
  seq->Append(engine::Tweens::DoMove(transform(), pos, 1.0f));
  const uint64_t life = life_;
  seq->AppendCallback(
      [this, life, damage, controlTime] {
        if (!Alive(life)) return;
        EnemyBase& en = E();
        en.CutHp(damage, 0, false, false, nullptr);
        // The damage falls only when the enemy has arrived and may kill it, so its life is tested
        // again before the hold begins.
        if (!Alive(life)) return;
        en.isAnimalControl = true;
        en.StartNormalizedPlay();
        en.SetModeMaterial();
        // Hosted by the actor, so a freeze (which stops its routines) cancels the release.
        Delay::DelayInvoke(
            &en,
            [this, life] {
              if (!Alive(life)) return;
              EnemyBase& en2 = E();
              Hide(en2.animalClampEffectGo);
              en2.m_MoveState = EnemyMoveState::Normal;
              en2.m_VerticalState = en2.normalVerticalState;
              en2.ReSetWayPos(en2.RayCastGround());
              en2.isAnimalControl = false;
              en2.SetModeMaterial();
              en2.CrossFadeAnimation(en2.MoveClipName(), true, false);
            },
            std::max(0.0f, controlTime - 1.0f));
      },
      this);
}

}  // namespace game
