/*
 * Passes a difficulty on to the level decoration's materials and exposes the level's links and
 * camera pose to field visitors.
 */
#include "battle/map/LevelClip.h"

#include "battle/enemy/EnemySpawner.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapElementCtrl.h"
#include "engine/GameObject.h"

namespace game {

void LevelClip::SetElementMaterial(int difficultyId) {
  // Looked up on first use and then kept; without a controller the call does nothing.
  if (!elementCtrl) elementCtrl = GetComponent<MapElementCtrl>();
  if (MapElementCtrl* c = elementCtrl.Get()) c->ElementMaterialChange(difficultyId);
}

void LevelClip::VisitFields(engine::FieldVisitor& v) {
  v.Field("_enemySpanwer", _enemySpanwer);
  v.Field("_mapClip", _mapClip);
  v.Field("cameraPos", cameraPos);
  v.Field("camerRotate", camerRotate);
  v.Field("elementCtrl", elementCtrl);
}

}  // namespace game
