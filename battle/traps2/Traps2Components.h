#pragma once
// Registers the trap kinds of this folder (displacement traps, clamps, bombs, the rolling stone,
// fire traps, gold factory, joker box, the firework rocket, the special-level shot items, cannons
// and home mines) and the chicken cannon's components by name, so templates made from data can
// carry them. Registering twice is harmless.
namespace game {

/// Register the kinds and props of this folder, and the chicken cannon's panel.
void RegisterTraps2Components();

}  // namespace game
