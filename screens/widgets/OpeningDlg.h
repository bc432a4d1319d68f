#pragma once
// The opening dialog (dialog 3): a black cover over the screen that fades out in 1 s when a
// battle starts, then hides itself ready for the next showing.
#include "core/ui/NewUIDlg.h"
#include "engine/UIImage.h"

namespace game {

class OpeningDlg : public engine::Behaviour<OpeningDlg, NewUIDlg> {
 public:
  /// How long the fade takes, in seconds.
  static constexpr float kFadeTime = 1.0f;

  /// The black cover.
  engine::Ref<engine::UIImage> bgImage;

  /// Lay out the dialog (image "Bg").
  static void Layout(engine::GameObject& root, OpeningDlg& dlg);
  /// Fade the cover out, then hide the dialog and restore the cover.
  void Opening();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
};

}  // namespace game
