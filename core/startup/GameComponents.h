#pragma once
// Registers every game component type (and the engine's) with the component registry, so data
// templates and scene builders can name them. Call once at start-up; repeat calls are harmless.

namespace game {

void RegisterGameComponents();

}  // namespace game
