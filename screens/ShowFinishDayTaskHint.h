#pragma once
// The hint that slides in when a daily task is finished: the task's text and a progress bar that
// fills while its count runs up to the target, then a tick; then it slides away and is
// destroyed. It runs on real time, so it also plays while the game is paused.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace game {

class ShowFinishDayTaskHint : public engine::Behaviour<ShowFinishDayTaskHint> {
 public:
  /// The task's text.
  engine::Ref<engine::UIText> mesText;
  /// The count, "n/target".
  engine::Ref<engine::UIText> fillText;
  /// The progress bar.
  engine::Ref<engine::UIImage> fillImage;
  /// The tick shown at the end.
  engine::Ref<engine::GameObject> gouGo;
  /// The task's target.
  float targetNumber = 0.0f;
  /// While true the count follows the bar every frame.
  bool isUpdate = false;

  /// Show the finished task mes with its target number and play the hint.
  void ShowInfo(int number, const std::string& mes);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Update() override;

 private:
  float Height() const;
  void SetHeight(float y);
  engine::TweenHandle MoveTo(float y, float duration);
  void ShowCount(int n);

  int number_ = 0;
};

}  // namespace game
