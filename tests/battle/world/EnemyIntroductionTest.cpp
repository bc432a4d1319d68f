// The first-meeting tip: it stops the battle and shows the new enemy, a second after the enemy
// appeared, but never once the battle is over and never leaving the battle stopped for nothing.
#include <gtest/gtest.h>

#include "battle/world/EnemyIntroduction.h"
#include "core/ui/NewUITip.h"
#include "core/ui/UIMgr.h"
#include "tests/battle/world/WorldTestKit.h"

namespace game::test {
namespace {

struct TipWorld : WorldKit {
  explicit TipWorld(bool withTip = true) {
    // The manager learns its screens when it wakes, so it wakes after they are listed.
    engine::GameObject* ui = world.CreateObject("UI");
    ui->SetActive(false);
    mgr = ui->AddComponent<UIMgr>();
    if (withTip) {
      engine::GameObject* go = world.CreateObject("NewEnemyTip", &ui->transform());
      go->SetActive(false);
      tip = go->AddComponent<NewUITip>();
      tip->tip = UITipId::NewEnemyTip;
      mgr->uiTips.emplace_back(tip);
    }
    ui->SetActive(true);
    gm().SetTimeScale(1.5f);  // the speed-up is on
  }
  bool TipShown() { return mgr->IsShowByTip(UITipId::NewEnemyTip); }
  UIMgr* mgr = nullptr;
  NewUITip* tip = nullptr;
};

TEST(EnemyIntroductionTip, InABattleTheTipStopsTimeAndShowsTheEnemy) {
  TipWorld w;
  w.gm().StartGame();
  EXPECT_TRUE(EnemyIntroduction::ShowNewEnemyTip(w.world, 1005));
  EXPECT_FLOAT_EQ(w.gm().TimeScale(), 0.0f);
  EXPECT_TRUE(w.gm().IsPause());
  EXPECT_EQ(w.Starts(SoundType::EnemyIntroduction), 1);
  ASSERT_TRUE(w.TipShown());
  ASSERT_TRUE(w.tip->mParam);
  EXPECT_EQ(w.tip->mParam->GetInt(), 1005);
}

TEST(EnemyIntroductionTip, NothingOnceTheBattleIsOverOrWhenTheTipCannotOpen) {
  struct Case {
    const char* name;
    bool started, ended, withTip;
  };
  for (const Case c : {Case{"before the battle", false, false, true}, Case{"after game over", true, true, true},
                       Case{"no tip in the scene", true, false, false}}) {
    SCOPED_TRACE(c.name);
    TipWorld w(c.withTip);
    if (c.started) w.gm().StartGame();
    if (c.ended) w.gm().GameOver(false);
    const float scale = w.gm().TimeScale();
    EXPECT_FALSE(EnemyIntroduction::ShowNewEnemyTip(w.world, 1005));
    EXPECT_FLOAT_EQ(w.gm().TimeScale(), scale) << "the battle is not left stopped";
    EXPECT_FALSE(w.gm().IsPause());
    if (c.withTip) {
      EXPECT_FALSE(w.TipShown());
    }
  }
}

TEST(EnemyIntroductionTip, ScheduledASecondLaterAndNotAfterTheEnd) {
  {
    SCOPED_TRACE("the battle runs on");
    TipWorld w;
    w.gm().StartGame();
    w.gm().SetTimeScale(1.0f);
    EXPECT_NE(EnemyIntroduction::Schedule(w.sc, 1005), 0u);
    w.Run(0.95);
    EXPECT_FALSE(w.TipShown());
    w.Run(0.1);
    EXPECT_TRUE(w.TipShown());
  }
  {
    SCOPED_TRACE("the battle ends within the second");
    TipWorld w;
    w.gm().StartGame();
    w.gm().SetTimeScale(1.0f);
    EnemyIntroduction::Schedule(w.sc, 1005);
    w.Run(0.5);
    w.gm().GameOver(true);
    w.Run(1.0);
    EXPECT_FALSE(w.TipShown());
    EXPECT_FLOAT_EQ(w.gm().TimeScale(), 1.0f) << "no stop over the result dialog";
  }
}

}  // namespace
}  // namespace game::test
