/*
 * Checks the detect trigger on each update and, once an enemy is in it, throws the living enemies
 * of hurtTrigger, starts the clip and leaves the closing Hurt() to a delayed call. isTriggerStay
 * is set at launch, so later updates return early while it stays set.
 */
#include "battle/trapkinds/TrapBox_SpringBoard.h"

#include "battle/enemy/EnemyBase.h"
#include "battle/kinds/EnemyMotion.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/MapClip.h"
#include "battle/trapkinds/TrapKindHelper.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace game {

void TrapBox_SpringBoard::UpdateTrapHint() {
  TrapBox::UpdateTrapHint();
  const GroundUnit* cell = curGroundUnit.Get();
  const MapClip* map = cell ? cell->Map() : nullptr;
  engine::GameObject* hint = hintGo.Get();
  if (!map || !hint) return;
  const GroundUnit* ahead = map->GetGroundUnitByMapId(cell->mapId, direction(), 1);
  // A missing piece ahead leaves the hint on; only a wall turns it off.
  hint->SetActive(!ahead || ahead->m_Type != GroundType::Wall);
}

void TrapBox_SpringBoard::StartBase() {
  if (!hurtTrigger) hurtTrigger = trigger;
}

void TrapBox_SpringBoard::UpdateBase() {
  if (!isFullCd || isTriggerStay || IsRestTrap()) return;
  if (GetTriggerEnemyList(trigger.Get()).empty()) return;
  GroundUnit* cell = curGroundUnit.Get();
  for (const auto& ref : TrapKindHelper::Living(hurtTrigger.Get()))
    if (EnemyBase* e = ref.Get(); e && !IsDying(*e))
      EnemyMotion::Of(*e).Hurt_SpringBoard(cell, *this, targetChangeState);
  PlaySound(SoundType::SpringBoard);
  engine::Animator* a = springAni.Get();
  if (a) a->CrossFade(kSpringState, 0.2f);
  isTriggerStay = true;
  // The delay is the clip's length, so Hurt() follows the bounce; without an animator it is 0.
  DelayCall([this] { Hurt(); }, a ? a->ClipLength(kSpringState) : 0.0f);
}

void TrapBox_SpringBoard::VisitFields(engine::FieldVisitor& v) {
  TrapBox::VisitFields(v);
  v.Field("trigger", trigger);
  v.Field("hurtTrigger", hurtTrigger);
  v.Field("springAni", springAni);
  v.Field("hintGo", hintGo);
}

}  // namespace game
