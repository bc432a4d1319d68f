/*
 * Drives the claw as a state machine stepped by UpdateBase: Idle, reach, drag, back, release, then
 * Idle again. UpdateBase makes the moves out of Idle, reach and back, while delayed calls end the
 * drag and release states after their clips. DragEnemy is the single way from reach to drag, with
 * or without a chicken. stretchMoveTime counts seconds of the current movement and stretchClipTime
 * keeps the point where the reach stopped, so the way back takes as long as the way out.
 * UpdateTrapHint must have set length, and StartBase the tip's rest position, before the tip can
 * move.
 */
#include "battle/trapkinds/TrapBox_StretchClamp.h"

#include <algorithm>
#include <limits>

#include "battle/enemy/EnemyBase.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/kinds/EnemyMotion.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/trap/TrapTrigger.h"
#include "battle/trapkinds/TrapKindHelper.h"
#include "engine/Animation.h"
#include "engine/AnimationState.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/LayerMask.h"
#include "engine/Material.h"
#include "engine/PhysicsWorld.h"
#include "engine/Ray.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace game {

namespace {
// Clip lengths used when the template has no such clip.
constexpr float kDefaultStretchTime = 0.5f;
constexpr float kDefaultDragTime = 0.2f;
constexpr float kReleaseDistance = 0.1f;
constexpr float kWallRay = 0.5f;
}  // namespace

// Fields left out here take their defaults, among them enemies_ and deleteToken_, so a copy does
// not hold its source's subscription and makes its own in OnEnable. A new template field must be
// added both here and in VisitFields.
TrapBox_StretchClamp::TrapBox_StretchClamp(const TrapBox_StretchClamp& o)
    : Behaviour(o),
      scaleTrans(o.scaleTrans),
      m_Trigger_RayCast(o.m_Trigger_RayCast),
      m_Trigger_Hurt(o.m_Trigger_Hurt),
      m_Animation_Stretch(o.m_Animation_Stretch),
      m_Clip_Stretch(o.m_Clip_Stretch),
      m_Animation_Drag(o.m_Animation_Drag),
      m_Clip_Drag(o.m_Clip_Drag),
      m_Clip_Drop(o.m_Clip_Drop),
      dragTrans(o.dragTrans),
      hintMat(o.hintMat),
      hintParent(o.hintParent),
      length(o.length) {}

void TrapBox_StretchClamp::OnEnable() {
  TrapBox::OnEnable();
  if (MapControl* maps = MapControl::Instance(world()))
    if (EnemySpawner* s = maps->m_EnemySpawner.Get()) {
      // The spawner is remembered so that OnDisable unsubscribes from the same one that gave the
      // token.
      enemies_ = s;
      deleteToken_ = s->OnDeleteEnemyAction.Add(this, [this](engine::GameObject* go) { OnEnemyDeleted(go); });
    }
}

void TrapBox_StretchClamp::OnDisable() {
  // A trap taken off the map lets its chicken go rather than leaving it held for ever.
  if (m_StretchEnum != StretchEnum::Idle) LetGo();
  m_StretchEnum = StretchEnum::Idle;
  if (EnemySpawner* s = enemies_.Get()) s->OnDeleteEnemyAction.Remove(deleteToken_);
  enemies_.Reset();
  deleteToken_ = 0;
  TrapBox::OnDisable();
}

void TrapBox_StretchClamp::OnEnemyDeleted(engine::GameObject* go) {
  // Only the held chicken's own object clears the reference; deletions of other enemies are
  // ignored.
  if (EnemyBase* e = enemyGo.Get(); e && e->gameObject() == go) enemyGo.Reset();
}

void TrapBox_StretchClamp::UpdateTrapHint() {
  TrapBox::UpdateTrapHint();
  const GroundUnit* cell = curGroundUnit.Get();
  const MapClip* map = cell ? cell->Map() : nullptr;
  if (!map) return;
  float n = static_cast<float>(map->GetGroundUnitNumberByDirection(cell->mapId, direction()));
  // The reach stops 0.8 short of the cell count and is capped at 2, while the hint below shows
  // whole cells up to 3. With n = 2 the reach is 1.2 and the hint 2; with n = 3 the reach is 2.2
  // cut to 2 and the hint 3; with n = 0 both are 0.
  length = n > 0.0f ? std::clamp(n + 0.2f - 1.0f, 0.0f, 2.0f) : 0.0f;
  n = std::clamp(n, 0.0f, 3.0f);
  if (engine::Transform* t = scaleTrans.Get()) t->SetLocalScale({1.0f, 1.0f, length});
  if (engine::Transform* t = hintParent.Get()) t->SetLocalScale({1.0f, 1.0f, n});
  // The texture repeats n times along the hint, so its pattern keeps its size when the hint grows.
  if (auto mat = MaterialNamed(hintMat)) mat->SetTextureScale("_MainTex", {1.0f, n});
}

