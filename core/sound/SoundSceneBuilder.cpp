#include "core/sound/SoundSceneBuilder.h"

#include "core/sound/SoundClipTable.h"
#include "core/sound/SoundSys.h"
#include "core/sound/VibrateSys.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

SoundSys& SoundSceneBuilder::Build(engine::World& world, const SoundClipTable& table,
                                   int poolSize) {
  // Built inactive so SoundSys wakes with its tables and sources in place.
  engine::GameObject* go = world.CreateObject("SoundSys");
  go->SetActive(false);
  for (int i = 0; i < poolSize; ++i) go->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
  engine::GameObject* bg = world.CreateObject("BgMusic", &go->transform());
  auto* music = bg->AddComponent<engine::AudioSource>();
  music->SetPlayOnAwake(true);
  music->SetLoop(true);
  auto* sys = go->AddComponent<SoundSys>();
  sys->_bgAudioSource = music;
  table.ApplyTo(*sys);
  go->SetActive(true);

  world.CreateObject("VibrateSys")->AddComponent<VibrateSys>();
  return *sys;
}

}  // namespace game
