#pragma once
// The icicle the icicle wave buff drops on a hurt chicken: after waitTime seconds it hurts every
// living chicken within 0.5 of where it fell. It does not return itself to the pool (its effect
// template does, after its animation).
#include "engine/Component.h"

namespace game {

class Prop_Icicle : public engine::Behaviour<Prop_Icicle> {
 public:
  /// Radius of the strike around the icicle.
  static constexpr float kRadius = 0.5f;

  /// Seconds between the fall and the strike.
  float waitTime = 0.5f;

  /// Strike after waitTime with damage in the hurt colour id.
  void InitData(float _damage, int id);

  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void Strike(float damage, int id);
};

}  // namespace game
