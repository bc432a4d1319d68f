/*
 * Fills the component registry with the overlay effects and label components, so that scene data
 * can create them by name.
 */
#include "core/effects/EffectComponents.h"

#include "battle_ui/ShowHouseTip.h"
#include "battle_ui/ShowTitleText.h"
#include "battle_ui/ShowWave.h"
#include "battle_ui/UIDebuffHint.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/effects/UIHintColorControl.h"
#include "engine/ComponentRegistry.h"
#include "screens/ShowFinishDayTaskHint.h"
#include "screens/UIAddGold.h"

namespace game {

// Must run before a scene or template that names these components is loaded. Each string is the
// lookup key, so renaming a class must leave its string matching the data.
void RegisterEffectComponents() {
  engine::ComponentRegistry::Register<UIDynamicEffectMgr>("UIDynamicEffectMgr");
  engine::ComponentRegistry::Register<UIHintColorControl>("UIHintColorControl");
  engine::ComponentRegistry::Register<ShowHouseTip>("ShowHouseTip");
  engine::ComponentRegistry::Register<ShowTitleText>("ShowTitleText");
  engine::ComponentRegistry::Register<ShowWave>("ShowWave");
  engine::ComponentRegistry::Register<UIDebuffHint>("UIDebuffHint");
  engine::ComponentRegistry::Register<ShowFinishDayTaskHint>("ShowFinishDayTaskHint");
  engine::ComponentRegistry::Register<UIAddGold>("UIAddGold");
}

}  // namespace game
