#pragma once
// Lifts its canvases above the tutorial's mask while the tutorial shows one of its steps, and
// puts them back for every other step.
#include <vector>

#include "battle_ui/NoviceGuideMgr.h"
#include "engine/Canvas.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace game {

class UICanvasOrderCtrl : public engine::Behaviour<UICanvasOrderCtrl> {
 public:
  /// Sorting order for every other step.
  int normalOrder = 1;
  /// Sorting order during the listed steps.
  int targetOrder = 1;
  /// The steps that lift the canvases.
  std::vector<GuideStepEnum> curGuideEnums;
  /// The canvases it orders.
  std::vector<engine::Ref<engine::Canvas>> canvasList;

  /// Order the canvases for the step the tutorial entered.
  void OnGuideConductAction(GuideStepEnum step);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::EventToken token_ = 0;
};

}  // namespace game
