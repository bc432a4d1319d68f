#include "battle/trap/TrapLinks.h"

#include "battle/enemy/EnemyBase.h"
#include "battle/trap/TrapBoxUI.h"
#include "battle_ui/PlayWindow.h"
#include "battle_ui/wave/WaveSelectCtrl.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/WaveSelectConfig.h"
#include "core/services/Factory.h"
#include "core/ui/UIIds.h"
#include "core/ui/UIMgr.h"
#include "engine/World.h"

namespace game {

// ---- wave choice ----

const std::vector<int>& TrapLinks::ChosenWaveBuffIds(engine::World& world) {
  static const std::vector<int> kNone;
  const WaveSelectCtrl* ctrl = WaveSelectCtrl::Instance(world);
  return ctrl ? ctrl->GetCardIdList() : kNone;
}

int TrapLinks::GetLimitAdditionValue(engine::World& world, int trapId) {
  const WaveSelectCtrl* ctrl = WaveSelectCtrl::Instance(world);
  return ctrl ? ctrl->GetLimitAdditionValue(trapId) : 0;
}

// ---- tutorial ----

GuideStepEnum TrapLinks::CurGuideStep(engine::World& world) {
  const auto& links = world.Get<TrapLinks>();
  if (links.guideStep) return *links.guideStep;
  return world.Get<NoviceGuideMgr>().CurGuideStep();
}

void TrapLinks::ResetGuideStep(engine::World& world) {
  world.Get<TrapLinks>().guideStep.reset();
  world.Get<NoviceGuideMgr>().ResetGuideStep();
}

void TrapLinks::OpenGuideTip(engine::World& world, int step) {
  world.Get<TrapLinks>().guideTipSteps.push_back(step);
  if (UIMgr* ui = UIMgr::Instance(world)) ui->ShowTip(UITipId::NoviceGuideTip, Params::Factory::Create(step));
}

void TrapLinks::HideGuideTip(engine::World& world) {
  if (UIMgr* ui = UIMgr::Instance(world)) ui->HideTip(UITipId::NoviceGuideTip);
}

void TrapLinks::AddGuideStep(engine::World& world, GuideStepEnum step) {
  auto& done = world.Get<TrapLinks>().doneGuideSteps;
  for (GuideStepEnum s : done)
    if (s == step) return;
  done.push_back(step);
  // The record that lasts is the tutorial manager's.
  world.Get<NoviceGuideMgr>().AddGuideStep(step);
}

// ---- enemy hurt entries ----

void TrapLinks::HurtCrossBow(EnemyBase& enemy, float damage, DirectionType, float, float) {
  enemy.FinishAppenceBehaviour();
  enemy.CutHp(damage, 2, false, false, nullptr);
}

void TrapLinks::HurtRollingStoneSpecial(EnemyBase& enemy, float num, bool, DirectionType, float,
                                        float, EnemyVerticalState) {
  enemy.FinishAppenceBehaviour();
  enemy.CutHp(num, 1, false, false, nullptr);
}

// ---- battle window ----

TrapBoxUI* TrapLinks::PlayWindowTrapBoxUI(engine::World& world) {
  PlayWindow* window = PlayWindow::Instance(world);
  return window ? window->_trapBoxUI.Get() : nullptr;
}

}  // namespace game
