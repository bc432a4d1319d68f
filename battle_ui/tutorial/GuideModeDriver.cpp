/*
 * Listens for tutorial steps while enabled and shows its marker only during its own step. On a
 * match it also hands its drag target to NoviceGuideMgr, where the tip overlay picks it up.
 */
#include "battle_ui/tutorial/GuideModeDriver.h"

#include "engine/World.h"

namespace game {

void GuideModeDriver::Awake() {
  if (tapGo) tapGo->SetActive(false);
}

void GuideModeDriver::OnEnable() {
  token_ = world().Get<NoviceGuideMgr>().OnGruideStepEnterAction.Add(
      this, [this](GuideStepEnum step) { OnGuideStepEnter(step); });
}

void GuideModeDriver::OnDisable() {
  if (auto* m = world().TryGet<NoviceGuideMgr>()) m->OnGruideStepEnterAction.Remove(token_);
  token_ = 0;
}

void GuideModeDriver::OnGuideStepEnter(GuideStepEnum step) {
  if (!moveTargetTrans) moveTargetTrans = &transform();
  if (!tapGo) return;
  // The Empty test keeps a marker with no step assigned from answering to an Empty step.
  if (step == curGuideEnum && step != GuideStepEnum::Empty) {
    tapGo->SetActive(true);
    world().Get<NoviceGuideMgr>().moveFingerTrans = moveTargetTrans;
  } else {
    tapGo->SetActive(false);
  }
}

void GuideModeDriver::VisitFields(engine::FieldVisitor& v) {
  v.Field("curGuideEnum", curGuideEnum);
  v.Field("moveTargetTrans", moveTargetTrans);
  v.Field("tapGo", tapGo);
}

}  // namespace game
