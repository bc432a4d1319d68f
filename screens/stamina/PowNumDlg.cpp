/*
 * Gives stamina for diamonds or for rewarded videos, and a daily chest. The day's counts live in
 * DateTimeMgr, where record 1 is for diamond purchases and record 0 for videos; both hold what is
 * left, so the videos watched are 10 minus record 0. Refresh turns these counts into labels,
 * covers, bar and points, and caches the next video's stamina, which CallBack later pays. Both
 * ways to stamina end in GetAward, which credits and hides, and the next enable draws the new
 * counts.
 */
#include "screens/stamina/PowNumDlg.h"

#include "battle/SceneControl.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/DateTimeMgr.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/PowMgr.h"
#include "core/data/TaskDataMgr.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/services/Factory.h"
#include "core/services/GameManager.h"
#include "core/services/OpenBoxInfo.h"
#include "core/ui/DlgAction.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/UIButton.h"
#include "engine/World.h"
#include "platform/StatisticsControl.h"
#include "screens/cards/ScreenFx.h"

namespace game {

namespace {

constexpr const char* kAllRewards =
    "You have received all rewards for today. Please try again tomorrow!";
constexpr const char* kDiamondButton = "diamond_button_pow_dlg";
// Videos a fresh day allows; the daily chest opens after three of them.
constexpr int kDailyVideos = 10;
constexpr int kChestVideos = 3;

// An empty reference is skipped, so a dialog wired without one of these objects still refreshes.
void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

void PowNumDlg::Layout(engine::GameObject& root, PowNumDlg& dlg) {
  engine::GameObject* panel = UILayout::Element(root, "Panel", {0, 0}, {900, 1000});
  root.AddComponent<DlgAction>()->target = &panel->transform();
  engine::UIButton* diamond = UILayout::Button(*panel, "DiamondBtn", {-200, 150}, {320, 200}, "");
  diamond->onClick.Add(&dlg, [&dlg] { dlg.Btn_OnDiamondBuyClick(); });
  dlg.powNumText_Diamond = UILayout::Label(*diamond->gameObject(), "Pow", {0, 40}, {300, 60}, "");
  dlg.diamondText = UILayout::Label(*diamond->gameObject(), "Price", {0, -40}, {300, 50}, "");
  dlg.timesText = UILayout::Label(*panel, "Times", {-200, 10}, {320, 50}, "");
  dlg.diamondBlackGo = UILayout::Image(*diamond->gameObject(), "Black", {0, 0}, {320, 200}, "cover")->gameObject();
  engine::UIButton* video =
      UILayout::Button(*panel, "VideoBtn", {200, 150}, {320, 200}, "", "button_video");
  video->onClick.Add(&dlg, [&dlg] { dlg.GetPowByWatchVideo(); });
  dlg.powNumText_Video = UILayout::Label(*video->gameObject(), "Pow", {0, 40}, {300, 60}, "");
  dlg.videoBlackGo = UILayout::Image(*video->gameObject(), "Black", {0, 0}, {320, 200}, "cover")->gameObject();
  dlg.powTrans = &video->transform();
  engine::GameObject* bar = UILayout::Element(*panel, "Bar", {0, -200}, {700, 40});
  dlg.fillImage = UILayout::Image(*bar, "Fill", {0, 0}, {700, 40}, "bar_fill");
  dlg.fillImage->type = engine::UIImage::Type::Filled;
  // The three points sit at x = -234, -1 and 232 on the bar: for i = 0, -350 + 233 - 117 = -234.
  for (int i = 0; i < kChestVideos; ++i)
    dlg.fillPointImageList.emplace_back(UILayout::Image(
        *bar, "Point_" + std::to_string(i), {-350.0f + 233.0f * static_cast<float>(i + 1) - 117.0f, 0},
        {50, 50}, "point"));
  engine::UIButton* box = UILayout::Button(*panel, "BoxBtn", {350, -200}, {130, 130}, "", "chest");
  box->onClick.Add(&dlg, [&dlg] { dlg.Btn_OnBoxClick(); });
  box->gameObject()->AddComponent<engine::Animator>();
  // The chest's image has to be added after the points: Refresh takes the last entry of the list
  // for the chest and draws it by other rules.
  dlg.fillPointImageList.emplace_back(box->gameObject()->GetComponent<engine::UIImage>());
  dlg.getGo = UILayout::Image(*box->gameObject(), "Get", {0, 0}, {100, 100}, "tick")->gameObject();
  UILayout::Button(*panel, "ExitBtn", {400, 450}, {90, 90}, "X")
      ->onClick.Add(&dlg, [&dlg] { dlg.Btn_OnExitClick(); });
}

void PowNumDlg::OnEnable() {
  diamondClickNum = 0;
  Refresh();
}

// The first three videos of a day pay more, rising each time. With a base of 5: 10 left gives 5 *
// 2 = 10, 9 left gives 15, 8 left gives 20, and from 7 left down it is 5 again. The formula
// expects v to be at most 10, since a larger v would lower the factor.
int PowNumDlg::VideoPow(int v) const { return powNum_ad * (v >= 8 ? 12 - v : 1); }

void PowNumDlg::Refresh() {
  engine::World& w = world();
  const DateTimeMgr& dates = w.Get<DateTimeMgr>();
  StatisticsControl& stats = StatisticsControl::Instance(w);
  const int d = dates.GetPowRecordNum(1);
  if (powNumText_Diamond) powNumText_Diamond->text = "+" + std::to_string(powNum);
  if (diamondText) diamondText->text = std::to_string(diamondNum);
  if (timesText) timesText->text = "Remaining today:" + std::to_string(d);
  SetShown(diamondBlackGo, d <= 0);
  // Reported as shown only while a purchase is still possible, that is, when the button is not
  // covered.
  if (d > 0) stats.DoStatistics_ShowClick(kDiamondButton);

  const int v = dates.GetPowRecordNum(0);
  // Kept in a field because CallBack pays this value, so the player gets the amount the button
  // showed when the video was started.
  naturalPowNum_Ad = VideoPow(v);
  if (powNumText_Video) powNumText_Video->text = "+" + std::to_string(naturalPowNum_Ad);
  SetShown(videoBlackGo, v <= 0);
  // The bar measures progress to the chest, not to the day's last video: 10 left gives 0, 8 left
  // gives 2/3, and 7 left gives 1, a full bar.
  if (fillImage) fillImage->SetFillAmount(static_cast<float>(kDailyVideos - v) / kChestVideos);
  const bool chestTaken = dates.PowRecordBoxNum() <= 0;
  SetShown(getGo, chestTaken);
  if (v > 0) ScreenFx::AdShow(w, AdLocation::PowerTip_FreePow);

  for (size_t i = 0; i < fillPointImageList.size(); ++i) {
    engine::UIImage* point = fillPointImageList[i].Get();
    if (!point) continue;
    // The chest entry depends on the taken flag alone: its animator runs until the chest is taken,
    // even before three videos have been watched.
    if (i + 1 == fillPointImageList.size()) {
      if (auto* anim = point->GetComponent<engine::Animator>()) anim->SetEnabled(!chestTaken);
      point->color = chestTaken ? greyMat : engine::Color::white();
    } else {
      // Point i turns grey once more than i videos are watched. With 8 left, 10 - 8 = 2, so points
      // 0 and 1 are grey and point 2 stays white.
      point->color = static_cast<int>(i) < kDailyVideos - v ? greyMat : engine::Color::white();
    }
  }
}

void PowNumDlg::Btn_OnDiamondBuyClick() {
  engine::World& w = world();
  if (w.Get<DateTimeMgr>().GetPowRecordNum(1) <= 0) {
    ScreenFx::Toast(w, nullptr, kAllRewards);
    return;
  }
  // The click is reported once per showing: the counter goes up on each click that passes the
  // check above, whether or not the purchase succeeds, and OnEnable sets it back to 0.
  if (diamondClickNum++ == 0) StatisticsControl::Instance(w).DoStatistics_PointClick(kDiamondButton);
  // The purchase answers through a callback, so the lambda holds a reference it can test instead
  // of a bare this, which could dangle if the dialog is destroyed first.
  engine::Ref<PowNumDlg> self(this);
  w.Get<CurrencyMgr>().Buy(
      CurrencyType::Diamond, diamondNum,
      [self, &w](bool ok) {
        if (!self) return;
        if (!ok) {
          ScreenFx::Toast(w, nullptr, "Not enough Diamonds!");
          return;
        }
        // Stamina is credited and the day's count lowered only after a successful payment; a
        // refused one leaves both as they were and the dialog open.
        self->GetAward(self->powNum);
        w.Get<DateTimeMgr>().SpendPowRecordNum(1);
      },
      206);
}

void PowNumDlg::GetPowByWatchVideo() {
  engine::World& w = world();
  if (w.Get<DateTimeMgr>().GetPowRecordNum(0) <= 0) {
    ScreenFx::Toast(w, nullptr, kAllRewards);
    return;
  }
  ScreenFx::ShowVideo(w, AdLocation::PowerTip_FreePow, ScreenFx::Guard(this, &PowNumDlg::CallBack));
}

void PowNumDlg::CallBack(bool success) {
  engine::World& w = world();
  // Comes before the outcome check so that the game returns to normal speed after a failed video
  // too.
  w.Get<GameManager>().SetTimeScale(1.0f);
  if (!success) return;
  // Uses the amount cached by Refresh, not one worked out from the count again. Recomputing it
  // after the count is lowered would pay the next video's amount: with 10 left, 15 instead of 10.
  GetAward(naturalPowNum_Ad);
  w.Get<DateTimeMgr>().SpendPowRecordNum(0);
  w.Get<TaskDataMgr>().TaskDataRecord(TaskType::VedioNum, 1);
}

// Shared by purchase and video, so the icon flies from powTrans, which Layout sets to the video
// button, in both cases.
void PowNumDlg::GetAward(int num) {
  world().Get<PowMgr>().AddPow(num, true);
  Hide();
  if (UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance()) fx->CreatePowEffect(powTrans.Get());
}

void PowNumDlg::Btn_OnBoxClick() {
  engine::World& w = world();
  DateTimeMgr& dates = w.Get<DateTimeMgr>();
  const int v = dates.GetPowRecordNum(0);
  // The limit is 10 - 3 + 1 = 8: with 8 left two videos are done and the chest stays shut, with 7
  // left it opens. This check comes before the taken check, so the player is told about missing
  // videos first.
  if (v >= kDailyVideos - kChestVideos + 1) {
    ScreenFx::Toast(w, nullptr, "You can get it soon!");
    return;
  }
  if (dates.PowRecordBoxNum() <= 0) {
    ScreenFx::Toast(w, nullptr, "You have already received that reward!");
    return;
  }
  const SceneControl* sc = SceneControl::Instance(w);
  // Before the first battle there is no battle state yet: the chest is for the level the
  // player has selected, not for "level 0" (which would block every card a level unlocks).
  const int level = sc ? sc->CurLevel : w.Get<LevelDataMgr>().GetCurLevel();
  // Marked taken before the chest opens, so nothing can open it twice.
  dates.SetPowRecordBoxNum(0);
  if (UIMgr* ui = UIMgr::Instance(w))
    ui->ShowDlg(UIDlgId::ChestDlg,
                Params::Factory::Create(OpenBoxInfo(boxId, level, false, false, true, 1.0f,
                                                    CurrencyChannel::Vedio)));
  StatisticsControl::Instance(w).DoStatistics_BoxGet(boxId, "000000000", 4, 3, 0);
  Hide();
}

void PowNumDlg::Btn_OnExitClick() {
  // Layout adds a DlgAction to the root, and closing goes through it when it is there; a dialog
  // without one is hidden directly.
  if (auto* action = GetComponent<DlgAction>())
    action->Hide();
  else
    Hide();
}

void PowNumDlg::VisitFields(engine::FieldVisitor& v) {
  NewUIDlg::VisitFields(v);
  v.Field("powNum", powNum);
  v.Field("diamondNum", diamondNum);
  v.Field("powNumText_Diamond", powNumText_Diamond);
  v.Field("diamondText", diamondText);
  v.Field("diamondBlackGo", diamondBlackGo);
  v.Field("timesText", timesText);
  v.Field("powNum_ad", powNum_ad);
  v.Field("powNumText_Video", powNumText_Video);
  v.Field("videoBlackGo", videoBlackGo);
  v.Field("fillImage", fillImage);
  v.Field("boxId", boxId);
  v.Field("getGo", getGo);
  v.Field("fillPointImageList", fillPointImageList);
  v.Field("greyMat", greyMat);
  v.Field("powTrans", powTrans);
  v.Field("naturalPowNum_Ad", naturalPowNum_Ad);
  v.Field("diamondClickNum", diamondClickNum);
}

}  // namespace game
