#pragma once
// The advertising-identifier award (tip 11): a hint page that leads to the system settings while
// the advertising identifier may not be used, and an award page of diamonds once it may. The
// main window's award button that opens it stays hidden on this platform.
#include "core/ui/NewUITip.h"
#include "engine/GameObject.h"
#include "engine/UIText.h"

namespace game {

class IDFAAwardTip : public engine::Behaviour<IDFAAwardTip, NewUITip> {
 public:
  /// The scene code of the award's diamond credit: 0, a change outside any reported scene.
  static constexpr int kAwardSceneCode = 0;

  /// The hint page (no permission yet).
  engine::Ref<engine::GameObject> hintPanelGo;
  /// The award page.
  engine::Ref<engine::GameObject> awardPanelGo;
  /// The hint page's award text ("100Diamonds").
  engine::Ref<engine::UIText> hintAwardText;
  /// The award page's amount.
  engine::Ref<engine::UIText> awardText;
  /// Diamonds of the award.
  int awardNum = 100;

  /// Lay out the tip: "HintPanel" with "HintAward" and "SetIDFABtn"; "AwardPanel" with "Award"
  /// and "AwardBtn"; "CloseBtn".
  static void Layout(engine::GameObject& root, IDFAAwardTip& tip);

  /// Open the application's page in the system settings.
  void Btn_OnSetIDFAClick();
  /// Hide the tip.
  void Btn_OnCloseClick();
  /// Credit the award, when the platform allows the identifier, and hide the tip.
  void Btn_OnAwardClick();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;

 private:
  bool Permitted() const;
  void HideTip();
};

}  // namespace game
