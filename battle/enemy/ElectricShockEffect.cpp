/*
 * Switches on the child whose index equals the given id and switches off the others, passing over
 * empty entries.
 */
#include "battle/enemy/ElectricShockEffect.h"

#include "engine/GameObject.h"

namespace game {

void ElectricShockEffect::SetChildActive(int id) {
  for (size_t i = 0; i < childList.size(); ++i)
    if (engine::GameObject* c = childList[i].Get()) c->SetActive(static_cast<int>(i) == id);
}

void ElectricShockEffect::VisitFields(engine::FieldVisitor& v) { v.Field("childList", childList); }

}  // namespace game
