#pragma once
// The result dialog of special levels (dialog 10), in the part the battle relies on so far:
// it shows the outcome it was opened with ("success" or "defeated"); its continue button
// changes to the main window and clears the battle scene. Stars and rewards come with the
// battle screen.
#include <string>

#include "core/ui/NewUIDlg.h"

namespace game {

class SpecialResultDlg : public engine::Behaviour<SpecialResultDlg, NewUIDlg> {
 public:
  /// The outcome handed over when the dialog opened.
  bool isSuccess = false;
  /// The text shown ("success" or "defeated").
  std::string resultText;

  /// Lay out the dialog (label "Title", button "ContinueBtn").
  static void Layout(engine::GameObject& root, SpecialResultDlg& dlg);
  /// Continue: close, change to the main window and clear the battle scene.
  void Btn_OnContinueClick();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnParam(const ParamsPtr& p);
};

}  // namespace game
