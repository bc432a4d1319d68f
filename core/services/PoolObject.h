#pragma once
// Put on a template whose copies return to their pool by themselves: lifeTime seconds of game
// time after the copy is enabled, it goes back through PoolManager.
#include "engine/Component.h"

namespace game {

class PoolObject : public engine::Behaviour<PoolObject> {
 public:
  /// Return the object to its pool after lifeTime.
  bool isAutoRecycle = true;
  /// Seconds of game time from enabling to the return.
  float lifeTime = 3.0f;
  /// Seconds of game time since enabled.
  float curTime = 0.0f;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace game
