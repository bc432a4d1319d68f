#pragma once
// Registers the wave choice's, the start buff's and the battle counters' components by name,
// for scene templates.

namespace game {

/// Register the wave-choice, start-buff, video-offer and HUD counter components (harmless to repeat).
void RegisterWaveComponents();

}  // namespace game
