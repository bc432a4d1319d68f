#pragma once
// A special-level prop placed by a level map (home mine, cannon, enemy house): its kind, cell,
// facing and wave. The prop's own behaviour is added to the object by its kind.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class MapProp : public engine::Behaviour<MapProp> {
 public:
  /// "HomeMine", "Cannon" or "EnemyHouse".
  std::string kind;
  /// The cell it stands on.
  engine::Vector2 cell;
  /// Its facing (DirectionType value, 1 to 4).
  int direction = 1;
  /// The wave it belongs to (enemy houses; 0 for all).
  int wave = 0;

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
