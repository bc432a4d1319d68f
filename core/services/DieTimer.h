#pragma once
// Hides or destroys its own scene object once dieTime seconds of game time were counted.
#include "engine/Component.h"

namespace game {

class DieTimer : public engine::Behaviour<DieTimer> {
 public:
  /// Hide the object (true) or destroy it (false).
  bool isHide = false;
  /// Seconds of game time before the object goes.
  float dieTime = 1.0f;

  /// Return the seconds counted so far.
  float curTime() const { return _curTime; }

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Update() override;

 private:
  float _curTime = 0.0f;
};

}  // namespace game
