#pragma once
// Makes an object's animation advance with real time, so it keeps playing while a dialog holds
// the game's time scale at 0 or slows it. It starts from the beginning each time it is shown.
#include "engine/Animation.h"
#include "engine/Component.h"

namespace game {

class AnimationRealTimePlay : public engine::Behaviour<AnimationRealTimePlay> {
 public:
  /// The animation driven (this object's own when not set).
  engine::Ref<engine::Animation> mAnim;
  /// Real seconds since the object was shown.
  float time = 0.0f;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
};

}  // namespace game
