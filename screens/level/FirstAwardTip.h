#pragma once
// The first-award tip (tip 19): greets a new player, plays the diamond and gold fly effects and
// hands over to the first tutorial step. It credits nothing.
#include "core/ui/NewUITip.h"
#include "engine/Transform.h"

namespace game {

class FirstAwardTip : public engine::Behaviour<FirstAwardTip, NewUITip> {
 public:
  /// Start point of the fly effects.
  engine::Ref<engine::Transform> getTrans;

  /// Lay out the tip ("Title", "GetBtn").
  static void Layout(engine::GameObject& root, FirstAwardTip& tip);
  /// Play the effects, hide and show the first tutorial step.
  void Btn_OnGetAwardClick();

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
