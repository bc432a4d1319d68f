/*
 * Gives a born point its marker on demand: Of finds or adds the item, ShowPupple makes the marker
 * once as its child and afterwards just switches it.
 */
#include "battle/spawner/BornTransformItem.h"

#include "battle/map/MapControl.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace game {

BornTransformItem& BornTransformItem::Of(engine::GameObject& bornPoint) {
  if (auto* item = bornPoint.GetComponent<BornTransformItem>()) return *item;
  return *bornPoint.AddComponent<BornTransformItem>();
}

void BornTransformItem::ShowPupple(bool isShow) {
  const MapControl* mc = MapControl::Instance(world());
  const engine::GameObject* templ = mc ? mc->pupplePrefab.Get() : nullptr;
  if (!templ) return;
  // A first call with false also makes the marker, then hides it at once.
  if (!puppleGo) {
    engine::GameObject* marker = world().Instantiate(*templ, &transform());
    marker->transform().SetLocalPosition(engine::Vector3::zero());
    puppleGo = marker;
  }
  puppleGo->SetActive(isShow);
}

}  // namespace game
