#pragma once
// The opening of a battle: runs the caller's continuation on a later frame.
#include <functional>

#include "engine/Component.h"

namespace engine {
class World;
}

namespace game {

class CameraControl : public engine::Behaviour<CameraControl> {
 public:
  /// Return the component of world's scene, or nullptr.
  static CameraControl* Instance(engine::World& world);

  /// Run callback (when given) after a wait of zero seconds of game time.
  void PlayAppenceAnimationClip(std::function<void()> callback);

 protected:
  void Awake() override;
};

}  // namespace game
