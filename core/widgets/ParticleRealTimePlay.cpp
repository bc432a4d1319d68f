#include "core/widgets/ParticleRealTimePlay.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

void ParticleRealTimePlay::Awake() {
  mParticleList.clear();
  for (engine::ParticleSystem* p : GetComponentsInChildren<engine::ParticleSystem>(true))
    mParticleList.emplace_back(p);
}

void ParticleRealTimePlay::Update() {
  const float dt = world().time().unscaledDeltaTime;
  // Each system steps alone: its children are in the list themselves.
  for (auto& p : mParticleList)
    if (p) p->Simulate(dt, false, false);
}

}  // namespace game
