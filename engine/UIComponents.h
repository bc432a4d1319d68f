#pragma once
// Registration of the UI and camera components by name, for data templates.

namespace engine {

/// Register Camera, Canvas and the UI components with the ComponentRegistry (harmless twice).
void RegisterUIComponents();

}  // namespace engine
