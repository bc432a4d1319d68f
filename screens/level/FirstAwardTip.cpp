/*
 * Builds the welcome tip in code and handles its one button. A click starts the fly effects at
 * that button, hides the tip and opens the guide tip, with the first start-button step as its
 * parameter.
 */
#include "screens/level/FirstAwardTip.h"

#include "battle_ui/NoviceGuideMgr.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/services/Factory.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/World.h"

namespace game {

void FirstAwardTip::Layout(engine::GameObject& root, FirstAwardTip& tip) {
  UILayout::Image(root, "Bg", {0, 0}, {900, 600}, "tip_bg")->raycastTarget = false;
  UILayout::Label(root, "Title", {0, 200}, {800, 80}, "Welcome gift");
  engine::UIButton* get = UILayout::Button(root, "GetBtn", {0, -180}, {400, 130}, "Collect");
  get->onClick.Add(&tip, [&tip] { tip.Btn_OnGetAwardClick(); });
  tip.getTrans = &get->transform();
}

void FirstAwardTip::Btn_OnGetAwardClick() {
  engine::World& w = world();
  // The effects are optional: without their manager the tip still closes and the tutorial still
  // opens.
  if (UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance()) {
    // Without getTrans the effects start from the tip's own transform.
    const engine::Transform* from = getTrans ? getTrans.Get() : &transform();
    fx->CreateDiamondEffect(from);
    fx->CreateGoldEffect(from);
  }
  if (UIMgr* ui = UIMgr::Instance(w)) {
    ui->HideTip(UITipId::FirstAwardTip);
    ui->ShowTip(UITipId::NoviceGuideTip, Params::Factory::Create(static_cast<int>(GuideStepEnum::FirstLevel_StartButton)));
  }
}

void FirstAwardTip::VisitFields(engine::FieldVisitor& v) {
  NewUITip::VisitFields(v);
  v.Field("getTrans", getTrans);
}

}  // namespace game
