#pragma once
// The opening of a battle: runs the caller's continuation on a later frame.
#include <functional>

#include <string>

#include "engine/Component.h"

namespace engine {
class Animator;
class World;
}  // namespace engine

namespace game {

class CameraControl : public engine::Behaviour<CameraControl> {
 public:
  /// Return the component of world's scene, or nullptr.
  static CameraControl* Instance(engine::World& world);

  /// The camera rig's animator and its opening clip (scene); no operation plays them.
  engine::Ref<engine::Animator> m_Animator;
  std::string appenceClip;

  /// Run callback (when given) after a wait of zero seconds of game time.
  void PlayAppenceAnimationClip(std::function<void()> callback);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace game
