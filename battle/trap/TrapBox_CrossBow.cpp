/*
 * Turns one detected enemy into one or two pooled bolts flying along the trap's facing. UpdateBase
 * polls the detect volume and, when it starts a strike, schedules three delayed calls, Shoot once
 * or twice and then Hurt, all counted from the same moment. The strike itself deals no damage
 * here: each bolt carries the trap's damage and attackNumber in its Bow.
 */
#include "battle/trap/TrapBox_CrossBow.h"

#include <algorithm>

#include "battle/enemy/EnemyBase.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/MapClip.h"
#include "battle/trap/Bow.h"
#include "battle/trap/TrapTrigger.h"
#include "core/services/PoolManager.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/World.h"

namespace game {

void TrapBox_CrossBow::UpdateTrapHint() {
  TrapBox::UpdateTrapHint();
  const GroundUnit* cell = curGroundUnit.Get();
  const MapClip* map = cell ? cell->Map() : nullptr;
  if (!map) return;
  const float n = static_cast<float>(map->GetGroundUnitNumberByDirection(cell->mapId, direction()));
  // With 4 open cells ahead, n is 4: both parts become 4 units long and the texture repeats 4
  // times, so its pattern keeps its size instead of stretching.
  if (engine::Transform* t = scaleTrans.Get()) t->SetLocalScale({1.0f, 1.0f, n});
  if (engine::Transform* t = hintParent.Get()) t->SetLocalScale({1.0f, 1.0f, n});
  if (auto mat = MaterialNamed(hintMat)) mat->SetTextureScale("_MainTex", {1.0f, n});
}

void TrapBox_CrossBow::StartBase() { UpdateTrapHint(); }

void TrapBox_CrossBow::UpdateBase() {
  if (!isFullCd || isTriggerStay || IsRestTrap()) return;
  const auto listed = GetTriggerEnemyList(m_Trigger.Get());
  // none_of is also true for an empty list, so this one test covers both no enemies and only dying
  // ones.
  if (std::none_of(listed.begin(), listed.end(), [](const EnemyBase* e) { return !IsDying(*e); })) return;
  // Set before anything is scheduled, as the next update would otherwise start another strike
  // while the first is still waiting to shoot.
  isTriggerStay = true;
  PlaySound(SoundType::CrossBow);
  engine::Animation* anim = m_Animation.Get();
  if (anim) anim->CrossFade(m_Clip, 0.2f);
  DelayCall([this] { Shoot(); }, waitShootTime);
  // With the default wait of 0.3 the bolts leave at 0.3 and 0.45 seconds.
  if (isSpecialBuff) DelayCall([this] { Shoot(); }, waitShootTime + kSecondBoltDelay);
  DelayCall([this] { Hurt(); }, anim ? anim->ClipLength(m_Clip) : 0.0f);
}

void TrapBox_CrossBow::Shoot() {
  const engine::GameObject* tmpl = bowPrefab.Get();
  if (!tmpl) return;
  engine::GameObject* go = world().Get<PoolManager>().GetObject(tmpl);
  if (!go) return;
  const engine::Transform* muzzle = shootTrans.Get();
  go->transform().SetPosition(muzzle ? muzzle->position() : transform().position());
  // Position and data are set before the object is activated, because a pooled bolt may still hold
  // those of an earlier flight.
  if (Bow* bow = go->GetComponent<Bow>()) bow->InitData(direction(), m_TrapInfo.damage, m_TrapInfo.attackNumber);
  go->SetActive(true);
}

void TrapBox_CrossBow::VisitFields(engine::FieldVisitor& v) {
  TrapBox::VisitFields(v);
  v.Field("scaleTrans", scaleTrans);
  v.Field("m_Trigger", m_Trigger);
  v.Field("m_Animation", m_Animation);
  v.Field("m_Clip", m_Clip);
  v.Field("hintMat", hintMat);
  v.Field("hintParent", hintParent);
  v.Field("bowPrefab", bowPrefab);
  v.Field("shootTrans", shootTrans);
  v.Field("waitShootTime", waitShootTime);
}

}  // namespace game
