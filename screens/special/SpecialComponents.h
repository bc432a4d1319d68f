#pragma once
// Registers the special-level page's components with the component registry.

namespace game {

/// Register SpecialLevelDlg, its chapter cards, stage list, star award and coin-level widgets.
void RegisterSpecialComponents();

}  // namespace game
