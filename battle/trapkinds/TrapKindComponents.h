#pragma once
// Registers the trap kinds of this folder (displacement traps, clamps, bombs, the rolling stone,
// fire traps, gold factory, joker box, the firework rocket), the special-level shot items, cannons
// and home mines of battle/special, and the chicken cannon's components by name, so templates
// made from data can carry them. Registering twice is harmless.
namespace game {

/// Register the kinds of this folder, the special-level items and props, and the chicken
/// cannon's panel.
void RegisterTrapKindComponents();

}  // namespace game
