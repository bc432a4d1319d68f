#pragma once
// Registers the endless page's components with the component registry.

namespace game {

/// Register EndlessPanel, its debuff icon and bubble, and EndlessIconMove.
void RegisterEndlessComponents();

}  // namespace game
