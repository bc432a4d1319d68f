#include "battle_ui/SpecialResultDlg.h"

#include "battle/SceneControl.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UIButton.h"
#include "engine/UIText.h"
#include "engine/World.h"

namespace game {

void SpecialResultDlg::Layout(engine::GameObject& root, SpecialResultDlg& dlg) {
  UILayout::Label(root, "Title", {0, 300}, {900, 140}, "");
  UILayout::Button(root, "ContinueBtn", {0, -300}, {500, 140}, "Continue")
      ->onClick.Add(&dlg, [&dlg] { dlg.Btn_OnContinueClick(); });
}

void SpecialResultDlg::OnEnable() {
  onParamChange.Add(this, [this](ParamsPtr p) { OnParam(p); });
}

void SpecialResultDlg::OnDisable() {
  onParamChange.RemoveAll(this);
}

void SpecialResultDlg::OnParam(const ParamsPtr& p) {
  const bool text = p && p->kind() == Params::ParamKind::String;
  isSuccess = text && p->GetString() == "success";
  resultText = isSuccess ? "success" : "defeated";
  if (engine::Transform* t = transform().Find("Title"))
    if (auto* label = t->gameObject()->GetComponent<engine::UIText>()) label->text = resultText;
}

void SpecialResultDlg::Btn_OnContinueClick() {
  engine::World& w = world();
  UIMgr* ui = UIMgr::Instance(w);
  if (ui) ui->HideDlg(UIDlgId::SpecialResultDlg);
  if (SceneControl* sc = SceneControl::Instance(w)) sc->ClearScene();
  if (ui) ui->ChangeWindow(UIWindowID::Main);
}

}  // namespace game
