#pragma once
// Registers the ad-gift scene components by name.

namespace game {

/// Register the ad-gift group, its buttons, the gift tip and its reward entries.
void RegisterGiftComponents();

}  // namespace game
