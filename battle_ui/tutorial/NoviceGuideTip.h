#pragma once
// The tutorial overlay (tip 6): shows one tutorial step. It darkens the screen, types the step's
// hint, points a hand at the step's widget (or drags a hand onto a map cell), pauses the battle
// for the placement steps, and handles taps on its background: advance, record and close, or
// nothing while the step waits for a real button. Opened with the step id as its int parameter.
//
// Timing: the content appears after the first wait on game time; the tap release and the pointer
// delay run on real time; the drag animation ignores the time scale.
#include <string>
#include <vector>

#include "battle_ui/NoviceGuideMgr.h"
#include "battle_ui/tutorial/CodeWordClass.h"
#include "battle_ui/tutorial/TipsStringClass.h"
#include "core/ui/NewUITip.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "engine/UIImage.h"
#include "engine/UIRect.h"
#include "engine/UIText.h"

namespace game {

class NoviceGuideTip : public engine::Behaviour<NoviceGuideTip, NewUITip> {
 public:
  NoviceGuideTip() = default;
  /// A copy starts idle, with the original's scene settings.
  NoviceGuideTip(const NoviceGuideTip& o);

  /// The pointer: child 0 the hand (child 0 tapping image, child 1 dragging image), child 1 a tap ring.
  engine::Ref<engine::UIRect> fingerRect;
  /// The full-screen background image.
  engine::Ref<engine::GameObject> bgGo;
  /// The tap-to-continue marker.
  engine::Ref<engine::GameObject> pointBgGo;
  /// The skip area: tapping it finishes the typing and shows the pointer.
  engine::Ref<engine::GameObject> pointBgGo_2;
  /// The hint box.
  engine::Ref<engine::GameObject> guideHintGo;
  /// The hint backgrounds (parallel to tipsTextList).
  std::vector<engine::Ref<engine::GameObject>> hintBgList;
  /// The hint texts (parallel to hintBgList).
  std::vector<engine::Ref<engine::UIText>> tipsTextList;
  /// Per-step waits.
  std::vector<CodeWordClass> codeWordList;
  /// Per-step hints.
  std::vector<TipsStringClass> tipsStrList;
  /// The step shown.
  GuideStepEnum curStep = GuideStepEnum::Empty;
  /// The background's alpha when the tip was made (the default target of a step).
  float bgAlpha = 1.0f;
  /// The dragging image's look while moving.
  std::string fingerSp_Drag = "finger_drag";
  /// The dragging image's look at the end of the move.
  std::string fingerSp_End = "finger_end";
  /// Background taps are accepted.
  bool isPointerDown = false;

  /// Lay out the overlay: background "Bg", tap marker "PointBg", skip area "Skip", hint box
  /// "HintBox" (backgrounds "Hint0".."Hint2" with texts "Text"), pointer "Finger".
  static void Layout(engine::GameObject& root, NoviceGuideTip& tip);

  /// Open step in this tip (the parameter handler).
  void OpenGuide(GuideStepEnum step);
  /// Handle a tap on the darkened background.
  void Btn_OnPointerBgClick();
  /// Handle a tap on the skip area.
  void Btn_OnStopStringMoveClick();
  /// Close the tip, reset the step and resume the battle (the overlay's own close; the UI
  /// manager's HideTip only hides it, so the openers' "hide, reset" keeps a pause they hold).
  void HideAndResume();
  /// Hide the hint box when a card drag starts in a drag-teaching step.
  void CloseHintInTrapTeaching();
  /// Show the pointer of step now (makes the step current).
  void ShowFinger(GuideStepEnum step);
  /// True while the pointer's drag animation runs.
  bool IsDragAnimating() const;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Look {
    bool hint = false, pointer = false, tap = false, skip = false, pause = false;
    float alpha = -1.0f;  // negative: the default alpha
  };
  static Look LookOf(GuideStepEnum step);
  static bool IsDragStep(GuideStepEnum step);
  void OnSetTipParam(const ParamsPtr& p);
  void ShowContent(GuideStepEnum step, float waitTime2, float waitTime3);
  void StopWaits();
  void StopFingerAnimation();
  engine::UIImage* BgImage() const;
  engine::Transform* Hand() const;
  engine::GameObject* HandImage(size_t i) const;
  engine::GameObject* Ring() const;

  engine::Color targetColor_{0, 0, 0, 1};
  engine::RoutineId openRoutine_ = 0;
  engine::RoutineId tapRoutine_ = 0;
  engine::RoutineId fingerRoutine_ = 0;
  engine::TweenHandle fingerSequence;
  engine::TweenHandle bgFade_;
  engine::Ref<engine::UIText> typingText_;
  std::string typingFull_;
  bool contentShown_ = false;
  engine::EventToken stayToken_ = 0;
};

}  // namespace game
