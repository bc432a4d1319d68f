/*
 * Loads just the sound objects out of the game scene file and fills them through a hook: it finds
 * SoundSys, hands it the tables and brings its audio sources to the wanted number. The captured
 * sys carries the service out of the hook to the return.
 */
#include "core/sound/SoundSceneBuilder.h"

#include "core/sound/SoundClipTable.h"
#include "core/sound/SoundSys.h"
#include "core/startup/SceneFile.h"
#include "core/startup/SceneNames.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

SoundSys& SoundSceneBuilder::Build(engine::World& world, const SoundClipTable& table,
                                   int poolSize) {
  engine::SceneLoadOptions opts;
  opts.only = {"SoundSys", "VibrateSys"};
  SoundSys* sys = nullptr;
  // Set up before SoundSys wakes, so it takes its tables and sources in place.
  opts.afterResolve = [&](engine::GameObject& root, std::string& error) {
    engine::GameObject* go = root.FindChild("SoundSys");
    sys = go ? go->GetComponent<SoundSys>() : nullptr;
    if (!sys) {
      error = "no SoundSys object with its SoundSys";
      return false;
    }
    table.ApplyTo(*sys);
    if (poolSize < 0) return true;
    std::vector<engine::AudioSource*> pool = go->GetComponents<engine::AudioSource>();
    for (size_t i = pool.size(); i < static_cast<size_t>(poolSize); ++i)
      go->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    // With 3 sources and poolSize 1 this removes pool[1] and pool[2].
    for (size_t i = static_cast<size_t>(poolSize); i < pool.size(); ++i) world.DestroyImmediate(pool[i]);
    return true;
  };
  if (SceneFile::Load(world, SceneNames::kGame, std::move(opts)) && sys) return *sys;
  // The bare service has empty tables and no music source, so playing by type does nothing.
  return *world.CreateObject("SoundSys")->AddComponent<SoundSys>();
}

}  // namespace game
