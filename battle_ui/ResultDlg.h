#pragma once
// The result dialog of normal and endless battles (dialog 1). It pays the battle gold and the
// level chest the moment its outcome ("success" or "defeated") arrives, offers one video that
// multiplies the gold by the dial's factor, and its continue button records the level's
// progress, tasks, analytics and attribution, picks the next level and returns to the main
// window.
#include <string>

#include "core/config/LevelInfo.h"
#include "core/ui/NewUIDlg.h"

namespace engine {
class GameObject;
}

namespace game {

class UIGoldAwardDial;
class UIResultAwardGroup;

class ResultDlg : public engine::Behaviour<ResultDlg, NewUIDlg> {
 public:
  /// Win and loss headlines.
  engine::Ref<engine::GameObject> successGo, defeatedGo;
  /// The reward list.
  engine::Ref<UIResultAwardGroup> awardGroup;
  /// The outcome handed over when the dialog opened.
  bool isSuccess = false;
  /// The text shown ("success" or "defeated").
  std::string resultText;
  /// The level row whose reward columns apply (a copy, so a table reload cannot pull it away).
  LevelInfo curLevelInfo;
  /// The gold shown in the first reward item.
  int awardNumber = 0;
  engine::Ref<engine::GameObject> m_lihuaEffectGo;
  /// Gold multiplier taken from the dial.
  float vedioMul = 1.0f;
  /// A video request is under way: both buttons ignore taps.
  bool isStopClick = false;
  /// The double-gold button with its dial.
  engine::Ref<engine::GameObject> doubleButtonGo;

  /// Lay out the dialog (label "Title", "Success", "Defeated", "Awards", buttons "DoubleBtn"
  /// with its dial "Dial", "ContinueBtn").
  static void Layout(engine::GameObject& root, ResultDlg& dlg);
  /// The outcome arrived: pay the rewards and list them.
  void SetParams(const ParamsPtr& p);
  /// Stop the dial and ask for the double-gold video 1 s later.
  void Btn_OnDoubleGoldClick();
  /// The video's answer.
  void CallBack(bool success);
  /// Record progress, pick the next level and return to the main window.
  void Btn_OnContinueClick();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  UIGoldAwardDial* dial() const;
  bool wasEndless_ = false;
};

}  // namespace game
