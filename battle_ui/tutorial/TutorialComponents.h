#pragma once
// Registers the tutorial's scene components by name.

namespace game {

/// Register the tutorial overlay, its markers and the spotlight.
void RegisterTutorialComponents();

}  // namespace game
