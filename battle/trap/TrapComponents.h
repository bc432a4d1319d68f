#pragma once
// Registers the trap components by name, so trap and prop templates made from data can carry
// them. Registering twice is harmless.
namespace game {

/// Register TrapBox and its kinds (ground thorn, wall thorn, lawn mower, thumbtack board,
/// crossbow), TrapTrigger, TrapSpawner, TrapBoxUI, TrapBoxDrag, the props (Bow, Rolling,
/// Prop_FirePool, Prop_Icicle) and ReplaceMeshFilter and BornTransformItem.
void RegisterTrapComponents();

}  // namespace game
