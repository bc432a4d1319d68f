/*
 * Runs the cannon as a cycle of states. A cooldown (CD) leads to Stuffing, where chickens entering
 * the trigger are swallowed until attackNumber is reached. StuffOver then waits for StartSelect,
 * SelectPos lets the pointer place the same number of markers, and SelectOver explodes them in
 * turn and starts the next cooldown. SetState reports each change to the UI, and the methods check
 * the state first, so calls out of turn do nothing. The shot routines wait in real time because
 * the game is slowed meanwhile.
 */
#include "battle/special/Prop_ChickenCannon.h"

#include "battle/SceneControl.h"
#include "battle/enemy/EnemyBase.h"
#include "battle/map/GroundType.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/trap/TrapBox.h"
#include "battle/special/Prop_Boom.h"
#include "battle_ui/ChickenCannonUI.h"
#include "core/services/GameManager.h"
#include "core/ui/UIIds.h"
#include "core/ui/UIMgr.h"
#include "engine/Animation.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/KeyInput.h"
#include "engine/LayerMask.h"
#include "engine/Layers.h"
#include "engine/PhysicsWorld.h"
#include "engine/Time.h"
#include "engine/UIEventSystem.h"
#include "engine/World.h"

namespace game {

namespace {
constexpr float kRayLength = 1000.0f;
constexpr float kShotWait = 1.0f;
constexpr float kShotFlight = 1.5f;
constexpr float kShotJump = 4.0f;

// Lets the scene set the game speed again; without a scene the scale simply becomes 1.
void RestoreSpeed(engine::World& w) {
  if (SceneControl* scene = SceneControl::Instance(w)) scene->ChangeTimeScale();
  else w.Get<GameManager>().SetTimeScale(1.0f);
}
}  // namespace

// The state, the counters, the placed markers and firing_ are not copied, so a copy does not take
// over a cycle in progress.
Prop_ChickenCannon::Prop_ChickenCannon(const Prop_ChickenCannon& o)
    : Behaviour(o),
      damage_1(o.damage_1),
      damage_2(o.damage_2),
      attackNumber(o.attackNumber),
      firstDamageCd(o.firstDamageCd),
      damageCd(o.damageCd),
      attributeDownF(o.attributeDownF),
      showGo(o.showGo),
      awardGoldNum(o.awardGoldNum),
      m_CannonUI(o.m_CannonUI),
      boomTemplate(o.boomTemplate),
      m_Animation(o.m_Animation),
      m_Clip(o.m_Clip),
      shootTemplate(o.shootTemplate),
      shootTrans(o.shootTrans),
      boomTargetTf(o.boomTargetTf) {}

// Change the state only through here, so that showGo, visible just during the cooldown, and the UI
// stay in step with it.
void Prop_ChickenCannon::SetState(ChickenCannonStatue s) {
  m_CannonStatue = s;
  if (engine::GameObject* g = showGo.Get()) g->SetActive(s == ChickenCannonStatue::CD);
  if (ChickenCannonUI* ui = m_CannonUI.Get()) ui->ChangeCannonStatue(s);
}

void Prop_ChickenCannon::StartCD(float cdTime) {
  // curTotalTime keeps the full length as the divisor for the UI fill while curCdTime counts down.
  curCdTime = curTotalTime = cdTime;
  SetState(ChickenCannonStatue::CD);
}

void Prop_ChickenCannon::Start() {
  // The UI gets its cannon before StartCD, which already reports a state to it.
  if (ChickenCannonUI* ui = m_CannonUI.Get()) ui->InitData(this);
  StartCD(firstDamageCd);
}

void Prop_ChickenCannon::Update() {
  GameManager& gm = world().Get<GameManager>();
  if (!gm.IsPlaying()) return;
  ReadPointer();  // also while paused
  if (gm.IsPause()) return;
  if (m_CannonStatue != ChickenCannonStatue::CD) return;
  curCdTime -= engine::Time::deltaTime();
  // With 5 s left of 20 the fill is 0.25. A total of 0 gives 0 instead of a division by zero.
  if (ChickenCannonUI* ui = m_CannonUI.Get()) ui->SetCdFill(curTotalTime > 0.0f ? curCdTime / curTotalTime : 0.0f);
  if (curCdTime <= 0.0f) {
    SetState(ChickenCannonStatue::Stuffing);
    // Refills the count of chickens still to swallow; OnTriggerEnter counts it down to 0.
    curAttackNumber = attackNumber;
    if (ChickenCannonUI* ui = m_CannonUI.Get()) ui->SetStuffMessage(curAttackNumber, attackNumber);
  }
  if (auto* keys = world().TryGet<engine::KeyInput>(); keys && keys->GetKeyDown("F")) NewFire();
}

void Prop_ChickenCannon::OnTriggerEnter(engine::Collider* other) {
  // The state check turns away chickens that arrive before the cooldown ends or after the cannon
  // is full.
  if (m_CannonStatue != ChickenCannonStatue::Stuffing || curAttackNumber <= 0) return;
  engine::GameObject* go = other ? other->gameObject() : nullptr;
  if (!go || go->layer() != engine::Layers::Enemy) return;
  EnemyBase* e = go->GetComponent<EnemyBase>();
  if (!e || TrapBox::IsDying(*e)) return;
  --curAttackNumber;
  e->ChickenCannon();
  // With attackNumber 3 the count goes 2, 1, 0, and the third chicken closes the stuffing and
  // fires.
  if (curAttackNumber <= 0) {
    SetState(ChickenCannonStatue::StuffOver);
    NewFire();
  }
  if (ChickenCannonUI* ui = m_CannonUI.Get()) ui->SetStuffMessage(curAttackNumber, attackNumber);
}

// Slows the game for the shot; ShotRoutine restores the speed when it ends.
void Prop_ChickenCannon::NewFire() {
  world().Get<GameManager>().SetTimeScale(kSlowTimeScale);
  StartRoutine(ShotRoutine());
}

engine::Routine Prop_ChickenCannon::ShotRoutine() {
  engine::World& w = world();
  engine::GameObject* shot = nullptr;
  const engine::Vector3 from = shootTrans ? shootTrans->position() : transform().position();
  if (const engine::GameObject* t = shootTemplate.Get()) {
    shot = w.Instantiate(*t);
    shot->transform().SetPosition(from);
    shot->SetActive(true);
  }
  // The shot may be destroyed during the waits, so it is looked up again after each one. With no
  // template the reference is empty and the routine still runs to the end to restore the speed.
  engine::Ref<engine::GameObject> shotRef(shot);
  co_await engine::WaitRealtime(kShotWait);
  // Without a target the shot rises and comes down where it started.
  const engine::Vector3 to = boomTargetTf ? boomTargetTf->position() : from;
  for (float t = 0.0f; t < kShotFlight;) {
    co_await engine::NextFrame();
    t += engine::Time::unscaledDeltaTime();
    const float s = engine::Mathf::Clamp01(t / kShotFlight);
    // The added height is a parabola, zero at both ends: s = 0.25 gives 3 units, s = 0.5 the peak
    // of 4, and s = 1 gives 0.
    if (engine::GameObject* g = shotRef.Get())
      g->transform().SetPosition(engine::Vector3::Lerp(from, to, s) + engine::Vector3::up() * (kShotJump * 4.0f * s * (1.0f - s)));
  }
  if (engine::GameObject* g = shotRef.Get()) w.Destroy(g);
  RestoreSpeed(w);
}

void Prop_ChickenCannon::StartSelect() {
  // Selection can begin only once the cannon is full, so a repeated call cannot reset selectNumber
  // halfway through.
  if (m_CannonStatue != ChickenCannonStatue::StuffOver) return;
  selectNumber = 0;
  SetState(ChickenCannonStatue::SelectPos);
  if (ChickenCannonUI* ui = m_CannonUI.Get()) ui->SetSelectMessage(0, attackNumber);
  world().Get<GameManager>().SetTimeScale(kSlowTimeScale);
  if (UIMgr* ui = UIMgr::Instance(world())) ui->ShowTip(UITipId::ChickenBoomTip, nullptr);
}

void Prop_ChickenCannon::ReadPointer() {
  if (m_CannonStatue != ChickenCannonStatue::SelectPos) return;
  auto* input = world().TryGet<engine::UIEventSystem>();
  if (!input) return;
  // Press, move and release are handled in this order, so a tap that starts and ends within one
  // frame still creates, positions and drops a marker.
  if (input->PointerWentDown()) PointerPress();
  if (input->IsPointerDown() && m_BoomMode)
    if (engine::Camera* cam = engine::Camera::Main(world())) {
      // The ray sees only the ground unit layer, so chickens do not block it. On a miss the marker
      // stays where it was.
      const auto hit = world().Get<engine::PhysicsWorld>().Raycast(
          cam->ScreenPointToRay(input->PointerPosition()), kRayLength,
          engine::LayerMask::FromLayer(engine::Layers::GroundUnit));
      if (hit) PointerMove(hit->point);
    }
  if (input->PointerWentUp()) PointerRelease();
}

void Prop_ChickenCannon::PointerPress() {
  if (m_CannonStatue != ChickenCannonStatue::SelectPos) return;
  // A marker still held from an earlier press is removed first, so at most one is being dragged.
  if (engine::GameObject* old = m_BoomMode.Get()) world().DestroyImmediate(old);
  m_BoomMode.Reset();
  if (const engine::GameObject* t = boomTemplate.Get()) {
    engine::GameObject* go = world().Instantiate(*t, &transform());
    go->SetActive(true);
    m_BoomMode = go;
  }
}

void Prop_ChickenCannon::PointerMove(engine::Vector3 p) {
  if (engine::GameObject* g = m_BoomMode.Get()) g->transform().SetPosition({p.x, kMarkerHeight, p.z});
}

void Prop_ChickenCannon::PointerRelease() {
  engine::GameObject* g = m_BoomMode.Get();
  if (!g) return;
  const MapControl* maps = MapControl::Instance(world());
  const MapClip* map = maps ? maps->m_MapClip.Get() : nullptr;
  const GroundUnit* cell = map ? map->GetGroungUnitByPos(g->transform().position()) : nullptr;
  // Only a cell of type Ground accepts the marker. Anywhere else, or without a map, it is
  // destroyed and not counted, so the player can try again.
  if (cell && cell->m_Type == GroundType::Ground) {
    SelectShootingBoom();
    return;
  }
  world().DestroyImmediate(g);
  m_BoomMode.Reset();
}

void Prop_ChickenCannon::SelectShootingBoom() {
  if (m_CannonStatue != ChickenCannonStatue::SelectPos) return;
  engine::GameObject* g = m_BoomMode.Get();
  if (!g) return;
  boomList.emplace_back(g->GetComponent<Prop_Boom>());
  ++selectNumber;
  // Letting go of the marker after listing it matters: the next press destroys whatever m_BoomMode
  // still holds.
  m_BoomMode.Reset();
  if (selectNumber >= attackNumber) {
    // The state must change before BigBang, which refuses to run in any other state.
    SetState(ChickenCannonStatue::SelectOver);
    if (UIMgr* ui = UIMgr::Instance(world())) ui->HideTip(UITipId::ChickenBoomTip);
    BigBang();
  }
  if (ChickenCannonUI* ui = m_CannonUI.Get()) ui->SetSelectMessage(selectNumber, attackNumber);
}

void Prop_ChickenCannon::BigBang() {
  // firing_ stays set until FireRoutine ends, so a second call cannot explode the same markers
  // twice.
  if (m_CannonStatue != ChickenCannonStatue::SelectOver || firing_) return;
  firing_ = true;
  StartRoutine(FireRoutine());
}

engine::Routine Prop_ChickenCannon::FireRoutine() {
  engine::World& w = world();
  if (engine::Animation* a = m_Animation.Get()) a->Play(m_Clip);
  if (const engine::GameObject* t = shootTemplate.Get()) {
    engine::GameObject* shot = w.Instantiate(*t);
    shot->transform().SetPosition(shootTrans ? shootTrans->position() : transform().position());
    shot->SetActive(true);
  }
  co_await engine::WaitRealtime(kFireWait);
  // Ends the slow motion from StartSelect before the first marker explodes.
  RestoreSpeed(w);
  // The loop spans several waits, so it walks a copy that changes to boomList cannot disturb.
  const std::vector<engine::Ref<Prop_Boom>> markers = boomList;
  for (const auto& ref : markers) {
    // The pause comes before each explosion, so three markers go off one, two and three steps
    // after the speed returns. A marker that has vanished still uses up its step.
    co_await engine::WaitRealtime(kBoomStep);
    if (Prop_Boom* b = ref.Get()) b->Boom(0, 0, 0.0f, damage_2);
  }
  // Empties the list and frees firing_ before the cooldown, so that the next cycle starts with no
  // old markers. Later cooldowns last damageCd; only the first uses firstDamageCd.
  boomList.clear();
  firing_ = false;
  StartCD(damageCd);
}

void Prop_ChickenCannon::VisitFields(engine::FieldVisitor& v) {
  v.Field("damage_1", damage_1);
  v.Field("damage_2", damage_2);
  v.Field("attackNumber", attackNumber);
  v.Field("firstDamageCd", firstDamageCd);
  v.Field("damageCd", damageCd);
  v.Field("attributeDownF", attributeDownF);
  v.Field("showGo", showGo);
  v.Field("awardGoldNum", awardGoldNum);
  v.Field("m_CannonUI", m_CannonUI);
  v.Field("boomTemplate", boomTemplate);
  v.Field("m_Animation", m_Animation);
  v.Field("m_Clip", m_Clip);
  v.Field("shootTemplate", shootTemplate);
  v.Field("shootTrans", shootTrans);
  v.Field("boomTargetTf", boomTargetTf);
}

}  // namespace game
