#pragma once
// Registers the platform services' scene components by name, for scene templates.

namespace game {

/// Register PlatformSendMessage, TestCallJava and StatisticsControl (harmless to repeat).
void RegisterPlatformComponents();

}  // namespace game
