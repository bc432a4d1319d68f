#pragma once
// Registers every engine component type with the component registry, so data templates can name
// them. Call once at start-up (repeat calls are harmless).

namespace engine {

void RegisterEngineComponents();

}  // namespace engine
