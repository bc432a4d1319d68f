#include "battle_ui/ReviveDlg.h"

#include <cmath>
#include <string>

#include "battle/SceneControl.h"
#include "core/services/GameManager.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/UIButton.h"
#include "engine/UIText.h"
#include "engine/World.h"

namespace game {

void ReviveDlg::Layout(engine::GameObject& root, ReviveDlg& dlg) {
  UILayout::Label(root, "Count", {0, 300}, {400, 140}, "");
  UILayout::Button(root, "ReviveBtn", {0, -200}, {500, 140}, "Revive")
      ->onClick.Add(&dlg, [&dlg] { dlg.OnVideoResult(true); });
  UILayout::Button(root, "GiveUpBtn", {0, -400}, {500, 140}, "Give up")
      ->onClick.Add(&dlg, [&dlg] { dlg.Btn_OnGiveUpClick(); });
}

void ReviveDlg::OnEnable() {
  world().Get<GameManager>().SetIsPause(true);
  curTime = countDownTime;
  ShowCount();
}

void ReviveDlg::ShowCount() {
  if (engine::Transform* t = transform().Find("Count"))
    if (auto* label = t->gameObject()->GetComponent<engine::UIText>())
      label->text = std::to_string(static_cast<int>(std::ceil(std::max(0.0f, curTime))));
}

void ReviveDlg::Update() {
  curTime -= engine::Time::unscaledDeltaTime();
  ShowCount();
  if (curTime <= 0.0f) OnVideoResult(false);
}

void ReviveDlg::Close() {
  if (UIMgr* ui = UIMgr::Instance(world())) ui->HideDlg(UIDlgId::ReviveDlg);
  else gameObject()->SetActive(false);
}

void ReviveDlg::OnVideoResult(bool success) {
  engine::World& w = world();
  Close();
  if (!success) {
    w.Get<GameManager>().GameOver(false);
    return;
  }
  if (SceneControl* sc = SceneControl::Instance(w)) sc->Revive();
}

void ReviveDlg::Btn_OnGiveUpClick() { OnVideoResult(false); }

}  // namespace game
