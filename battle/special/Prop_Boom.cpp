/*
 * Takes the chickens from its PropBoomTrigger, passes boomDamage to each living one, then shows
 * the effect at its own position and destroys its object.
 */
#include "battle/special/Prop_Boom.h"

#include "battle/enemy/EnemyBase.h"
#include "battle/trap/TrapBox.h"
#include "battle/special/PropBoomTrigger.h"
#include "battle/trapkinds/TrapKindHelper.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

void Prop_Boom::Boom(int /*goldNum*/, int /*houseDamage*/, float /*curDownF*/, int boomDamage) {
  if (PropBoomTrigger* t = propTrigger.Get()) {
    // References are collected before any damage is dealt, because hurting one chicken may destroy
    // another; a destroyed one then resolves to null and is skipped.
    std::vector<engine::Ref<EnemyBase>> hit;
    for (engine::GameObject* go : t->GetEnemyHashSet())
      if (EnemyBase* e = go->GetComponent<EnemyBase>()) hit.emplace_back(e);
    for (const auto& ref : hit)
      if (EnemyBase* e = ref.Get(); e && !TrapBox::IsDying(*e)) e->PropBoom(boomDamage);
    (void)t->GetEnemyHouseHashSet();  // houses on the marker take nothing
  }
  TrapKindHelper::ShowPooled(world(), boomTemplate.Get(), transform().position());
  world().Destroy(gameObject());
}

void Prop_Boom::VisitFields(engine::FieldVisitor& v) {
  v.Field("propTrigger", propTrigger);
  v.Field("boomTemplate", boomTemplate);
}

}  // namespace game
