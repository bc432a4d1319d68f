#pragma once
// Registers the core service components by name, so templates and scenes made from data can
// carry them. Registering twice is harmless.
namespace game {

/// Register PoolObject, PoolSpawn, DieTimer, UpdateMgr, ShowFpsOnGUI and Screenshot.
void RegisterServiceComponents();

}  // namespace game
