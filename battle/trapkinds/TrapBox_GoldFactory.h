#pragma once
// The gold factory: swallows one living chicken when ready, works for its cool-down, then pays
// its gain in battle gold (rounded half to even); while it is not ready it knocks away every
// living chicken that comes into its guard zone.
#include <string>
#include <vector>

#include "battle/trap/TrapBox.h"

namespace engine {
class Animation;
}

namespace game {

class TrapBox_GoldFactory : public engine::Behaviour<TrapBox_GoldFactory, TrapBox> {
 public:
  /// Seconds a swallowed chicken takes to be drawn in.
  static constexpr float kEatMoveTime = 0.35f;
  /// Seconds of the eating clip when the template has none.
  static constexpr float kDefaultEatTime = 0.5f;

  /// The intake and guard zones (template).
  engine::Ref<TrapTrigger> trigger_rayCast, trigger_hurt;
  /// The factory's animation and clips (template).
  engine::Ref<engine::Animation> m_Animation;
  std::string m_Clip_Eat, m_Clip_Idle, m_Clip_Run, m_Clip_Hide;
  /// Objects shown while working (template).
  std::vector<engine::Ref<engine::GameObject>> workModeList;
  /// Shown when gold is paid (template, pooled).
  engine::Ref<engine::GameObject> endEffect;

  /// Return the gold one cycle pays for a gain: the nearest integer, halves to the even one.
  static int GoldForGain(float gain);

  void TrapInitData() override;
  void FinishCd() override;
  void UpdateBase() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void ShowWork(bool on);
  void Fade(const std::string& clip, const std::string& then);
};

}  // namespace game
