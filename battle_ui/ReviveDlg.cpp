/*
 * Runs the countdown in which a lost battle can still be revived by watching a video. OnEnable
 * pauses the game and fills two timers; Update drains them, first revealing the give-up button and
 * finally ending the battle. The dialog leaves in one of two ways: CallBack(true) revives the
 * scene, while timeout, refusal and a failed video all meet in Result. isCountDown is the shared
 * switch that keeps timer, background taps and revive button from acting once a decision is under
 * way.
 */
#include "battle_ui/ReviveDlg.h"

#include <cmath>
#include <string>

#include "battle/SceneControl.h"
#include "core/config/TaskInfo.h"
#include "core/data/TaskDataMgr.h"
#include "core/services/GameManager.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/GameObject.h"
#include "engine/UIButton.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "platform/SDKControl.h"
#include "platform/StatisticsControl.h"

namespace game {

void ReviveDlg::Layout(engine::GameObject& root, ReviveDlg& dlg) {
  // The background button comes first so the buttons above it take their own taps.
  UILayout::Button(root, "Bg", {0, 0}, {1080, 1920}, "", "mask")
      ->onClick.Add(&dlg, [&dlg] { dlg.Btn_OnPointBgClick(); });
  dlg.timeText = UILayout::Label(root, "Count", {0, 200}, {300, 200}, "");
  dlg.fillImage = UILayout::Image(root, "Fill", {0, 200}, {320, 320}, "revive_ring");
  engine::UIButton* revive = UILayout::Button(root, "ReviveBtn", {0, -200}, {500, 140}, "Revive");
  revive->onClick.Add(&dlg, [&dlg] { dlg.Btn_OnReviveClick(); });
  dlg.vedioGo = revive->gameObject();
  engine::UIButton* giveUp = UILayout::Button(root, "GiveUpBtn", {0, -400}, {500, 140}, "No, thanks");
  giveUp->onClick.Add(&dlg, [&dlg] { dlg.Btn_OnContinueClick(); });
  dlg.continueGo = giveUp->gameObject();
}

void ReviveDlg::OnEnable() {
  // The timers restart from their configured lengths on each opening, so a reused dialog does not
  // continue an old countdown.
  curTime = totalTime;
  curShowTime = btnShowTime;
  isCountDown = true;
  // The give-up button stays hidden until btnShowTime has run out, which puts the revive offer
  // first.
  if (engine::GameObject* g = continueGo.Get()) g->SetActive(false);
  engine::World& w = world();
  w.Get<GameManager>().SetIsPause(true);
  StatisticsControl::Instance(w).DoStatistics_AdShow(static_cast<int>(AdLocation::Special_Revive));
  ShowCount();
}

// Adding 0.99 before rounding down shows a started second as a full one: 2.5 becomes 3.49 and
// shows 3, while exactly 3.0 becomes 3.99 and also shows 3. A negative time is clamped, so the
// label ends at 0.
void ReviveDlg::ShowCount() {
  if (engine::UIText* t = timeText.Get())
    t->text = std::to_string(static_cast<int>(std::floor(std::max(0.0f, curTime) + 0.99f)));
}

void ReviveDlg::Update() {
  if (!isCountDown) return;
  const float dt = world().time().deltaTime;
  curTime -= dt;
  curShowTime -= dt;
  ShowCount();
  // Timeout is tested before the give-up button, and the return keeps a dialog that was just
  // closed from switching that button on.
  if (curTime <= 0.0f) {
    Result();
    return;
  }
  if (curShowTime <= 0.0f)
    if (engine::GameObject* g = continueGo.Get(); g && !g->activeSelf()) g->SetActive(true);
}

// A tap on the background hurries the countdown: with 3 seconds left and a step of 1, 2 remain.
// Both timers shrink alike, so the give-up button also appears sooner. Reaching zero has no effect
// here; the next Update notices it and refreshes the label.
void ReviveDlg::Btn_OnPointBgClick() {
  if (!isCountDown) return;
  curTime -= pointStepTime;
  curShowTime -= pointStepTime;
}

void ReviveDlg::Btn_OnReviveClick() {
  if (!isCountDown) return;  // a request is already under way
  // Stops the clock while the video is requested and played, since a timeout in that span would
  // lose the battle before the answer came. It also blocks a second request.
  isCountDown = false;
  engine::World& w = world();
  SDKControl::Instance(w).ShowAd(SceneControl::NormalLevelConvert(w), AdLocation::Special_Revive,
                                 [ref = engine::Ref<ReviveDlg>(this)](bool ok) {
                                   // A late answer for a dialog already closed is dropped.
                                   if (ReviveDlg* d = ref.Get(); d && d->gameObject()->activeInHierarchy())
                                     d->CallBack(ok);
                                 },
                                 AdType::VIDEO);
  // Every request is answered; with no video the answer is false and the battle is lost.
}

// A refused or failed video is treated as giving up. On success the dialog is hidden before the
// scene revives, and the watched video counts toward the video task.
void ReviveDlg::CallBack(bool success) {
  if (!success) {
    Result();
    return;
  }
  isCountDown = false;
  engine::World& w = world();
  if (UIMgr* ui = UIMgr::Instance(w)) ui->HideDlg(UIDlgId::ReviveDlg);
  if (SceneControl* sc = SceneControl::Instance(w)) sc->Revive();
  w.Get<TaskDataMgr>().TaskDataRecord(TaskType::VedioNum, 1);
}

// Has no isCountDown test, so giving up also works while a video request is pending.
void ReviveDlg::Btn_OnContinueClick() { Result(); }

void ReviveDlg::Result() {
  // Cleared first so that Update cannot reach Result a second time for the same battle.
  isCountDown = false;
  engine::World& w = world();
  if (UIMgr* ui = UIMgr::Instance(w)) ui->HideDlg(UIDlgId::ReviveDlg);
  w.Get<GameManager>().GameOver(false);
}

// The configured lengths and object references are visited; the running timers are not, as
// OnEnable refills them.
void ReviveDlg::VisitFields(engine::FieldVisitor& v) {
  NewUIDlg::VisitFields(v);
  v.Field("totalTime", totalTime);
  v.Field("btnShowTime", btnShowTime);
  v.Field("timeText", timeText);
  v.Field("fillImage", fillImage);
  v.Field("vedioGo", vedioGo);
  v.Field("continueGo", continueGo);
  v.Field("pointStepTime", pointStepTime);
}

}  // namespace game
