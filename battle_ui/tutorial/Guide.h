#pragma once
// A spotlight mask: a circular hole in a darkening material that narrows from the whole screen
// onto one target image. Its EventPermeate passes taps in the hole on to the target.
#include <array>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/UIRect.h"

namespace engine {
class Material;
}

namespace game {

class Guide : public engine::Behaviour<Guide> {
 public:
  /// The image to spotlight.
  engine::Ref<engine::UIRect> target;
  /// The mask material ("_Center", "_Silder").
  std::shared_ptr<engine::Material> material;
  /// The hole size to reach.
  float diameter = 0.0f;
  /// The hole size now.
  float current = 0.0f;
  /// The target's corners in canvas coordinates.
  std::array<engine::Vector3, 4> corners{};
  /// The smoothing state.
  float yVelocity = 0.0f;
  /// Seconds the hole takes to close in (critically damped).
  static constexpr float kSmoothTime = 0.3f;

  /// Aim the mask at the target again (the debug "Test" button).
  void Btn_OnTestClick();
  /// Move current one smoothing step of dt seconds towards diameter.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetUp();
};

}  // namespace game
