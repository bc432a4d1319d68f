/*
 * Offers the bonus of the current chapter and starts the belt battle with or without it. The
 * chapter id arrives through onParamChange, and SetParams derives the picture and the ad location
 * from it. The video button asks for an ad whose answer goes to CallBack, while the close button
 * starts at once. Both ways end in Btn_OnStartGame on the belt, followed by hiding the dialog.
 */
#include "battle_ui/result/IcnBoomAwardDlg.h"

#include "battle/SceneControl.h"
#include "battle_ui/belt/TrapBeltControl.h"
#include "battle_ui/result/IcnBoomAwardDlg1.h"
#include "core/config/TaskInfo.h"
#include "core/data/TaskDataMgr.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/GameObject.h"
#include "engine/UIButton.h"
#include "engine/World.h"
#include "platform/SDKControl.h"
#include "platform/StatisticsControl.h"

namespace game {

void IcnBoomAwardDlg::Layout(engine::GameObject& root, IcnBoomAwardDlg& dlg) {
  root.AddComponent<IcnBoomAwardDlg1>();
  // The three pictures lie on the same spot; SetParams leaves at most one of them active.
  dlg.buff_One = UILayout::Image(root, "BuffOne", {0, 200}, {600, 400}, "bonus_ice_bomb")->gameObject();
  dlg.buff_Two = UILayout::Image(root, "BuffTwo", {0, 200}, {600, 400}, "bonus_spring_board")->gameObject();
  dlg.buff_Three = UILayout::Image(root, "BuffThree", {0, 200}, {600, 400}, "bonus_big_bomb")->gameObject();
  UILayout::Button(root, "VedioBtn", {0, -200}, {500, 140}, "Get 2 free")
      ->onClick.Add(&dlg, [&dlg] { dlg.Btn_OnVedioClick(); });
  UILayout::Button(root, "CloseBtn", {0, -400}, {500, 140}, "Start")
      ->onClick.Add(&dlg, [&dlg] { dlg.Btn_OnCloseClick(); });
}

void IcnBoomAwardDlg::OnEnable() {
  onParamChange.Add(this, [this](ParamsPtr p) { SetParams(p); });
}

void IcnBoomAwardDlg::OnDisable() { onParamChange.RemoveAll(this); }

void IcnBoomAwardDlg::SetParams(const ParamsPtr& p) {
  // Empty parameters or another kind are ignored, and the chapter and ad location keep their
  // previous values.
  if (!p || p->kind() != Params::ParamKind::Int) return;
  curChapterId = p->GetInt();
  if (engine::GameObject* g = buff_One.Get()) g->SetActive(curChapterId == 1);
  if (engine::GameObject* g = buff_Two.Get()) g->SetActive(curChapterId == 2);
  if (engine::GameObject* g = buff_Three.Get()) g->SetActive(curChapterId == 3);
  switch (curChapterId) {
    case 2: adLoacation = AdLocation::Special_SpringBoard; break;
    case 3: adLoacation = AdLocation::Special_BigBoom; break;
    // Chapter 1 and every id without a case of its own end here. An id of 4, for example, shows no
    // picture but still has a valid ad location.
    default: adLoacation = AdLocation::Special_IceBoom; break;
  }
  // Has to follow the switch, since it reports the location just chosen. It counts one showing for
  // each chapter id received.
  StatisticsControl::Instance(world()).DoStatistics_AdShow(static_cast<int>(adLoacation));
}

void IcnBoomAwardDlg::Btn_OnVedioClick() {
  engine::World& w = world();
  SDKControl::Instance(w).ShowAd(SceneControl::NormalLevelConvert(w), adLoacation,
                                 [ref = engine::Ref<IcnBoomAwardDlg>(this)](bool ok) {
                                   // Once closed (battle already started) a late answer is dropped.
                                   if (IcnBoomAwardDlg* d = ref.Get(); d && d->gameObject()->activeInHierarchy())
                                     d->CallBack(ok);
                                 },
                                 AdType::VIDEO);
}

void IcnBoomAwardDlg::CallBack(bool success) {
  // A failed video changes nothing: the dialog stays open, and the player can try again or start
  // without the bonus.
  if (!success) return;
  engine::World& w = world();
  if (TrapBeltControl* belt = TrapBeltControl::Instance(w)) belt->Btn_OnStartGame(true, curChapterId);
  if (UIMgr* ui = UIMgr::Instance(w)) ui->HideDlg(UIDlgId::IcnBoomAwardDlg);
  // Reached only after a successful video, and counted even when there is no belt or UIMgr.
  w.Get<TaskDataMgr>().TaskDataRecord(TaskType::VedioNum, 1);
}

// Passes false for the bonus but still hands over the chapter id; no ad is asked for and no task
// progress is recorded.
void IcnBoomAwardDlg::Btn_OnCloseClick() {
  engine::World& w = world();
  if (TrapBeltControl* belt = TrapBeltControl::Instance(w)) belt->Btn_OnStartGame(false, curChapterId);
  if (UIMgr* ui = UIMgr::Instance(w)) ui->HideDlg(UIDlgId::IcnBoomAwardDlg);
}

// adLoacation is not visited, as SetParams derives it from the chapter id.
void IcnBoomAwardDlg::VisitFields(engine::FieldVisitor& v) {
  NewUIDlg::VisitFields(v);
  v.Field("buff_One", buff_One);
  v.Field("buff_Two", buff_Two);
  v.Field("buff_Three", buff_Three);
  v.Field("curChapterId", curChapterId);
}

}  // namespace game
