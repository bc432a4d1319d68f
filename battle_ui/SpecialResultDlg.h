#pragma once
// The result dialog of special levels (dialog 10): stars by the home mines left, a diamond
// (chapters 1 and 2) or gold reward by the stars, a multiplier video on the dial, and the
// reward credited on continue, which returns to the main window.
#include <string>
#include <vector>

#include "core/config/LevelInfo.h"
#include "core/ui/NewUIDlg.h"

namespace engine {
class GameObject;
}

namespace game {

class UIGoldAwardDial;
class UINewStarGroup;
class UIResultAwardItem;

class SpecialResultDlg : public engine::Behaviour<SpecialResultDlg, NewUIDlg> {
 public:
  engine::Ref<engine::GameObject> successGo, defeatedGo;
  /// Reward items; only the first is used.
  std::vector<engine::Ref<UIResultAwardItem>> awardList;
  /// Currency marks; one is shown.
  engine::Ref<engine::GameObject> goldGo, diamondGo;
  /// The outcome handed over when the dialog opened.
  bool isSuccess = false;
  /// The text shown ("success" or "defeated").
  std::string resultText;
  /// The special level's row (a copy).
  LevelInfo curLevelInfo;
  /// The reward amount.
  int awardNumber = 0;
  /// The reward is diamonds (chapters below 3).
  bool isDiamond = false;
  /// The stars of this result.
  int starNum = 0;
  engine::Ref<engine::GameObject> m_lihuaEffectGo;
  engine::Ref<UINewStarGroup> starGroup;
  float vedioMul = 1.0f;
  bool isStopClick = false;
  /// The multiplier button with its dial.
  engine::Ref<engine::GameObject> doubleButtonGo;

  /// Lay out the dialog (label "Title", "Success", "Defeated", "Stars", "Award", buttons
  /// "DoubleBtn" with "Dial", "ContinueBtn").
  static void Layout(engine::GameObject& root, SpecialResultDlg& dlg);
  /// The outcome arrived: stars, reward and the result record.
  void SetParams(const ParamsPtr& p);
  /// Stop the dial and ask for the multiplier video 1 s later.
  void Btn_OnDoubleGoldClick();
  /// The video's answer.
  void CallBack(bool success);
  /// Credit the reward and return to the main window.
  void Btn_OnContinueClick();
  /// Return the stars of a won battle with m mines left of t.
  static int StarsOf(int m, int t);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  UIGoldAwardDial* dial() const;
  UIResultAwardItem* firstItem() const;
  // What the multiplier video added to awardNumber (booked on the video tally at once).
  int videoExtra_ = 0;
};

}  // namespace game
