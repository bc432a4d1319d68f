#pragma once
// A tutorial marker on the level map: during its drag-teaching step it shows its target marker
// and names the cell the tutorial's dragging hand moves to.
#include "battle_ui/NoviceGuideMgr.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"

namespace game {

class GuideModeDriver : public engine::Behaviour<GuideModeDriver> {
 public:
  GuideModeDriver() = default;
  /// A copy starts unsubscribed.
  GuideModeDriver(const GuideModeDriver& o)
      : Behaviour(o), curGuideEnum(o.curGuideEnum), moveTargetTrans(o.moveTargetTrans), tapGo(o.tapGo) {}

  /// The step this marker belongs to.
  GuideStepEnum curGuideEnum = GuideStepEnum::Empty;
  /// The drag target (this object itself when unset).
  engine::Ref<engine::Transform> moveTargetTrans;
  /// The target marker shown during the step.
  engine::Ref<engine::GameObject> tapGo;

  /// React to the tutorial entering step.
  void OnGuideStepEnter(GuideStepEnum step);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::EventToken token_ = 0;
};

}  // namespace game
