#pragma once
// Registers the sound components by name, so scenes and templates made from data can carry
// them. Registering twice is harmless.
namespace game {

/// Register SoundSys and VibrateSys.
void RegisterSoundComponents();

}  // namespace game
