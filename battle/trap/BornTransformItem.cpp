/*
 * Builds the marker under this object's own transform on the first call and only toggles it
 * afterwards, so even a first call that hides it creates one.
 */
#include "battle/trap/BornTransformItem.h"

#include "battle/map/MapControl.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

void BornTransformItem::ShowPupple(bool isShow) {
  const MapControl* maps = MapControl::Instance(world());
  const engine::GameObject* tmpl = maps ? maps->pupplePrefab.Get() : nullptr;
  if (!tmpl) return;
  if (!puppleGo) {
    engine::GameObject* go = world().Instantiate(*tmpl, &transform());
    go->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    puppleGo = go;
  }
  puppleGo->SetActive(isShow);
}

}  // namespace game
