/*
 * Builds the effects overlay by loading just its object from the game scene, and falls back to a
 * bare object when that fails.
 */
#include "core/effects/OverlaySceneBuilder.h"

#include "core/effects/UIDynamicEffectMgr.h"
#include "core/startup/SceneFile.h"
#include "core/startup/SceneNames.h"
#include "engine/World.h"

namespace game {

UIDynamicEffectMgr& OverlaySceneBuilder::Build(engine::World& w) {
  engine::SceneLoadOptions opts;
  opts.only = {kObjectName};
  UIDynamicEffectMgr* fx = nullptr;
  // Runs during the load and captures fx by reference; returning false with an error rejects a
  // scene without the component.
  opts.afterResolve = [&fx](engine::GameObject& root, std::string& error) {
    engine::GameObject* go = root.FindChild(kObjectName);
    fx = go ? go->GetComponent<UIDynamicEffectMgr>() : nullptr;
    if (!fx) error = std::string("no ") + kObjectName + " object with its UIDynamicEffectMgr";
    return fx != nullptr;
  };
  if (SceneFile::Load(w, SceneNames::kGame, std::move(opts)) && fx) return *fx;
  return *w.CreateObject(kObjectName)->AddComponent<UIDynamicEffectMgr>();
}

}  // namespace game
