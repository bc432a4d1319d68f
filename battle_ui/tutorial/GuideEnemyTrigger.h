#pragma once
// A volume on the level map that opens a tutorial step when the first enemy walks into it. Its
// box is only live while the step is still to be taught, and it fires once.
#include "battle_ui/NoviceGuideMgr.h"
#include "engine/Component.h"
#include "engine/TriggerReceiver.h"

namespace engine {
class BoxCollider;
}

namespace game {

class GuideEnemyTrigger : public engine::Behaviour<GuideEnemyTrigger>, public engine::TriggerReceiver {
 public:
  /// The step it opens.
  GuideStepEnum guideStep = GuideStepEnum::Empty;
  /// It has fired.
  bool isTrigger = false;

  /// Fire on the first enemy to enter.
  void OnTriggerEnter(engine::Collider* other) override;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;

 private:
  engine::BoxCollider* Box() const;
};

}  // namespace game
