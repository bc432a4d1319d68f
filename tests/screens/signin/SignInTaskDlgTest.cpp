// The seven-day sign-in dialog: one claim per calendar day, doubled by a video, claims counted
// rather than dates, and a table without a row for the day leaving the dialog closable.
#include <gtest/gtest.h>

#include <memory>

#include "core/config/SignInTaskConfig.h"
#include "core/config/TrapConfig.h"
#include "core/data/CardDataMgr.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/DataTables.h"
#include "core/data/TaskDataMgr.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UIScreenCatalog.h"
#include "engine/GameObject.h"
#include "engine/SettingsStore.h"
#include "engine/UIEventSystem.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "platform/QuorvelAgent.h"
#include "platform/SDKControl.h"
#include "platform/sdk/QuorvelCallbackManager.h"
#include "screens/signin/SignInTaskDlg.h"
#include "screens/signin/UISignInTaskItem.h"
#include "tests/screens/ScreenTestWorld.h"
#include "tests/support/LogGuard.h"
#include "tests/support/SharedSettings.h"

namespace {

using game::CurrencyType;
using game::SignInAwardType;
using game::UIDlgId;

constexpr double kDt = 1.0 / 40.0;
using game::test::SharedClock;


class SignInTaskDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Days 1-7 and a row 8 for claims after the seventh: gold, diamonds, cards.
    const SignInAwardType types[] = {SignInAwardType::Gold,     SignInAwardType::Gold,
                                     SignInAwardType::Diamond,  SignInAwardType::Gold,
                                     SignInAwardType::TrapCard, SignInAwardType::Gold,
                                     SignInAwardType::Gold,     SignInAwardType::Gold};
    const int amounts[] = {100, 200, 50, 400, 4, 600, 700, 800};
    for (int d = 1; d <= 8; ++d) {
      game::SignInAwardInfo row;
      row.index = d;
      row.awardType = types[d - 1];
      row.awardNum = amounts[d - 1];
      row.trapId = row.awardType == SignInAwardType::TrapCard ? 10101 : 0;
      table->_list.push_back(row);
    }
    game::TrapInfo card;
    card.index = 101011;
    card.trapEnum = static_cast<game::TrapEnum>(10101);
    card.level = 1;
    card.name = "Ground Thorn";
    traps->listTrapInfo.push_back(card);
    Start();
  }

  void Start() {
    world = std::make_unique<engine::World>();
    world->SetSettings(engine::MakeMemorySettingsStore());
    world->SetClock(std::make_unique<SharedClock>(clock));
    world->Get<game::DataTables>().SetSignInTaskConfig(table);
    world->Get<game::DataTables>().SetTrapConfig(traps);
    game::UIScreenCatalog catalog;
    catalog.AddWindow(game::UIWindowID::Main, {});
    catalog.AddDlg<game::SignInTaskDlg>(UIDlgId::SignInTaskDlg);
    ui = game::test::ScreenTestWorld::MountUI(*world, catalog);
    world->Step(kDt);
  }

  game::SignInTaskDlg* Open() {
    EXPECT_TRUE(ui->ShowDlg(UIDlgId::SignInTaskDlg));
    return world->FindIncludingInactive("UI/SignInTaskDlg")->GetComponent<game::SignInTaskDlg>();
  }
  bool Shown() { return ui->IsShowByDlg(UIDlgId::SignInTaskDlg); }
  void Frames(int n = 2) {
    for (int i = 0; i < n; ++i) world->Step(kDt);
  }
  void At(int y, int mo, int d, int h = 10, int mi = 0) {
    clock.Set(engine::DateTime{y, mo, d, h, mi, 0});
  }
  int Gold() { return world->Get<game::CurrencyMgr>().GetCurrencyByType(CurrencyType::Gold); }
  game::TaskDataMgr& tasks() { return world->Get<game::TaskDataMgr>(); }
  // Claim once through the normal button, one frame for the claim time.
  void ClaimNormal() {
    game::SignInTaskDlg* dlg = Open();
    dlg->Btn_OnNormalGetClick();
    Frames();
  }

  engine::ManualClock clock{engine::DateTime{2026, 3, 1, 10, 0, 0}};
  std::shared_ptr<game::SignInTaskConfig> table = std::make_shared<game::SignInTaskConfig>();
  std::shared_ptr<game::TrapConfig> traps = std::make_shared<game::TrapConfig>();
  std::unique_ptr<engine::World> world;
  game::UIMgr* ui = nullptr;
};

