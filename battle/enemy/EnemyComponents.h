#pragma once
// Registers the enemy components (the actor, its HP bar, breakable parts, model variants, the
// shock look and chain, the kinds the actor reads) and the two trap pieces an enemy's damage
// uses (the wall thorn's blast, the icicle prop) by name, for data templates. Repeat calls are
// harmless.

namespace game {

void RegisterEnemyComponents();

}  // namespace game
