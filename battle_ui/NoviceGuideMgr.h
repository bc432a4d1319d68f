#pragma once
// The tutorial manager: whether the tutorial runs and which step it shows. A plain object of the
// world, made on first access. This is the part the start-up relies on; the tutorial's steps,
// their records and the finger target belong to the tutorial itself.
#include "engine/Event.h"

namespace engine {
class World;
}

namespace game {

/// The tutorial's step ids, grouped by hundreds (a step ending in 99 closes its group).
enum class GuideStepEnum {
  Empty = 0,
  FirstLevel_GroundThornTeaching = 106,
  FirstLevel_BuyButton = 107,
  FirstLevel_WallThornTeaching = 108,
  FirstLevel_SelectDirection = 109,
  ThirdLevel_SpringBordTeaching = 507,
  ThirdLevel_SpringBordRotate = 508,
  ThirdLevel_SpringBordBuy = 599,
  SixLevel_BoxingTeaching = 705,
};

class NoviceGuideMgr {
 public:
  NoviceGuideMgr() = default;

  /// Return the manager of the current world, making it on first use.
  static NoviceGuideMgr& Instance();

  /// True while the tutorial runs; the launch component writes it once at start.
  bool IsOpenGuide = false;
  /// Return the step currently shown (Empty when none).
  GuideStepEnum CurGuideStep() const { return curGuideStep_; }
  /// End the current step: CurGuideStep becomes Empty and OnGruideStepEnterAction(Empty) is raised.
  void ResetGuideStep();

  /// Raised with the step id when the tutorial enters a step.
  engine::Event<GuideStepEnum> OnGruideStepEnterAction;

 private:
  GuideStepEnum curGuideStep_ = GuideStepEnum::Empty;
};

}  // namespace game
