#pragma once
// Registers the battle tips' scene components by name.

namespace game {

/// Register the battle tips, the trap offer tiles and the special-level progress bar.
void RegisterBattleTipComponents();

}  // namespace game
