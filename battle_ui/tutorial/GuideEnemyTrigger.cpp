/*
 * Opens a tutorial step when an enemy enters the box. OnEnable decides whether the box listens,
 * and OnTriggerEnter spends the trigger, then sends the step number to the tip overlay.
 */
#include "battle_ui/tutorial/GuideEnemyTrigger.h"

#include "core/services/Factory.h"
#include "core/ui/UIMgr.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/World.h"

namespace game {

engine::BoxCollider* GuideEnemyTrigger::Box() const {
  return gameObject()->GetComponent<engine::BoxCollider>();
}

void GuideEnemyTrigger::OnEnable() {
  // A step finished before the map was built never fires; neither does a spent trigger.
  if (engine::BoxCollider* box = Box())
    box->SetEnabled(!isTrigger && world().Get<NoviceGuideMgr>().IsFullGuideStep(guideStep));
}

void GuideEnemyTrigger::OnTriggerEnter(engine::Collider* other) {
  if (isTrigger || !other || !other->gameObject()) return;
  // Other layers leave the trigger unspent, so they can pass before the first enemy.
  if (other->gameObject()->layer() != engine::Layers::Enemy) return;
  // Set before the step check: an enemy arriving when the step is no longer due still uses the
  // trigger up.
  isTrigger = true;
  if (engine::BoxCollider* box = Box()) box->SetEnabled(false);
  NoviceGuideMgr& guide = world().Get<NoviceGuideMgr>();
  if (!guide.IsFullGuideStep(guideStep)) return;
  guide.ResetGuideStep();
  if (UIMgr* ui = UIMgr::Instance(world()))
    ui->ShowTip(UITipId::NoviceGuideTip, Params::Factory::Create(static_cast<int>(guideStep)));
}

void GuideEnemyTrigger::VisitFields(engine::FieldVisitor& v) {
  v.Field("guideStep", guideStep);
  v.Field("isTrigger", isTrigger);
}

}  // namespace game
