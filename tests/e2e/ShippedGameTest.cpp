// The shipped game scene as a player gets it: the real loading and game scenes from the shipped
// content boot to the main window with a clean log and hold one of each service the game needs;
// in a level-1 battle every enemy gets its bar from the overlay's template, and coin drops fly to
// the battle window's gold counter.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "battle/enemy/EnemyBase.h"
#include "battle/enemy/EnemyHp.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/services/GameManager.h"
#include "core/services/ShowFpsOnGUI.h"
#include "core/services/TargetFrameRate.h"
#include "core/sound/SoundSys.h"
#include "core/sound/VibrateSys.h"
#include "core/startup/Launch.h"
#include "engine/Camera.h"
#include "engine/UIRect.h"
#include "platform/PlatformSendMessage.h"
#include "screens/settings/PrivacySettingsTip.h"
#include "tests/support/ShippedGame.h"

namespace game {
namespace {

using test::ShippedGame;

constexpr const char* kPlay = "UI/PlayWindow/NormalPanel/";
constexpr const char* kBattleGold = "UI/PlayWindow/NormalPanel/Hud/Gold/Icon";

// Start level 1 from the level panel and press the start button once it shows.
::testing::AssertionResult StartLevelOne(ShippedGame& g) {
  if (std::string p = g.Tap("UI/MainWindow/Pages/LevelPanel/NormalPanel/StartBtn"); !p.empty())
    return ::testing::AssertionFailure() << "level panel: " << p;
  if (!g.RunUntil([&] { return g.Shown(std::string(kPlay) + "StartPulse/StartBtn"); }, 10))
    return ::testing::AssertionFailure() << "no start button in the battle window";
  if (std::string p = g.Tap(std::string(kPlay) + "StartPulse/StartBtn"); !p.empty())
    return ::testing::AssertionFailure() << "start: " << p;
  return ::testing::AssertionSuccess();
}

TEST(ShippedGame, BootsToTheMainWindowWithOneOfEachServiceAndACleanLog) {
  ShippedGame g;
  ASSERT_FALSE(g.builtin.empty()) << g.contentError;
  ASSERT_TRUE(g.Boot()) << g.log.Text();

  struct Service {
    const char* name;
    std::function<size_t()> count;
  };
  auto count = [&g]<class T>(T*) { return g.world.FindObjectsOfType<T>().size(); };
  const Service services[] = {
      {"UIMgr", [&] { return count(static_cast<UIMgr*>(nullptr)); }},
      {"Launch", [&] { return count(static_cast<Launch*>(nullptr)); }},
      {"SoundSys", [&] { return count(static_cast<SoundSys*>(nullptr)); }},
      {"VibrateSys", [&] { return count(static_cast<VibrateSys*>(nullptr)); }},
      {"UIDynamicEffectMgr", [&] { return count(static_cast<UIDynamicEffectMgr*>(nullptr)); }},
      {"ShowFpsOnGUI", [&] { return count(static_cast<ShowFpsOnGUI*>(nullptr)); }},
      {"PlatformSendMessage", [&] { return count(static_cast<PlatformSendMessage*>(nullptr)); }},
  };
  for (const Service& s : services) EXPECT_EQ(s.count(), 1u) << s.name;
  EXPECT_EQ(g.world.Get<TargetFrameRate>().value(), 40);
  EXPECT_TRUE(Launch::Instance(g.world)->started());
  // A fresh install: the tutorial's greeting is the only screen over the main window.
  EXPECT_TRUE(g.ui().IsShowByTip(UITipId::NoviceGuideTip));
  for (int id = 1; id <= 14; ++id) EXPECT_FALSE(g.ui().IsShowByDlg(static_cast<UIDlgId>(id))) << "dialog " << id;
  // Every dialog and tip id opens a screen of the scene.
  for (int id = 1; id <= 14; ++id) EXPECT_TRUE(g.ui().FindDlg(static_cast<UIDlgId>(id)) != nullptr) << "dialog " << id;
  for (int id = 1; id <= 26; ++id) EXPECT_TRUE(g.ui().FindTip(static_cast<UITipId>(id)) != nullptr) << "tip " << id;

  // The privacy settings tip reaches the Java helper of the scene.
  ASSERT_TRUE(g.ui().ShowTip(UITipId::PrivacySettingsTip));
  auto* tip = g.world.Find("UI/PrivacySettingsTip")->GetComponent<PrivacySettingsTip>();
  ASSERT_NE(tip, nullptr);
  tip->Btn_OnSetPersonalInformationClick();
  EXPECT_EQ(g.platform->bridge.CallsTo("OpenAppSetting").size(), 1u);
  g.Run(1.0);
  EXPECT_TRUE(g.log.Clean()) << g.log.Text();
}

TEST(ShippedGame, EveryEnemyOfALevelOneBattleGetsItsBarFromTheOverlayTemplate) {
  ShippedGame g({}, false);  // a returning player's battle, not the first-time lesson
  ASSERT_FALSE(g.builtin.empty()) << g.contentError;
  ASSERT_TRUE(g.Boot()) << g.log.Text();
  ASSERT_TRUE(StartLevelOne(g));
  UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance();
  ASSERT_NE(fx, nullptr);
  ASSERT_TRUE(fx->hpGo);

  // Nothing is placed: the chickens walk to the house until the battle is lost.
  bool over = false;
  g.world.Get<GameManager>().OnGameOver.Add([&](bool) { over = true; });
  std::set<const EnemyBase*> seen;
  std::vector<std::string> faults;
  g.RunUntil(
      [&] {
        for (const EnemyBase* e : g.world.FindObjectsOfType<EnemyBase>()) {
          seen.insert(e);
          const EnemyHp* bar = e->_enemyHp.Get();
          if (!bar) faults.push_back(e->gameObject()->name() + " has no bar");
          else if (bar->transform().parent() != &fx->transform() || bar->gameObject()->name() != fx->hpGo->name())
            faults.push_back(e->gameObject()->name() + "'s bar is not a copy of the overlay's template");
        }
        return over;
      },
      600);
  EXPECT_TRUE(over);
  EXPECT_GE(seen.size(), 3u);
  EXPECT_TRUE(faults.empty()) << faults.front();
  EXPECT_TRUE(g.log.Clean()) << g.log.Text();
}

TEST(ShippedGame, CoinDropsFlyToTheBattleGoldCounter) {
  ShippedGame g({}, false);  // a returning player's battle, not the first-time lesson
  ASSERT_FALSE(g.builtin.empty()) << g.contentError;
  ASSERT_TRUE(g.Boot()) << g.log.Text();
  ASSERT_TRUE(StartLevelOne(g));
  UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance();
  ASSERT_NE(fx, nullptr);
  engine::GameObject* counter = g.world.Find(kBattleGold);
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(fx->goldRect.Get(), counter->GetComponent<engine::UIRect>());

  // A coin on the map flies to the world point under the counter, at its own depth.
  const engine::Camera* cam = engine::Camera::Main(g.world);
  ASSERT_NE(cam, nullptr);
  engine::GameObject* coin = g.world.CreateObject("Coin");
  coin->transform().SetPosition({4, 0.5f, 4});
  const engine::Vector3 target = fx->GetGoldWordVector(&coin->transform());
  const engine::Vector3 onScreen = cam->WorldToScreenPoint(target);
  engine::Vector2 counterPoint{};
  ASSERT_TRUE(g.input().ScreenPointOf(*counter, counterPoint));
  EXPECT_NEAR(onScreen.x, counterPoint.x, 1.0f);
  EXPECT_NEAR(onScreen.y, counterPoint.y, 1.0f);
  EXPECT_NEAR(onScreen.z, cam->WorldToScreenPoint(coin->transform().position()).z, 1e-3f);
  EXPECT_GT((target - coin->transform().position()).Magnitude(), 1.0f) << "the coin would not move";
  EXPECT_TRUE(g.log.Clean()) << g.log.Text();
}

}  // namespace
}  // namespace game
