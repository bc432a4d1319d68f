/*
 * Exposes the prop's four members to a field visitor by name.
 */
#include "battle/map/MapProp.h"

namespace game {

void MapProp::VisitFields(engine::FieldVisitor& v) {
  v.Field("kind", kind);
  v.Field("cell", cell);
  v.Field("direction", direction);
  v.Field("wave", wave);
}

}  // namespace game
