#pragma once
// A tutorial marker on a widget: while one of its steps is current the widget gets a canvas of
// its own drawn (and hit-tested) above the tutorial overlay, and may name the pointer's anchor.
#include <vector>

#include "battle_ui/NoviceGuideMgr.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"

namespace engine {
class Canvas;
}

namespace game {

class UIGuideDriver : public engine::Behaviour<UIGuideDriver> {
 public:
  UIGuideDriver() = default;
  /// A copy starts unlifted and unsubscribed.
  UIGuideDriver(const UIGuideDriver& o)
      : Behaviour(o), curGuideEnum(o.curGuideEnum), fingerTrans(o.fingerTrans),
        m_SortingOrder(o.m_SortingOrder) {}

  /// The steps that lift this widget.
  std::vector<GuideStepEnum> curGuideEnum;
  /// The pointer's anchor during those steps (may be unset).
  engine::Ref<engine::Transform> fingerTrans;
  /// The drawing order of a widget lifted above the tutorial's overlay.
  static constexpr int kLiftedOrder = 25;
  /// The drawing order while lifted.
  int m_SortingOrder = kLiftedOrder;

  /// Add step to the list (emptied first when isAlone); a step already listed is kept once.
  void AddGuideStep(GuideStepEnum step, bool isAlone);
  /// React to the tutorial entering step: lift for a listed step, drop for any other.
  void OnGuideStepEnter(GuideStepEnum step);
  /// True while the widget is lifted above the overlay.
  bool IsLifted() const;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Lift();
  void Drop();

  engine::EventToken token_ = 0;
  // The canvas this marker added, or the widget's own one whose order it borrowed.
  engine::Ref<engine::Canvas> canvas_;
  bool addedCanvas_ = false;
  bool savedOverride_ = false;
  int savedOrder_ = 0;
};

}  // namespace game
