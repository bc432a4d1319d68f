#pragma once
// The seven-day sign-in dialog: one reward a calendar day over seven claims, paid once or
// doubled after a rewarded video. The claim time comes from ServerTime one frame after a press;
// a press while a claim is in flight is ignored.
#include <functional>
#include <vector>

#include "core/ui/NewUIDlg.h"
#include "engine/DateTime.h"

namespace game {

class SignInTaskConfig;
class UISignInTaskItem;

class SignInTaskDlg : public engine::Behaviour<SignInTaskDlg, NewUIDlg> {
 public:
  /// The day items; day i + 1 at position i.
  std::vector<engine::Ref<UISignInTaskItem>> itemList;
  /// Grey covers of the two claim buttons.
  engine::Ref<engine::GameObject> normalGetGrayGo, doubleGetGrayGo;
  /// The day a claim now pays.
  int curDayId = 1;
  /// The sign-in table in use.
  const SignInTaskConfig* config = nullptr;
  /// True while a claim waits for its time.
  bool isGet = false;
  /// The time of the claim in progress.
  engine::DateTime getTimer;

  /// Lay out the dialog: "Items/Day1".."Day7", "NormalGetBtn", "VedioGetBtn", "CloseBtn".
  static void Layout(engine::GameObject& root, SignInTaskDlg& dlg);

  /// Refresh the items and the claim buttons' covers.
  void Refresh();
  /// Close unless a claim is in flight.
  void Btn_OnCloseClick();
  /// Claim once.
  void Btn_OnNormalGetClick();
  /// Claim doubled after a rewarded video.
  void Btn_OnVedioGetClick();
  /// The video's outcome: true pays double.
  void CallBack(bool isSuccess);
  /// Pay the current day's reward mul times, record the claim and close.
  void GetAward(int mul);

 protected:
  void OnEnable() override;

 private:
  bool ClaimDue(const engine::DateTime& t) const;
  void FetchTimeThen(std::function<void(const engine::DateTime&)> onTime);
};

}  // namespace game
