#pragma once
// The instruction tip shown while the chicken cannon's targets are being placed. It keeps the
// cannon handed in as its object parameter; the cannon hides it once the last target is placed.
#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class NewUITip;
class Prop_ChickenCannon;

class ChickenBoomTip : public engine::Behaviour<ChickenBoomTip> {
 public:
  /// The tip's own screen component, taken when created.
  engine::Ref<NewUITip> _tip;
  /// The cannon handed in by the parameter (empty for any other parameter).
  engine::Ref<Prop_ChickenCannon> m_PropBoom;

  /// Lay out the tip (label "Hint").
  static void Layout(engine::GameObject& root, ChickenBoomTip& tip);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
