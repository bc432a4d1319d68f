#pragma once
// Registers the battle world's map components by name, so templates and scenes made from data
// can carry them. Registering twice is harmless.
namespace game {

/// Register SceneControl, MapControl, MapClip, LevelClip, GroundUnit, WayPoint, WallMove,
/// MapElementCtrl, MapProp, EnemySpawner, EnemyHouseHp, TrapBox, TrapSpawner, InputTouch and
/// WholeBuffControl.
void RegisterMapComponents();

}  // namespace game
