#pragma once
// Registers the battle widgets' components by name, for scene templates.

namespace game {

/// Register the debuff list, skill button, secret combo and gold dial components (harmless to
/// repeat).
void RegisterBattleWidgetComponents();

}  // namespace game
