/*
 * Builds the simulation's receiver; each call adds a new object with its own component to the
 * current world.
 */
#include "platform/sdk/QuorvelCallbackEditor.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace game::QuorvelNS {

QuorvelCallbackEditor* QuorvelCallbackEditor::getCallbackComponent() {
  engine::GameObject* go = engine::World::Current().CreateObject(CLASS_NAME);
  return go->AddComponent<QuorvelCallbackEditor>();
}

}  // namespace game::QuorvelNS