TEST_F(SignInTaskDlgTest, FirstClaimPaysDayOneMarksItAndCloses) {
  const int before = Gold();
  game::SignInTaskDlg* dlg = Open();
  EXPECT_EQ(dlg->curDayId, 1);
  EXPECT_FALSE(dlg->normalGetGrayGo->activeSelf());
  EXPECT_TRUE(dlg->itemList[0]->selectGo->activeSelf());
  dlg->Btn_OnNormalGetClick();
  EXPECT_TRUE(dlg->isGet);
  dlg->Btn_OnNormalGetClick();  // ignored while in flight
  Frames();
  EXPECT_EQ(Gold(), before + 100);
  EXPECT_EQ(tasks().GetSignInState(1), 1);
  EXPECT_FALSE(dlg->isGet);
  Frames(20);
  EXPECT_FALSE(Shown());

  // The same day again: grey covers, a press pays nothing and frees the guard.
  dlg = Open();
  EXPECT_TRUE(dlg->normalGetGrayGo->activeSelf());
  EXPECT_TRUE(dlg->itemList[0]->getGo->activeSelf());
  dlg->Btn_OnNormalGetClick();
  Frames();
  EXPECT_EQ(Gold(), before + 100);
  EXPECT_FALSE(dlg->isGet);
  dlg->Btn_OnCloseClick();
  Frames(20);
  EXPECT_FALSE(Shown());
}

// Claims are due by calendar day; the day number counts claims, not dates.
TEST_F(SignInTaskDlgTest, CalendarDaysDecideWhenAClaimIsDue) {
  At(2026, 12, 31, 23, 59);
  ClaimNormal();
  At(2027, 1, 1, 0, 1);  // a new year, two minutes later
  EXPECT_TRUE(tasks().IsFullGetSignInAward(clock.Now()));
  ClaimNormal();
  EXPECT_EQ(tasks().GetSignInState(2), 1);
  At(2027, 1, 1, 22, 0);
  EXPECT_FALSE(tasks().IsFullGetSignInAward(clock.Now()));
  At(2027, 1, 5);  // three days skipped: still day 3
  EXPECT_EQ(Open()->curDayId, 3);
}

TEST_F(SignInTaskDlgTest, VideoDoublesOnTheVideoChannel) {
  // Day 3 pays 50 diamonds; through the video 100, on the video channel.
  for (int day = 1; day <= 2; ++day) {
    At(2026, 3, day);
    ClaimNormal();
  }
  At(2026, 3, 3);
  auto& money = world->Get<game::CurrencyMgr>();
  const auto diamonds = money.GetCurrencyByType(CurrencyType::Diamond);
  game::SignInTaskDlg* dlg = Open();
  dlg->CallBack(false);  // skipped: nothing paid, still claimable
  EXPECT_EQ(money.GetCurrencyByType(CurrencyType::Diamond), diamonds);
  EXPECT_TRUE(Shown());
  // The desktop stands in for the ads SDK and lets every video finish.
  dlg->Btn_OnVedioGetClick();
  Frames();
  EXPECT_EQ(game::SDKControl::Instance(*world).curAdLocation, game::AdLocation::SignInDoubleAward);
  EXPECT_EQ(money.GetCurrencyByType(CurrencyType::Diamond), diamonds + 100);
  EXPECT_EQ(money.GetCurrencyByTypeNew(CurrencyType::Diamond, game::CurrencyChannel::Vedio), 100);
  EXPECT_EQ(tasks().GetSignInState(3), 1);
}

