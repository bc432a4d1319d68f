/*
 * Enters the components of the wave choice, the start buff and the battle counters into the
 * engine's registry under their class names. It only fills the registry and creates no component
 * itself, so it has to run before a scene template that uses one of these names is built.
 */
#include "battle_ui/wave/WaveComponents.h"

#include "battle_ui/buff/AddChickenTip.h"
#include "battle_ui/buff/PlayingBuffDlg.h"
#include "battle_ui/buff/RecoveryHpTip.h"
#include "battle_ui/buff/UIPlayBuffItem.h"
#include "battle_ui/hud/UICountDown.h"
#include "battle_ui/hud/UIInsideAddSpeed.h"
#include "battle_ui/hud/UIInsideAwardGoldRefresh.h"
#include "battle_ui/hud/UIInsideBossInfo.h"
#include "battle_ui/hud/UIInsideGoldRefresh.h"
#include "battle_ui/hud/UIInsideHpRefresh.h"
#include "battle_ui/hud/UIInsideWaveRefresh.h"
#include "battle_ui/wave/UIWaveCountDown.h"
#include "battle_ui/wave/UIWaveSelectItem.h"
#include "battle_ui/wave/WaveSelectCtrl.h"
#include "battle_ui/wave/WaveSelectDlg.h"
#include "engine/ComponentRegistry.h"

namespace game {

void RegisterWaveComponents() {
  using engine::ComponentRegistry;
  // The string is independent of the C++ type: renaming a class leaves its registered name as it
  // was, while editing the string changes the name that templates must use.
  ComponentRegistry::Register<WaveSelectCtrl>("WaveSelectCtrl");
  ComponentRegistry::Register<WaveSelectDlg>("WaveSelectDlg");
  ComponentRegistry::Register<UIWaveSelectItem>("UIWaveSelectItem");
  ComponentRegistry::Register<UIWaveCountDown>("UIWaveCountDown");
  ComponentRegistry::Register<PlayingBuffDlg>("PlayingBuffDlg");
  ComponentRegistry::Register<UIPlayBuffItem>("UIPlayBuffItem");
  ComponentRegistry::Register<RecoveryHpTip>("RecoveryHpTip");
  ComponentRegistry::Register<AddChickenTip>("AddChickenTip");
  ComponentRegistry::Register<UIInsideGoldRefresh>("UIInsideGoldRefresh");
  ComponentRegistry::Register<UIInsideHpRefresh>("UIInsideHpRefresh");
  ComponentRegistry::Register<UIInsideWaveRefresh>("UIInsideWaveRefresh");
  ComponentRegistry::Register<UIInsideBossInfo>("UIInsideBossInfo");
  ComponentRegistry::Register<UIInsideAwardGoldRefresh>("UIInsideAwardGoldRefresh");
  ComponentRegistry::Register<UIInsideAddSpeed>("UIInsideAddSpeed");
  // A different class from UIWaveCountDown above, from the hud folder; the names are easily
  // confused.
  ComponentRegistry::Register<UICountDown>("UICountDown");
}

}  // namespace game
