/*
 * Runs the fade each time the dialog is enabled: the cover's alpha goes from its present value to
 * 0, and the end of the tween hides the dialog.
 */
#include "screens/widgets/OpeningDlg.h"

#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/Tweens.h"
#include "engine/World.h"

namespace game {

void OpeningDlg::Layout(engine::GameObject& root, OpeningDlg& dlg) {
  engine::UIImage* bg = UILayout::Image(root, "Bg", {0, 0}, {1080, 1920}, "");
  bg->color = engine::Color(0, 0, 0, 1);
  dlg.bgImage = bg;
}

void OpeningDlg::OnEnable() { Opening(); }

void OpeningDlg::Opening() {
  engine::UIImage* bg = bgImage.Get();
  // Without a cover there is nothing to fade, so the dialog closes at once instead of staying
  // open.
  if (!bg) {
    if (UIMgr* ui = UIMgr::Instance(world())) ui->HideDlg(UIDlgId::OpeningDlg);
    return;
  }
  engine::Tweens::Kill(this);
  engine::Ref<engine::UIImage> ref = bg;
  auto fade = engine::Tweens::DoFloat(
      this, [ref] { return ref ? ref->color.a : 0.0f; },
      [ref](float a) {
        if (ref) ref->color.a = a;
      },
      0.0f, kFadeTime);
  fade->OnComplete(
      [this, ref] {
        if (UIMgr* ui = UIMgr::Instance(world())) ui->HideDlg(UIDlgId::OpeningDlg);
        // Restored after hiding, so the black does not flash up again. The next fade starts from
        // this value.
        if (ref) ref->color.a = 1.0f;
      },
      this);
}

void OpeningDlg::VisitFields(engine::FieldVisitor& v) {
  NewUIDlg::VisitFields(v);
  v.Field("bgImage", bgImage);
}

}  // namespace game