void TrapBox_StretchClamp::StartBase() {
  m_StretchEnum = StretchEnum::Idle;
  if (engine::Transform* tip = dragTrans.Get()) {
    // PlaceTip adds its offset to this rest position and does nothing until it is known; adding to
    // the current position instead would pile up frame by frame.
    tipRest_ = tip->localPosition();
    tipRestKnown_ = true;
  }
}

float TrapBox_StretchClamp::StretchLength() const {
  const engine::Animation* a = m_Animation_Stretch.Get();
  const float len = a ? a->ClipLength(m_Clip_Stretch) : 0.0f;
  // The fallback also keeps the divisor in PlaceTip above zero when the clip is missing or empty.
  return len > 0.0f ? len : kDefaultStretchTime;
}

float TrapBox_StretchClamp::DragLength(const std::string& clip) const {
  const engine::Animation* a = m_Animation_Drag.Get();
  const float len = a ? a->ClipLength(clip) : 0.0f;
  return len > 0.0f ? len : kDefaultDragTime;
}

engine::Vector3 TrapBox_StretchClamp::TipPosition() const {
  const engine::Transform* tip = dragTrans.Get();
  return tip ? tip->position() : transform().position();
}

void TrapBox_StretchClamp::PlaceTip(float clipTime) {
  engine::Transform* tip = dragTrans.Get();
  if (!tip || !tipRestKnown_) return;
  // With a 0.5 s clip and length 1.2, clip time 0.25 gives share 0.5 and puts the tip 0.6 ahead on
  // its parent's z axis. The clamp holds the tip between rest and full reach when a frame
  // overshoots.
  const float share = std::clamp(clipTime / StretchLength(), 0.0f, 1.0f);
  tip->SetLocalPosition(tipRest_ + engine::Vector3{0.0f, 0.0f, share * length});
}

bool TrapBox_StretchClamp::IsRayCasrWall() const {
  // The ray starts at the tip, not at the trap, so it looks 0.5 units ahead of wherever the claw
  // has got to.
  const auto hit = world().Get<engine::PhysicsWorld>().Raycast(
      engine::Ray(TipPosition(), TrapKindHelper::Facing(direction())), kWallRay,
      engine::LayerMask::FromLayer(engine::Layers::GroundUnit));
  return hit.has_value();
}

// Clears enemyGo when the hold is no longer valid, so fetch the pointer after this call, not
// before it.
bool TrapBox_StretchClamp::HoldsLiveEnemy() {
  EnemyBase* e = enemyGo.Get();
  if (!e) return false;
  // Dead, dying or recycled and reused: not ours any more.
  if (IsDying(*e) || e->IsDied() || !e->gameObject()->activeInHierarchy() ||
      EnemyMotion::Of(*e).life() != heldLife_) {
    enemyGo.Reset();
    return false;
  }
  return true;
}

// Harmless to repeat: the first call empties enemyGo, so the one made when the claw is home does
// nothing if the chicken was already let go on the way.
void TrapBox_StretchClamp::LetGo() {
  if (HoldsLiveEnemy()) EnemyMotion::Of(*enemyGo.Get()).StretchClampToNormal();
  enemyGo.Reset();
}

// A null enemy goes through the same drag, back and release states, so an empty claw also ends in
// Hurt() and Idle.
void TrapBox_StretchClamp::DragEnemy(EnemyBase* enemy) {
  PlaySound(SoundType::StretchClamp);
  ++dragCount;
  m_StretchEnum = StretchEnum::StretchDrag;
  enemyGo = enemy;
  // Cuts off the last frame's overshoot: 0.52 s out on a 0.5 s clip is kept as 0.5.
  stretchClipTime = std::min(stretchMoveTime, StretchLength());
  if (engine::Animation* a = m_Animation_Stretch.Get()) a->Stop();
  if (engine::Animation* a = m_Animation_Drag.Get()) {
    if (engine::AnimationState* s = a->GetState(m_Clip_Drag)) s->SetSpeed(1.0f);
    a->Play(m_Clip_Drag);
  }
  if (enemy) {
    EnemyMotion& motion = EnemyMotion::Of(*enemy);
    // The life number is read before the grab hurts the chicken, so a change caused by the grab
    // shows up as a mismatch in HoldsLiveEnemy.
    heldLife_ = motion.life();
    if (enemy->m_EnemyType == EnemyType::Normal) enemy->transform().SetPosition(TipPosition());
    motion.Hurt_StretchClamp(m_TrapInfo.damage);
    maxMoveLength = enemy->weightPercent * 3.0f;
    // The release point lies behind the tip, towards the trap: a weightPercent of 0.5 gives 1.5
    // units of drag.
    lastPos = TipPosition() - TrapKindHelper::Facing(direction()) * maxMoveLength;
    HoldsLiveEnemy();  // the grab itself may have killed it
  }
  // UpdateBase has no branch for StretchDrag, so the claw stands still until this call runs at the
  // end of the grab clip.
  DelayCall(
      [this] {
        if (engine::Animation* a = m_Animation_Stretch.Get())
          if (engine::AnimationState* s = a->GetState(m_Clip_Stretch)) {
            a->Play(m_Clip_Stretch);
            s->SetTime(stretchClipTime);
            // Speed -1 plays the clip backwards from the point reached, in step with the countdown
            // that UpdateBase passes to PlaceTip.
            s->SetSpeed(-1.0f);
          }
        // From here on the timer counts the way back, so it must restart at zero.
        stretchMoveTime = 0.0f;
        m_StretchEnum = StretchEnum::StretchBack;
      },
      DragLength(m_Clip_Drag));
}

