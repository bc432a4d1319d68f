/*
 * Runs the seven-day sign-in dialog, with a plain claim and a doubled one for a video. OnEnable
 * fixes the current day from the local clock and fills the day items. A claim button fetches the
 * server time, tests ClaimDue with it, stores it in getTimer and calls GetAward, directly or after
 * the video. GetAward pays, records the claim and hides the dialog. While isGet is set, both claim
 * buttons and the close button ignore clicks.
 */
#include "screens/signin/SignInTaskDlg.h"

#include <algorithm>

#include "battle/SceneControl.h"
#include "core/config/SignInTaskConfig.h"
#include "core/data/CardDataMgr.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/DataTables.h"
#include "core/data/ServerTime.h"
#include "core/data/TaskDataMgr.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/UIButton.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "platform/SDKControl.h"
#include "platform/StatisticsControl.h"
#include "screens/level/LevelPanel.h"
#include "screens/signin/UISignInTaskItem.h"

namespace game {

namespace {

constexpr int kDays = 7;
// Scene code of sign-in grants in the currency records.
constexpr int kSignInScene = 208;

}  // namespace

void SignInTaskDlg::Layout(engine::GameObject& root, SignInTaskDlg& dlg) {
  UILayout::Label(root, "Title", {0, 520}, {800, 100}, "Sign In");
  engine::GameObject* items = UILayout::Element(root, "Items", {0, 150}, {1000, 620});
  // Days 1 to 4 form the upper row and days 5 to 7 the lower one, aligned to the left. Day 6 has i
  // = 5, so it sits at x = -330 + 220 * 1 = -110 and y = -160.
  for (int i = 0; i < kDays; ++i) {
    const float x = -330.0f + 220.0f * static_cast<float>(i % 4);
    const float y = i < 4 ? 160.0f : -160.0f;
    dlg.itemList.emplace_back(
        UISignInTaskItem::Create(*items, "Day" + std::to_string(i + 1), {x, y}));
  }
  auto* normal = UILayout::Button(root, "NormalGetBtn", {-220, -330}, {360, 130}, "Claim");
  normal->onClick.Add(&dlg, [&dlg] { dlg.Btn_OnNormalGetClick(); });
  // Each grey cover is a child of its button and has the same size; Refresh shows it when no claim
  // is due.
  dlg.normalGetGrayGo = UILayout::Image(*normal->gameObject(), "Gray", {0, 0}, {360, 130}, "gray")
                            ->gameObject();
  auto* video = UILayout::Button(root, "VedioGetBtn", {220, -330}, {360, 130}, "Claim x2");
  video->onClick.Add(&dlg, [&dlg] { dlg.Btn_OnVedioGetClick(); });
  dlg.doubleGetGrayGo = UILayout::Image(*video->gameObject(), "Gray", {0, 0}, {360, 130}, "gray")
                            ->gameObject();
  UILayout::Button(root, "CloseBtn", {430, 520}, {100, 100}, "X")
      ->onClick.Add(&dlg, [&dlg] { dlg.Btn_OnCloseClick(); });
}

void SignInTaskDlg::OnEnable() {
  engine::World& w = world();
  isGet = false;
  curDayId = w.Get<TaskDataMgr>().GetCurSignInDay(w.clock().Now());
  // Must be set before Refresh, since ClaimDue returns false while config is null and both buttons
  // would stay grey.
  config = &w.Get<DataTables>().signInTaskConfig();
  for (size_t i = 0; i < itemList.size(); ++i)
    if (itemList[i]) {
      // List index and day differ by one: itemList[0] is day 1.
      const int day = static_cast<int>(i) + 1;
      itemList[i]->InitData(day, config->GetInfo(day), curDayId);
    }
  Refresh();
}

bool SignInTaskDlg::ClaimDue(const engine::DateTime& t) const {
  // A day the table has no row for pays nothing: it is not offered (both covers stay grey and
  // the dialog stays closable), rather than two live buttons that do nothing.
  return world().Get<TaskDataMgr>().IsFullGetSignInAward(t) && config &&
         config->GetInfo(curDayId) != nullptr;
}

// Besides drawing, each call with a claim due sends an ad-show record for the double award, so
// extra calls add extra records.
void SignInTaskDlg::Refresh() {
  for (auto& item : itemList)
    if (item) item->Refresh();
  const bool due = ClaimDue(world().clock().Now());
  if (normalGetGrayGo) normalGetGrayGo->SetActive(!due);
  if (doubleGetGrayGo) doubleGetGrayGo->SetActive(!due);
  if (due) StatisticsControl::Instance(world()).DoStatistics_AdShow(
      static_cast<int>(AdLocation::SignInDoubleAward));
}

// Sets isGet before the request so that a second click can't start another one. onTime gets the
// server's time, and the last callback clears isGet again.
void SignInTaskDlg::FetchTimeThen(std::function<void(const engine::DateTime&)> onTime) {
  isGet = true;
  ServerTime::GetServerTime(*this, std::move(onTime), [this] { isGet = false; });
}

void SignInTaskDlg::Btn_OnNormalGetClick() {
  if (isGet) return;
  FetchTimeThen([this](const engine::DateTime& t) {
    // The covers were set from the local clock, so the claim is tested again with the server's
    // time before anything is paid.
    if (!ClaimDue(t)) return;
    // GetAward takes no time argument and records the claim with getTimer, so this has to be set
    // first.
    getTimer = t;
    GetAward(1);
  });
}

void SignInTaskDlg::Btn_OnVedioGetClick() {
  if (isGet) return;
  FetchTimeThen([this](const engine::DateTime& t) {
    if (!ClaimDue(t)) return;
    getTimer = t;
    engine::World& w = world();
    // The video's answer can come after the dialog is gone: only a live dialog is paid, and
    // only while the day is still unclaimed (a normal claim made while the video ran, or on
    // a later showing, has already paid it).
    engine::Ref<SignInTaskDlg> self(this);
    SDKControl::Instance(w).ShowAd(SceneControl::NormalLevelConvert(w),
                                   AdLocation::SignInDoubleAward, [self, t](bool ok) {
                                     // t is the time fetched before the video started, so a video
                                     // that runs past midnight still claims for the moment of the
                                     // click.
                                     if (!self || !self->ClaimDue(t)) return;
                                     self->getTimer = t;
                                     self->CallBack(ok);
                                   });
  });
}

void SignInTaskDlg::CallBack(bool isSuccess) {
  if (!isSuccess) return;
  GetAward(2);
  Refresh();
}

void SignInTaskDlg::GetAward(int mul) {
  engine::World& w = world();
  const SignInAwardInfo* info = config ? config->GetInfo(curDayId) : nullptr;
  if (!info) {
    // No reward row for this day: pay and record nothing, and leave the dialog closable.
    engine::Log::Error("sign-in: no reward row for day " + std::to_string(curDayId));
    return;
  }
  // The multiplier is 1 for a plain claim and 2 after a video: an awardNum of 50 pays 50 or 100.
  const int n = mul * info->awardNum;
  const engine::Transform* from = nullptr;
  if (!itemList.empty()) {
    const int last = static_cast<int>(itemList.size()) - 1;
    // The reward flies from the current day's item. Day 7 maps to index 6, and the clamp keeps a
    // day outside the list on its first or last item.
    const auto& item = itemList[static_cast<size_t>(std::clamp(curDayId - 1, 0, last))];
    if (item) from = &item->transform();
  }
  UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance();
  // The multiplier also picks the channel: 1 is booked as Normal, anything else as Vedio. Card
  // rewards go to CardDataMgr and use no channel.
  const CurrencyChannel channel = mul != 1 ? CurrencyChannel::Vedio : CurrencyChannel::Normal;
  CurrencyMgr& currency = w.Get<CurrencyMgr>();
  switch (info->awardType) {
    case SignInAwardType::Gold:
      currency.AddCurrency(CurrencyType::Gold, n, kSignInScene);
      if (fx) fx->CreateGoldEffect(from);
      currency.AddCurrencyNew(channel, CurrencyType::Gold, n);
      break;
    case SignInAwardType::Diamond:
      currency.AddCurrency(CurrencyType::Diamond, n, kSignInScene);
      if (fx) fx->CreateDiamondEffect(from);
      currency.AddCurrencyNew(channel, CurrencyType::Diamond, n);
      break;
    case SignInAwardType::TrapCard:
      w.Get<CardDataMgr>().AddCardNum(info->trapId, n);
      if (fx) fx->CreateTrapCardEffect(from, n);
      break;
  }
  // The claim is recorded before the level panel refreshes its sign-in button, so whatever the
  // panel reads then already includes it.
  w.Get<TaskDataMgr>().GetSignInAward(curDayId, getTimer);
  if (LevelPanel* panel = LevelPanel::Instance(w)) panel->RefreshSignInBtnActive();
  if (UIMgr* ui = UIMgr::Instance(w)) ui->HideDlg(UIDlgId::SignInTaskDlg);
}

void SignInTaskDlg::Btn_OnCloseClick() {
  // The dialog stays open while isGet is set, so a click here can't hide it in the middle of a
  // time request.
  if (isGet) return;
  if (UIMgr* ui = UIMgr::Instance(world())) ui->HideDlg(UIDlgId::SignInTaskDlg);
}

}  // namespace game
