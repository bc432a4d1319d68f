#pragma once
// The root of a level template: links its map, its spawner, its decoration and the battle
// camera's pose for the level.
#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class EnemySpawner;
class MapClip;
class MapElementCtrl;

class LevelClip : public engine::Behaviour<LevelClip> {
 public:
  /// The template's spawner.
  engine::Ref<EnemySpawner> _enemySpanwer;
  /// The template's map.
  engine::Ref<MapClip> _mapClip;
  /// The battle camera's local position for this level.
  engine::Vector3 cameraPos{0.0f, 46.0f, -13.0f};
  /// The battle camera's local rotation (Euler degrees) for this level.
  engine::Vector3 camerRotate{75.0f, 0.0f, 0.0f};
  /// The decoration's element controller; the one on the same object when not set.
  engine::Ref<MapElementCtrl> elementCtrl;

  /// Give the decoration the materials of a difficulty.
  void SetElementMaterial(int difficultyId);

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
