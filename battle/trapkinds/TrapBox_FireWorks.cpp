/*
 * Fires a volley as a coroutine: UpdateBase starts Volley, which calls Launch for each rocket and
 * waits between them. Launch asks FindTarget afresh each time, so rockets of one volley may chase
 * different chickens. isTriggerStay is set before the coroutine starts and keeps later frames from
 * starting a second one. From launch on, the rocket steers itself.
 */
#include "battle/trapkinds/TrapBox_FireWorks.h"

#include <limits>

#include "battle/enemy/EnemyBase.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/map/MapControl.h"
#include "battle/trap/TrapTrigger.h"
#include "battle/trapkinds/FireWorks.h"
#include "battle/trapkinds/TrapKindHelper.h"
#include "core/services/PoolManager.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace game {

void TrapBox_FireWorks::SetFireWorksModel(int id) {
  const bool ice = id == 0 && isSpecialBuff;
  if (engine::GameObject* g = model_ice.Get()) g->SetActive(ice);
  if (engine::GameObject* g = model_normal.Get()) g->SetActive(!ice);
}

void TrapBox_FireWorks::OnEnableBase() { SetFireWorksModel(0); }

void TrapBox_FireWorks::TrapInitData() {
  TrapBox::TrapInitData();
  SetFireWorksModel(0);
}

// Refreshes the look at once, as the buff can arrive while the battery stands idle.
void TrapBox_FireWorks::GetSpecialBuff() { SetFireWorksModel(0); }

void TrapBox_FireWorks::UpdateBase() {
  if (!isFullCd || isTriggerStay || IsRestTrap()) return;
  if (!TrapKindHelper::AnyLiving(GetTriggerEnemyList(rayCastTrigger.Get()))) return;
  isTriggerStay = true;
  StartRoutine(Volley());
}

engine::Routine TrapBox_FireWorks::Volley() {
  co_await engine::NextFrame();
  for (int i = 0;; ++i) {
    // The end is tested after the pause, so Hurt comes one pause after the last rocket. With 3
    // bullets, cd 8 and fireStep 0.125 the pause is 1 s: launches at 0, 1 and 2 s, end at 3 s.
    if (i >= m_TrapInfo.bulletNumber || !Launch(i)) {
      SetFireWorksModel(0);
      Hurt();
      co_return;
    }
    co_await engine::WaitSeconds(fireStep * m_TrapInfo.cd);
  }
}

EnemyBase* TrapBox_FireWorks::FindTarget() const {
  engine::World& w = world();
  MapControl* maps = MapControl::Instance(w);
  EnemySpawner* spawner = maps ? maps->m_EnemySpawner.Get() : nullptr;
  bool isEnd = false;
  DirectionType dir = DirectionType::Forward;
  // The largest int asks for a waypoint beyond any real index, which stands for the end of the
  // path.
  const engine::Vector3 end = spawner ? spawner->GetWayPointPos(0, std::numeric_limits<int>::max(), isEnd, dir, nullptr)
                                      : transform().position();
  EnemyBase* best = nullptr;
  float bestDist = std::numeric_limits<float>::infinity();
  // Not filtered by vertical state: a rocket reaches flying chickens too.
  for (const auto& ref : TrapKindHelper::Living(rayCastTrigger.Get())) {
    EnemyBase* e = ref.Get();
    const float d = engine::Vector3::Distance(e->transform().position(), end);
    // The strict comparison keeps the earlier chicken on a tie; an empty zone leaves best null,
    // which ends the volley.
    if (d < bestDist) {
      bestDist = d;
      best = e;
    }
  }
  return best;
}

bool TrapBox_FireWorks::Launch(int i) {
  EnemyBase* target = FindTarget();
  if (!target) return false;
  float clip = 0.0f;
  if (engine::Animation* a = m_Animation.Get()) {
    a->Play(m_Clip);
    clip = a->ClipLength(m_Clip);
  }
  // i + 1 is never 0, so this shows the normal look once the clip has played; Volley restores the
  // look of id 0 at its end.
  DelayCall([this, i] { SetFireWorksModel(i + 1); }, clip);
  PlaySound(SoundType::FireWorks_Biu);
  ++launched;
  const engine::GameObject* tmpl = rocketPrefab.Get();
  engine::GameObject* go = tmpl ? world().Get<PoolManager>().GetObject(tmpl) : nullptr;
  // Still counts as a launch, so a missing rocket does not cut the volley short.
  if (!go) return true;
  const engine::Transform* from = firePosTrans.Get();
  go->transform().SetPosition(from ? from->position() : transform().position());
  if (!fireTransList.empty()) {
    const int pick = world().random().Range(0, static_cast<int>(fireTransList.size()));
    // Sets the heading from which the rocket then curves towards its target.
    if (const engine::Transform* aim = fireTransList[static_cast<size_t>(pick)].Get()) go->transform().LookAt(aim->position());
  }
  // The flight data is set before activation, so the rocket does not become active with values
  // from an earlier flight.
  if (FireWorks* rocket = go->GetComponent<FireWorks>()) rocket->InitData(i, isSpecialBuff, m_TrapInfo.damage, &target->transform());
  go->SetActive(true);
  return true;
}

void TrapBox_FireWorks::VisitFields(engine::FieldVisitor& v) {
  TrapBox::VisitFields(v);
  v.Field("rayCastTrigger", rayCastTrigger);
  v.Field("m_Animation", m_Animation);
  v.Field("m_Clip", m_Clip);
  v.Field("model_normal", model_normal);
  v.Field("model_ice", model_ice);
  v.Field("rocketPrefab", rocketPrefab);
  v.Field("firePosTrans", firePosTrans);
  v.Field("fireStep", fireStep);
  v.Field("fireTransList", fireTransList);
}

}  // namespace game
