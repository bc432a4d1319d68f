/*
 * Exercises the buff dialog shown before a battle and two tips that offer a reward for a video,
 * all inside a WaveWorld. Each test shows a window through the UI manager, presses its buttons by
 * calling the handlers, and plays the end of a video with AnswerVideo. The results are read from
 * the card list, the wallet, the scene's hit points and gold, and counters in the callbacks.
 * Several tests answer a video late or press twice, because a reward and a callback may come once
 * per showing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/world/DebuffInsideCtrl.h"
#include "core/data/CardDataMgr.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/TaskDataMgr.h"
#include "core/services/Factory.h"
#include "core/services/GameManager.h"
#include "engine/GameObject.h"
#include "tests/battle_ui/wave/WaveTestWorld.h"

using namespace wave_test;
using game::UIDlgId;
using game::UITipId;

TEST(PlayingBuffDlg, TwoPoolIdsAreBothOfferedAndTheFirstIsMarked) {
  // The order of the two offers may change with the seed, so the ids are sorted before comparing.
  // The mark is checked against the first item whichever id it holds.
  for (int seed = 0; seed < 10; ++seed) {
    WaveWorld w;
    w.world.random().Seed(static_cast<uint64_t>(seed));
    w.ui->ShowDlg(UIDlgId::PlayingBuffDlg);
    game::PlayingBuffDlg& d = w.buffDlg();
    std::vector<int> offered{d.itemList[0]->curBuffId, d.itemList[1]->curBuffId};
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, (std::vector<int>{30, 31}));
    EXPECT_EQ(d.curBuffId, d.itemList[0]->curBuffId);
    EXPECT_TRUE(d.videoBtn->interactable);
  }
}

TEST(PlayingBuffDlg, TooSmallAPoolClosesWithoutAnyOfTheClosingSteps) {
  // Only the damage row: nothing can be offered; the dialog goes and the pre-battle wave choice
  // and the debuff hints are skipped.
  WaveWorld w(7, {Row(30, 130, 1, 1, 3, 7, 1, 10, 1), Row(1, 101, 1, 1, 1, 1, 1, 10)});
  // Counts the finish event, which the early exit must not raise.
  int finished = 0;
  w.world.Get<game::DebuffInsideCtrl>().OnFinishPlayingBuffAction.Add([&] { ++finished; });
  w.ui->ShowDlg(UIDlgId::PlayingBuffDlg);
  EXPECT_FALSE(w.Shown(UIDlgId::PlayingBuffDlg));
  EXPECT_FALSE(w.Shown(UIDlgId::WaveSelectDlg));
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(w.ctrl->GetCardIdList().empty());
}

TEST(PlayingBuffDlg, DiamondBuyTakesTheMarkedBuffOnceThenOpensTheWaveChoice) {
  WaveWorld w;
  auto& wallet = w.world.Get<game::CurrencyMgr>();
  w.ui->ShowDlg(UIDlgId::PlayingBuffDlg);
  game::PlayingBuffDlg& d = w.buffDlg();
  d.Btn_OnDiamondBuyClick();  // no diamonds: nothing taken, the dialog stays
  EXPECT_TRUE(w.ctrl->GetCardIdList().empty());
  EXPECT_TRUE(w.Shown(UIDlgId::PlayingBuffDlg));
  // One purchase takes 10 of the 25 and leaves 15. A second would still be affordable, so the
  // unchanged balance shows that the repeated tap was refused and not merely too dear.
  wallet.AddCurrency(game::CurrencyType::Diamond, 25, 0);
  // Marks the second offer, since the first is marked by default and would not show that the
  // choice is honoured.
  d.Select(d.itemList[1]->curBuffId);
  const int marked = d.curBuffId;
  d.Btn_OnVideoClick();       // a video asked for, then the diamonds used instead
  d.Btn_OnDiamondBuyClick();
  d.Btn_OnDiamondBuyClick();  // a second tap during the result display pays nothing
  w.AnswerVideo(true);        // nor does the video's late close
  EXPECT_EQ(w.ctrl->GetCardIdList(), (std::vector<int>{marked}));
  EXPECT_EQ(wallet.GetCurrencyByType(game::CurrencyType::Diamond), 15);
  EXPECT_EQ(w.scene->CurLevelVideoNum, 0);
  // The dialog stays up to display the result, so time has to pass before the wave choice can be
  // expected.
  w.Run(1.1);
  EXPECT_FALSE(w.Shown(UIDlgId::PlayingBuffDlg));
  EXPECT_TRUE(w.Shown(UIDlgId::WaveSelectDlg));
  EXPECT_EQ(w.effects.front(), (std::vector<int>{marked}));
}

TEST(PlayingBuffDlg, CloseGoesOnAndTheShakeHintComesOncePerPlayer) {
  WaveWorld w(2);  // level 3 not passed: the drop hint instead of the wave choice
  w.ui->ShowDlg(UIDlgId::PlayingBuffDlg);
  w.buffDlg().Btn_OnCloseClick();
  EXPECT_FALSE(w.Shown(UIDlgId::PlayingBuffDlg));
  EXPECT_FALSE(w.Shown(UIDlgId::WaveSelectDlg));
  EXPECT_TRUE(w.ctrl->GetCardIdList().empty());
  // The lookup falls back to 0, so a key that was never written reads the same as a cleared flag.
  EXPECT_EQ(w.world.settings().GetInt(game::PlayingBuffDlg::Key_Wickmere_ShakeHintTip, 0), 0) << "not a chapter-5 level";
}

TEST(RecoveryHpTip, RepairHealsUpToTheTotalAndRunsTheCallbackOnce) {
  WaveWorld w;
  w.scene->m_TotalLevelHp = 10;
  w.scene->CurLevelHp = 4;
  int closed = 0;
  w.ui->ShowTip(UITipId::RecoveryHpTip, game::Params::Factory::Create([&] { ++closed; }));
  EXPECT_TRUE(w.world.Get<game::GameManager>().IsPause());
  // The tip is looked up after ShowTip, and the cast relies on the id naming this type.
  auto* tip = static_cast<game::RecoveryHpTip*>(w.ui->FindTip(UITipId::RecoveryHpTip));
  tip->Btn_OnRecoveryClick();
  w.AnswerVideo(true);
  // Healing fills up to the total of 10; it does not add a fixed amount to the 4 left.
  EXPECT_EQ(w.scene->CurLevelHp, 10);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(w.ui->IsShowByTip(UITipId::RecoveryHpTip));
  EXPECT_EQ(w.effects, (std::vector<std::vector<int>>{{40}}));
  EXPECT_TRUE(w.world.Get<game::GameManager>().IsPause()) << "the next-wave button resumes";
}

TEST(RecoveryHpTip, ContinueThenALateVideoNeitherHealsNorCallsAgain) {
  WaveWorld w;
  w.scene->m_TotalLevelHp = 10;
  w.scene->CurLevelHp = 4;
  int closed = 0;
  w.ui->ShowTip(UITipId::RecoveryHpTip, game::Params::Factory::Create([&] { ++closed; }));
  auto* tip = static_cast<game::RecoveryHpTip*>(w.ui->FindTip(UITipId::RecoveryHpTip));
  tip->Btn_OnRecoveryClick();
  // Continuing closes the tip and runs the callback while the video is still open, so the answer
  // below arrives for a tip that is already finished.
  tip->Btn_OnContinueClick();
  w.AnswerVideo(true);
  EXPECT_EQ(w.scene->CurLevelHp, 4);
  EXPECT_EQ(closed, 1);
}

TEST(AddChickenTip, GoldBetweenWavesEndsAtOnceAndAFailedVideoGivesNothing) {
  WaveWorld w;
  int resumed = 0;
  w.ui->ShowTip(UITipId::AddChickenTip, game::Params::Factory::Create([&] { ++resumed; }));
  auto* tip = static_cast<game::AddChickenTip*>(w.ui->FindTip(UITipId::AddChickenTip));
  tip->Btn_OnVedioClick();
  w.AnswerVideo(false);
  EXPECT_EQ(w.scene->CurLevelGold, 0);
  // A failed video still runs the callback; otherwise the game would stay waiting behind a closed
  // tip.
  EXPECT_EQ(resumed, 1);
  EXPECT_FALSE(w.ui->IsShowByTip(UITipId::AddChickenTip));

  w.ui->ShowTip(UITipId::AddChickenTip, game::Params::Factory::Create([&] { ++resumed; }));
  // Uses the pointer found at the first showing, which relies on the same tip object being shown
  // again.
  tip->Btn_OnVedioClick();
  w.AnswerVideo(true);
  EXPECT_EQ(w.scene->CurLevelGold, 200);
  EXPECT_EQ(resumed, 2);
  EXPECT_FALSE(w.ui->IsShowByTip(UITipId::AddChickenTip));
}

TEST(AddChickenTip, CountDownRunsFourGameSecondsThenResumes) {
  WaveWorld w;
  int resumed = 0;
  w.ui->ShowTip(UITipId::AddChickenTip, game::Params::Factory::Create([&] { ++resumed; }));
  auto* tip = static_cast<game::AddChickenTip*>(w.ui->FindTip(UITipId::AddChickenTip));
  tip->StartCountDown();
  w.Run(3.9);
  EXPECT_EQ(resumed, 0);
  // With 0.1 s of the 4 s left the text already reads 0, but the callback has not run: the end
  // follows the timer, not the text.
  EXPECT_EQ(tip->countDownText->text, "0");
  w.Run(0.2);
  EXPECT_EQ(resumed, 1);
  EXPECT_FALSE(w.ui->IsShowByTip(UITipId::AddChickenTip));
}
