/*
 * Placing the bomb turns the template's cell offsets into map ids, starts the fuse animation and
 * schedules Boom. Boom asks the spawner for the chickens on those cells, strikes the living ones
 * and pushes each by its cell relative to the bomb. The blast effect and the removal follow even
 * when nobody was hit.
 */
#include "battle/trapkinds/TrapBox_SmallBomb.h"

#include "battle/enemy/EnemyBase.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/kinds/EnemyMotion.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/MapControl.h"
#include "battle/trapkinds/TrapKindHelper.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

// Works on the cell difference: chicken (3, 2) and bomb (2, 2) give (1, 0), so Right, and a
// difference of (0, -1) gives Back. Whatever matches none of the three tests gets Forward,
// including the bomb's own cell, diagonals and cells further off.
DirectionType TrapBox_SmallBomb::PushDirection(engine::Vector2 chicken, engine::Vector2 bomb) {
  const engine::Vector2 d = chicken - bomb;
  if (d.x == 1.0f && d.y == 0.0f) return DirectionType::Right;
  if (d.x == -1.0f && d.y == 0.0f) return DirectionType::Left;
  if (d.x == 0.0f && d.y == -1.0f) return DirectionType::Back;
  return DirectionType::Forward;
}

void TrapBox_SmallBomb::TrapInitData() {
  TrapBox::TrapInitData();
  // Emptied first so that a repeated call does not add the cells twice.
  triggerMapIdList.clear();
  const GroundUnit* cell = curGroundUnit.Get();
  const engine::Vector2 at = cell ? cell->mapId : engine::Vector2{-1.0f, -1.0f};
  for (engine::Vector2 off : m_TriggerMapIdList) triggerMapIdList.push_back(at + off);
  PlaySound(m_SoundType);
  if (engine::Animator* a = smallBombAni.Get()) a->CrossFade(bombClip, 0.2f);
  DelayCall([this] { Boom(); }, waitTime);
}

void TrapBox_SmallBomb::Boom() {
  const GroundUnit* cell = curGroundUnit.Get();
  const engine::Vector2 at = cell ? cell->mapId : engine::Vector2{-1.0f, -1.0f};
  // The targets are gathered before the first blow, so the spawner's list is not being walked
  // while chickens are hurt. Each reference is then checked again at its turn.
  std::vector<engine::Ref<EnemyBase>> hit;
  if (MapControl* maps = MapControl::Instance(world()))
    if (EnemySpawner* s = maps->m_EnemySpawner.Get())
      for (engine::GameObject* go : s->GetEnemyListByMapId(triggerMapIdList))
        if (EnemyBase* e = go ? go->GetComponent<EnemyBase>() : nullptr) hit.emplace_back(e);
  int struck = 0;
  for (const auto& ref : hit) {
    EnemyBase* e = ref.Get();
    if (!e || IsDying(*e)) continue;
    EnemyMotion::Of(*e).Hurt_SmallBomb(m_TrapInfo.damage, blackMatTime, isSpecialBuff, PushDirection(e->curMapId, at),
                                       1.0f, targetChangeState);
    ++struck;
  }
  // Called once per blast, however many chickens were struck, and not at all for a blast that
  // struck none.
  if (struck > 0) Hurt();
  TrapKindHelper::ShowCopy(world(), bombEffect.Get(), transform().position());
  TrapKindHelper::RemoveTrap(*this);
}

void TrapBox_SmallBomb::VisitFields(engine::FieldVisitor& v) {
  TrapBox::VisitFields(v);
  v.Field("trigger", trigger);
  v.Field("smallBombAni", smallBombAni);
  v.Field("bombClip", bombClip);
  v.Field("waitTime", waitTime);
  v.Field("bombEffect", bombEffect);
  v.Field("blackMatTime", blackMatTime);
  // Offsets travel as a flat list x0, y0, x1, y1, ...; a trailing odd number is dropped.
  std::vector<int> flat;
  // The list is flattened, offered to the visitor and rebuilt from whatever `flat` then holds, so
  // one path serves visitors that read and visitors that fill in. Offsets (1, 0) and (0, -1)
  // travel as 1, 0, 0, -1.
  for (engine::Vector2 o : m_TriggerMapIdList) {
    flat.push_back(static_cast<int>(o.x));
    flat.push_back(static_cast<int>(o.y));
  }
  v.Field("m_TriggerMapIdList", flat);
  m_TriggerMapIdList.clear();
  // Testing i + 1 against the size also copes with an empty list, where size() - 1 would wrap
  // around.
  for (size_t i = 0; i + 1 < flat.size(); i += 2)
    m_TriggerMapIdList.push_back({static_cast<float>(flat[i]), static_cast<float>(flat[i + 1])});
  v.Field("m_SoundType", m_SoundType);
}

}  // namespace game