// A video answer that comes after the day was claimed the normal way pays nothing more.
TEST_F(SignInTaskDlgTest, ALateVideoAnswerAfterANormalClaimPaysNothing) {
  // Hold the video: no listener answers the SDK's close, so the request stays pending.
  game::QuorvelAgent::Instance(*world);
  game::QuorvelNS::QuorvelCallbackManager::getInstance(*world).QuorvelRewardedVideoAdListener = nullptr;
  auto& money = world->Get<game::CurrencyMgr>();
  const int before = Gold();
  game::SignInTaskDlg* dlg = Open();
  dlg->Btn_OnVedioGetClick();
  Frames();
  ASSERT_TRUE(game::SDKControl::Instance(*world).adCallBack);
  dlg->Btn_OnNormalGetClick();
  Frames();
  EXPECT_EQ(Gold(), before + 100);
  EXPECT_FALSE(Shown());
  game::SDKControl::Instance(*world).OnAdCallBack("true");
  Frames();
  EXPECT_EQ(Gold(), before + 100);
  EXPECT_EQ(money.GetCurrencyByTypeNew(CurrencyType::Gold, game::CurrencyChannel::Vedio), 0);
  EXPECT_EQ(tasks().GetSignInState(2), 0);
}

TEST_F(SignInTaskDlgTest, CardRewardDoubledPaysShards) {
  for (int day = 1; day <= 4; ++day) {
    At(2026, 3, day);
    ClaimNormal();
  }
  At(2026, 3, 5);
  auto& cards = world->Get<game::CardDataMgr>();
  const auto* before = cards.GetCardStruct(10101);
  const int shards = before ? before->num : 0;
  Open()->CallBack(true);
  ASSERT_NE(cards.GetCardStruct(10101), nullptr);
  EXPECT_EQ(cards.GetCardStruct(10101)->num, shards + 8);
}

TEST_F(SignInTaskDlgTest, AfterSevenClaimsRowEightPaysAndOnlyTheTimeIsStored) {
  for (int day = 1; day <= 7; ++day) {
    At(2026, 3, day);
    ClaimNormal();
  }
  At(2026, 3, 8);
  const int before = Gold();
  game::SignInTaskDlg* dlg = Open();
  EXPECT_EQ(dlg->curDayId, 8);
  for (auto& item : dlg->itemList) EXPECT_FALSE(item->selectGo->activeSelf());
  dlg->Btn_OnNormalGetClick();
  Frames();
  EXPECT_EQ(Gold(), before + 800);
  EXPECT_FALSE(tasks().IsFullGetSignInAward(clock.Now()));

  // Without a row for the day nothing is paid or recorded, and the dialog still closes.
  table->_list.pop_back();
  world->Get<game::DataTables>().SetSignInTaskConfig(
      std::make_shared<game::SignInTaskConfig>(*table));
  At(2026, 3, 9);
  Frames(20);
  dlg = Open();
  dlg->Btn_OnNormalGetClick();
  Frames();
  EXPECT_EQ(Gold(), before + 800);
  EXPECT_TRUE(tasks().IsFullGetSignInAward(clock.Now()));
  dlg->Btn_OnCloseClick();
  Frames(20);
  EXPECT_FALSE(Shown());
}

// A table without a row for the day (here: day 8): both claim buttons look dead, neither
// pays, records or logs anything, and the dialog stays closable.
TEST_F(SignInTaskDlgTest, ADayWithoutARowGreysBothClaimsAndStaysClosable) {
  table->_list.pop_back();  // no row 8
  world->Get<game::DataTables>().SetSignInTaskConfig(std::make_shared<game::SignInTaskConfig>(*table));
  for (int day = 1; day <= 7; ++day) {
    At(2026, 3, day);
    ClaimNormal();
  }
  At(2026, 3, 8);
  Frames(20);
  game::test::LogGuard log;
  const int before = Gold();
  game::SignInTaskDlg* dlg = Open();
  ASSERT_EQ(dlg->curDayId, 8);
  EXPECT_TRUE(dlg->normalGetGrayGo->activeSelf());
  EXPECT_TRUE(dlg->doubleGetGrayGo->activeSelf());
  dlg->Btn_OnNormalGetClick();
  Frames();
  dlg->Btn_OnVedioGetClick();
  Frames(20);
  EXPECT_EQ(Gold(), before);
  EXPECT_TRUE(tasks().IsFullGetSignInAward(clock.Now())) << "nothing was recorded";
  EXPECT_TRUE(Shown());
  dlg->Btn_OnCloseClick();
  Frames(20);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(log.Clean()) << log.Text();
}

}  // namespace
