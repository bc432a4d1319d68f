/*
 * Ties the names "SoundSys" and "VibrateSys" to their component classes in the registry, one entry
 * per class.
 */
#include "core/sound/SoundComponents.h"

#include "core/sound/SoundSys.h"
#include "core/sound/VibrateSys.h"
#include "engine/ComponentRegistry.h"

namespace game {

void RegisterSoundComponents() {
  engine::ComponentRegistry::Register<SoundSys>("SoundSys");
  engine::ComponentRegistry::Register<VibrateSys>("VibrateSys");
}

}  // namespace game
