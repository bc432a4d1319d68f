#pragma once
// The award tip of a finished day task (tip 21, opened with the slot id): pays the task's award
// once, or tripled after a rewarded video, then draws the slot's next task and closes.
#include "core/ui/NewUITip.h"
#include "engine/DateTime.h"

namespace engine {
class GameObject;
class Transform;
class UIText;
}  // namespace engine

namespace game {

class DayTaskAwardTip : public engine::Behaviour<DayTaskAwardTip, NewUITip> {
 public:
  /// The multiplier of a claim through the video.
  static constexpr int kVideoMul = 3;

  /// Award icons and amount.
  engine::Ref<engine::GameObject> goldGo, diamondGo;
  engine::Ref<engine::UIText> numText;
  /// Where the fly effect starts.
  engine::Ref<engine::Transform> iconTrans;
  /// The slot whose award is shown.
  int awardIndex = 0;
  /// The time stamp the slot's next task is drawn with.
  engine::DateTime refreshTime;
  /// A claim waits for its time stamp.
  bool isGet = false;

  /// Lay out the tip: "Gold", "Diamond", "Num", "GetBtn", "VedioBtn".
  static void Layout(engine::GameObject& root, DayTaskAwardTip& tip);

  /// Take the slot id from the int carrier and show its award.
  void SetParams(const ParamsPtr& p);
  /// Claim once.
  void Btn_OnGetAwardClick();
  /// Claim tripled after a rewarded video.
  void Btn_OnDoubleVideoClick();
  /// The video's answer: on success pay three times.
  void CallBack(bool success);
  /// Pay mul times the slot's award, draw its next task and close (once per showing).
  void GetAward(int mul);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool paid_ = false;
  int showing_ = 0;
};

}  // namespace game
