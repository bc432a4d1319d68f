/*
 * Placement starts a timer that arms the box through isDread, and UpdateBase springs it once a
 * living chicken is detected. Dread then schedules two steps: Scare, which turns chickens to
 * flight, and Vanish, which takes the box off the map through the spawner's sale. isTriggerStay
 * keeps the box from springing again while these are pending.
 */
#include "battle/trapkinds/TrapBox_JokerBox.h"

#include <algorithm>

#include "battle/SceneControl.h"
#include "battle/enemy/EnemyBase.h"
#include "battle/kinds/EnemyMotion.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/trap/TrapSpawner.h"
#include "battle/trap/TrapTrigger.h"
#include "battle/trapkinds/TrapKindHelper.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"

namespace game {

void TrapBox_JokerBox::TrapInitData() {
  TrapBox::TrapInitData();
  PlaySound(SoundType::JokerBox_Placed);
  if (engine::Animation* a = m_Animation.Get()) {
    a->CrossFade(m_Clip_Apperance, 0.15f);
    a->CrossFadeQueued(m_Clip_Idle, 0.15f);
  }
  // Cleared before the timer starts, so the box stays unarmed for the full m_TrapInfo.cd even if
  // isFullCd is already set.
  isDread = false;
  DelayCall([this] { isDread = true; }, m_TrapInfo.cd);
}

void TrapBox_JokerBox::UpdateBase() {
  if (!isFullCd || !isDread || isTriggerStay || IsRestTrap()) return;
  if (!TrapKindHelper::AnyLiving(GetTriggerEnemyList(trigger_rayCast.Get()))) return;
  Dread();
  isTriggerStay = true;
}

void TrapBox_JokerBox::Dread() {
  PlaySound(SoundType::JokerBox_Hit);
  engine::Animation* a = m_Animation.Get();
  if (a) a->CrossFade(m_Clip_Show, 0.15f);
  const float show = a ? a->ClipLength(m_Clip_Show) : 0.0f;
  DelayCall([this] { Scare(); }, waitTime);
  // The sum equals the longer of waitTime and the clip, so vanishing is never due before the
  // scare. With waitTime 0.2, a clip of 1.0 gives 1.0 and a clip of 0.1 gives 0.2.
  DelayCall([this] { Vanish(); }, waitTime + std::max(0.0f, show - waitTime));
}

void TrapBox_JokerBox::Scare() {
  if (engine::GameObject* fx = TrapKindHelper::ShowPooled(world(), bombEffect_1.Get(), transform().position()))
    fx->transform().SetRotation(transform().rotation());
  const float yaw = transform().eulerAngles().y;
  for (const auto& ref : TrapKindHelper::Living(trigger_hurt.Get())) {
    EnemyBase* e = ref.Get();
    if (!e || IsDying(*e)) continue;
    // Drawn anew for each chicken, so they scatter: a box facing 90 degrees sends them anywhere
    // from 45 to 135.
    const float a = world().random().Range(yaw - kSpread, yaw + kSpread);
    EnemyMotion::Of(*e).Hurt_JokerDread(m_TrapInfo.duration, {0.0f, a, 0.0f}, dreadEffect.Get());
  }
}

void TrapBox_JokerBox::Vanish() {
  Hurt();
  PlaySound(SoundType::JokerBox_Disappear);
  TrapKindHelper::ShowPooled(world(), bombEffect_2.Get(), transform().position());
  TrapSpawner* spawner = TrapSpawner::Instance(world());
  // With no spawner to run the sale, the box is removed directly, and the wall and time-scale
  // steps are skipped.
  if (!spawner) {
    TrapKindHelper::RemoveTrap(*this);
    return;
  }
  // The sale's callback removes the trap before it looks up the scene and map, so it holds the
  // world itself and does not reach it through the trap afterwards.
  engine::World& w = world();
  spawner->SellTrap(0, [this, &w] {
    TrapKindHelper::RemoveTrap(*this);
    if (SceneControl* scene = SceneControl::Instance(w)) scene->ChangeTimeScale();
    if (MapControl* maps = MapControl::Instance(w))
      if (MapClip* map = maps->m_MapClip.Get()) map->OnReplaceWallTweenAction.Raise({-1.0f, -1.0f});
  });
}

void TrapBox_JokerBox::VisitFields(engine::FieldVisitor& v) {
  TrapBox::VisitFields(v);
  v.Field("trigger_rayCast", trigger_rayCast);
  v.Field("trigger_hurt", trigger_hurt);
  v.Field("m_Animation", m_Animation);
  v.Field("m_Clip_Apperance", m_Clip_Apperance);
  v.Field("m_Clip_Idle", m_Clip_Idle);
  v.Field("m_Clip_Show", m_Clip_Show);
  v.Field("waitTime", waitTime);
  v.Field("bombEffect_1", bombEffect_1);
  v.Field("bombEffect_2", bombEffect_2);
  v.Field("dreadEffect", dreadEffect);
}

}  // namespace game
