#pragma once
// Registers the battle world's house, lighting and special-level components by name, so
// templates and scenes made from data can carry them. Registering twice is harmless.
namespace game {

/// Register BattleView, FarmHouse, HouseHp, SceneElementCtrl, SpecialLevelPlayCtrl,
/// SpecialMapClipBase and UISpecialTextItem.
void RegisterWorldComponents();

}  // namespace game
