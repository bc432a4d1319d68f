/*
 * Static pass-throughs from trap code to the wave choice, the enemies and the battle window, each
 * looked up anew on every call. Where the wave control or the window does not exist, the caller
 * gets a neutral result.
 */
#include "battle/trap/TrapLinks.h"

#include "battle/enemy/EnemyBase.h"
#include "battle/trap/TrapBoxUI.h"
#include "battle_ui/PlayWindow.h"
#include "battle_ui/wave/WaveSelectCtrl.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/WaveSelectConfig.h"
#include "engine/World.h"

namespace game {

// ---- wave choice ----

const std::vector<int>& TrapLinks::ChosenWaveBuffIds(engine::World& world) {
  // Static because the function returns a reference, which must stay valid after the call.
  static const std::vector<int> kNone;
  const WaveSelectCtrl* ctrl = WaveSelectCtrl::Instance(world);
  return ctrl ? ctrl->GetCardIdList() : kNone;
}

int TrapLinks::GetLimitAdditionValue(engine::World& world, int trapId) {
  const WaveSelectCtrl* ctrl = WaveSelectCtrl::Instance(world);
  // Without a wave choice the addition is 0, which leaves a limit it is added to unchanged.
  return ctrl ? ctrl->GetLimitAdditionValue(trapId) : 0;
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
  // Null can mean no window or a window without a panel, so callers must check.
  return window ? window->_trapBoxUI.Get() : nullptr;
}

}  // namespace game
