#pragma once
// A wall that slides back and forth between cells while a battle runs, carrying the traps that
// stand on it. Its place in the cell model follows the nearest other piece under it.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class GroundUnit;
class MapClip;

class WallMove : public engine::Behaviour<WallMove> {
 public:
  /// The stops of the slide, in order (template).
  std::vector<engine::Ref<GroundUnit>> moveList;
  /// World units per second (template).
  float moveSpeed = 1.0f;
  /// The cell the wall occupies in the cell model.
  engine::Vector2 m_MapId;
  /// Index of the stop it is moving to.
  int moveId = 0;
  /// Position of that stop, height 0.
  engine::Vector3 targetPos;
  /// Moving up the list.
  bool isForward = true;

  /// Pick the next stop: 0, 1, ..., n - 1, n - 2, ..., 0, 1, ... without waiting at the ends.
  void SetTarget();
  /// Move the wall's piece in the cell model to id.
  void SetMapId(engine::Vector2 id);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  MapClip* Map() const;
};

}  // namespace game