void TrapBox_StretchClamp::UpdateBase() {
  const float dt = engine::Time::deltaTime();
  // Start.
  if (m_StretchEnum == StretchEnum::Idle && isFullCd && !IsRestTrap() &&
      TrapKindHelper::AnyLiving(GetTriggerEnemyList(m_Trigger_RayCast.Get()))) {
    stretchMoveTime = 0.0f;
    m_StretchEnum = StretchEnum::StretchFrowad;
    if (engine::Animation* a = m_Animation_Stretch.Get()) {
      a->Rewind(m_Clip_Stretch);
      if (engine::AnimationState* s = a->GetState(m_Clip_Stretch)) s->SetSpeed(1.0f);
      a->Play(m_Clip_Stretch);
    }
    stretchClipTime = 0.0f;
  }
  // Return.
  if (m_StretchEnum == StretchEnum::StretchBack) {
    // Passes the clip time still left: with 0.4 s gone out and 0.1 s of return, the tip stands
    // where it was at 0.3 s.
    PlaceTip(stretchClipTime - stretchMoveTime);
    if (HoldsLiveEnemy()) {
      EnemyBase* e = enemyGo.Get();
      // The tip is placed first, so a Normal chicken follows this frame's position; for other
      // types this class leaves the position alone and only watches the distance.
      if (e->m_EnemyType == EnemyType::Normal) e->transform().SetPosition(TipPosition());
      if (engine::Vector3::Distance(e->transform().position(), lastPos) <= kReleaseDistance) LetGo();
    }
    stretchMoveTime += dt;
    if (stretchMoveTime >= stretchClipTime) {
      PlaceTip(0.0f);
      if (engine::Animation* a = m_Animation_Drag.Get()) a->Play(m_Clip_Drop);
      LetGo();
      m_StretchEnum = StretchEnum::StretchRelease;
      // Idle comes back only after the drop clip, which keeps the start test above from firing
      // while the claw is still letting go.
      DelayCall(
          [this] {
            Hurt();
            m_StretchEnum = StretchEnum::Idle;
          },
          DragLength(m_Clip_Drop));
    }
  }
  // Reach: one grab (or empty return) per frame at most.
  if (m_StretchEnum == StretchEnum::StretchFrowad) {
    const auto zone = TrapKindHelper::Living(m_Trigger_Hurt.Get());
    if (!zone.empty()) {
      EnemyBase* best = nullptr;
      float bestDist = std::numeric_limits<float>::infinity();
      const engine::Vector3 tip = TipPosition();
      for (const auto& ref : zone) {
        EnemyBase* e = ref.Get();
        // Chickens already under control are passed over. If the zone holds no others, best stays
        // null and the claw returns empty.
        if (e->m_MoveState == EnemyMoveState::BeControl) continue;
        const float d = engine::Vector3::Distance(e->transform().position(), tip);
        if (d < bestDist) {
          bestDist = d;
          best = e;
        }
      }
      DragEnemy(best);
      return;
    }
    stretchMoveTime += dt;
    PlaceTip(stretchMoveTime);
    // Runs after PlaceTip because the wall ray starts at the tip's new position.
    if (stretchMoveTime >= StretchLength() || IsRayCasrWall()) DragEnemy(nullptr);
  }
}

void TrapBox_StretchClamp::VisitFields(engine::FieldVisitor& v) {
  TrapBox::VisitFields(v);
  v.Field("scaleTrans", scaleTrans);
  v.Field("m_Trigger_RayCast", m_Trigger_RayCast);
  v.Field("m_Trigger_Hurt", m_Trigger_Hurt);
  v.Field("m_Animation_Stretch", m_Animation_Stretch);
  v.Field("m_Clip_Stretch", m_Clip_Stretch);
  v.Field("m_Animation_Drag", m_Animation_Drag);
  v.Field("m_Clip_Drag", m_Clip_Drag);
  v.Field("m_Clip_Drop", m_Clip_Drop);
  v.Field("dragTrans", dragTrans);
  v.Field("hintMat", hintMat);
  v.Field("hintParent", hintParent);
}

}  // namespace game
