#pragma once
// A chicken-cannon bomb marker: when it explodes it hurts the living chickens standing on it,
// shows its explosion and is destroyed.
#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class PropBoomTrigger;

class Prop_Boom : public engine::Behaviour<Prop_Boom> {
 public:
  /// The volume telling which chickens stand on the marker (template).
  engine::Ref<PropBoomTrigger> propTrigger;
  /// The explosion effect (template, pooled; optional).
  engine::Ref<engine::GameObject> boomTemplate;

  /// Explode; only boomDamage has an effect. Chickens that are already dying are skipped.
  void Boom(int goldNum, int houseDamage, float curDownF, int boomDamage);

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
