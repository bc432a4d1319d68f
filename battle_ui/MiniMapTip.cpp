/*
 * Shows one rules panel out of a list, chosen by a comma-separated text parameter, and can lead on
 * to the belt's start text when closed. OnParam reads the chapter and the start flag, and
 * Btn_OnCloseClick uses up that flag.
 */
#include "battle_ui/MiniMapTip.h"

#include "battle_ui/belt/TrapBeltControl.h"
#include "core/services/Common.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/World.h"

namespace game {

void MiniMapTip::Layout(engine::GameObject& root, MiniMapTip& tip) {
  UILayout::Stretched(root, "Mask")->AddComponent<engine::UIImage>()->color = {0, 0, 0, 0.6f};
  for (int i = 1; i <= 3; ++i) {
    engine::UIImage* panel = UILayout::Image(root, "Panel" + std::to_string(i), {0, 100}, {900, 1100},
                                             "minimap_rules_" + std::to_string(i));
    // Appended in chapter order, because OnParam finds a chapter's panel at index chapter - 1.
    tip.tipPanelList.emplace_back(panel->gameObject());
  }
  UILayout::Button(root, "CloseBtn", {0, -650}, {400, 120}, "OK")->onClick.Add(&tip, [&tip] { tip.Btn_OnCloseClick(); });
}

void MiniMapTip::OnEnable() { onParamChange.Add(this, [this](ParamsPtr p) { OnParam(p); }); }

void MiniMapTip::OnDisable() { onParamChange.RemoveAll(this); }

void MiniMapTip::OnParam(const ParamsPtr& p) {
  if (!p || p->kind() != Params::ParamKind::String) return;
  const auto values = Common::ParseCommaStringToInt(p->GetString(), ',');
  if (!values || values->empty()) return;  // an unreadable text leaves the tip as it was
  specialLevelId = (*values)[0];
  // The text "2,1" shows Panel2 and marks a battle start; "2" alone shows the same panel and
  // clears the flag.
  isPlayingGame = values->size() > 1 && (*values)[1] == 1;
  // A chapter beyond the list shows no panel.
  for (size_t i = 0; i < tipPanelList.size(); ++i)
    if (tipPanelList[i]) tipPanelList[i]->SetActive(static_cast<int>(i) == specialLevelId - 1);
}

void MiniMapTip::Btn_OnCloseClick() {
  engine::World& w = world();
  const bool atStart = isPlayingGame;
  // The flag belongs to this opening only.
  isPlayingGame = false;
  if (atStart)
    if (TrapBeltControl* belt = TrapBeltControl::Instance(w)) belt->ShowStartGameText();
  // Hiding goes through the manager by tip id; without a manager the tip hides itself directly.
  if (UIMgr* ui = UIMgr::Instance(w)) ui->HideTip(UITipId::MiniMapTip);
  else NewUITip::Hide();
}

void MiniMapTip::VisitFields(engine::FieldVisitor& v) {
  NewUITip::VisitFields(v);
  v.Field("tipPanelList", tipPanelList);
  v.Field("specialLevelId", specialLevelId);
}

}  // namespace game
