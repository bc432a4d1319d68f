#pragma once
// Makes the particle systems of an object and everything below it advance with real time, so
// they keep moving while the game's time scale is 0 or slowed.
#include <vector>

#include "engine/Component.h"
#include "engine/ParticleSystem.h"

namespace game {

class ParticleRealTimePlay : public engine::Behaviour<ParticleRealTimePlay> {
 public:
  /// The systems driven: those of the object and below it when it was created, each once.
  std::vector<engine::Ref<engine::ParticleSystem>> mParticleList;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace game
