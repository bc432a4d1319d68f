#pragma once
// Registers the overlay effect components, and the label components their templates carry, by
// name, so scenes and templates made from data can carry them. Registering twice is harmless.
namespace game {

/// Register UIDynamicEffectMgr, UIHintColorControl, ShowHouseTip, ShowTitleText, ShowWave,
/// UIDebuffHint, ShowFinishDayTaskHint and UIAddGold.
void RegisterEffectComponents();

}  // namespace game
