#pragma once
// The thumbtack board: several tacks, each with a detect and a hit volume, armed one at a time
// by the charge cycle. An armed tack strikes one chicken (stun, and bleeding with the special
// buff) once its short arming delay has passed, then waits at the back of the queue to be armed
// again.
//
// Mended here: arming the tacks (at placing and when a charge completes) does not count as a
// use of a preset trap; a strike does.
#include <deque>
#include <string>
#include <vector>

#include "battle/trap/TrapBox.h"

namespace engine {
class Animation;
}

namespace game {

class TrapBox_Thumbtack : public engine::Behaviour<TrapBox_Thumbtack, TrapBox> {
 public:
  /// Detect and hit volumes and animations, one per tack, in the same order (template).
  std::vector<engine::Ref<TrapTrigger>> triggerList, hurtTriggerList;
  std::vector<engine::Ref<engine::Animation>> m_ListAnimation;
  /// The clips that show and hide a tack (template).
  std::string m_Clip_Show, m_Clip_Hide;
  /// Stun and bleeding times (seconds).
  float dizzinessTime = 1.0f;
  float bleedTime = 1.5f;
  /// Bleeding damage per second as a share of the trap's damage.
  float damagePercent = 0.5f;
  /// The bleeding effect template (template).
  engine::Ref<engine::GameObject> bleedEffect;
  /// Seconds an armed tack waits before it may strike.
  float triggerLateTime = 0.5f;
  /// Tacks waiting to be armed, in order.
  std::deque<int> thunbtackQueue;
  /// Per tack: armed.
  std::vector<bool> cdFinishList;
  /// Per tack: arming time left.
  std::vector<float> lateTimeList;

  /// Return the number of tacks (the detect volumes).
  int TackCount() const { return static_cast<int>(triggerList.size()); }

  void TrapInitData() override;
  void FinishCd() override;
  void UpdateBase() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void PlayTack(int i, const std::string& clip);
  TrapTrigger* Hit(int i) const;
};

}  // namespace game
