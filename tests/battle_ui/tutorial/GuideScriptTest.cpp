// The tutorial's step script as a player meets it in the whole game: the first level's placing
// lesson, the card-upgrade and shop lessons of the main menu, each played by taps and drags on
// the real screens (so a step whose button is not lifted above the overlay cannot be passed), with
// the order of the steps, the saved record "Key_Wickmere_NoviceGuideData", and a restart that
// must not open a finished group again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/SceneControl.h"
#include "battle/life/BattlePreparation.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/PowMgr.h"
#include "core/services/GameManager.h"
#include "engine/UIButton.h"
#include "tests/battle_ui/tutorial/GuideGameWorld.h"

namespace game {
namespace {

using guidetest::GuideGame;
using guidetest::kPlay;
using S = GuideStepEnum;

constexpr const char* kLevelStart = "UI/MainWindow/Pages/LevelPanel/NormalPanel/StartBtn";
constexpr const char* kBuy = "UI/PlayWindow/TrapBoxUI/BuyBtn";

class GuideScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    builtin = guidetest::WriteBuiltinContent(content, contentError);
    ASSERT_FALSE(builtin.empty()) << contentError;
  }
  std::unique_ptr<GuideGame> Start() {
    auto g = std::make_unique<GuideGame>(builtin, store.str());
    EXPECT_TRUE(g->serverUp);
    EXPECT_TRUE(g->Boot());
    return g;
  }

  test_support::TempDir content, store;
  std::string builtin, contentError;
};

// The full path of the first shown object named name under the UI root ("" when none).
std::string PathOf(engine::World& world, const std::string& name) {
  engine::GameObject* root = world.Find("UI");
  if (!root) return "";
  std::function<engine::GameObject*(engine::Transform&)> find = [&](engine::Transform& t) -> engine::GameObject* {
    for (size_t i = 0; i < t.childCount(); ++i) {
      engine::Transform* c = t.GetChild(i);
      if (!c->gameObject()->activeInHierarchy()) continue;
      if (c->gameObject()->name() == name) return c->gameObject();
      if (engine::GameObject* hit = find(*c)) return hit;
    }
    return nullptr;
  };
  engine::GameObject* go = find(root->transform());
  std::string path;
  for (engine::Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
    path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
  return path;
}

// Tap the overlay's background once it takes taps.
std::string TapGuide(GuideGame& g) {
  auto* tip = static_cast<NoviceGuideTip*>(g.ui().FindTip(UITipId::NoviceGuideTip));
  if (!tip || !g.RunUntil([&] { return tip->isPointerDown; }, 5)) return "the overlay takes no taps";
  return g.TapGuide();
}

TEST_F(GuideScriptTest, LevelOneTeachesPlacingBuyingAndTurningThenNeverAgain) {
  {
    auto g = Start();
    GuideGame& game = *g;
    ASSERT_TRUE(game.WaitStep(S::FirstLevel_StartButton)) << "level 1 greets with its start button";
    const int pow = game.world.Get<PowMgr>().curPow();
    ASSERT_EQ(game.Tap(kLevelStart), "");
    ASSERT_TRUE(game.RunUntil([&] { return game.Shown("UI/PlayWindow"); }, 5));
    EXPECT_EQ(game.world.Get<PowMgr>().curPow(), pow) << "the first battle is free while 101 shows";

    ASSERT_TRUE(game.WaitStep(S::FirstLevel_WindowHint, 10));
    ASSERT_EQ(TapGuide(game), "");
    ASSERT_TRUE(game.WaitStep(S::FirstLevel_MessageShow));
    ASSERT_EQ(TapGuide(game), "");
    ASSERT_TRUE(game.WaitStep(S::FirstLevel_PlayButton));
    ASSERT_EQ(game.Tap(std::string(kPlay) + "StartBtn"), "") << "the start button is above the overlay";
    EXPECT_TRUE(game.world.Get<GameManager>().IsPlaying());

    // The first chicken walks into the map's trigger and the ground-thorn lesson begins.
    ASSERT_TRUE(game.WaitStep(S::FirstLevel_GroundThornTeaching, 60));
    EXPECT_TRUE(game.world.Get<GameManager>().IsPause()) << "the placing lessons hold the battle";
    EXPECT_NE(game.guide().moveFingerTrans.Get(), nullptr) << "the hand drags towards the taught cell";
    ASSERT_EQ(game.DragSlot(0, 3, 3), "");
    ASSERT_TRUE(game.WaitStep(S::FirstLevel_BuyButton));
    ASSERT_EQ(game.Tap(kBuy), "");
    ASSERT_TRUE(game.WaitStep(S::FirstLevel_WallThornTeaching));
    ASSERT_EQ(game.DragSlot(1, 4, 2), "");
    ASSERT_TRUE(game.WaitStep(S::FirstLevel_SelectDirection));
    ASSERT_EQ(game.Tap("UI/PlayWindow/TrapBoxUI/TurnRightBtn"), "");
    ASSERT_TRUE(game.WaitStep(S::FirstLevel_BuyButton_2));
    ASSERT_EQ(game.Tap(kBuy), "");
    ASSERT_TRUE(game.WaitStep(S::FirstLevel_End));
    ASSERT_EQ(TapGuide(game), "");
    game.Run(0.2);

    EXPECT_EQ(game.steps, (std::vector<int>{101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 199}));
    EXPECT_EQ(game.Record(), "199,");
    EXPECT_FALSE(game.ui().IsShowByTip(UITipId::NoviceGuideTip));
    EXPECT_FALSE(game.world.Get<GameManager>().IsPause()) << "the battle goes on";
  }
  // A restart on the same store: level 1 is still current, but its group is finished.
  auto g = Start();
  g->Run(3.0);
  EXPECT_TRUE(g->steps.empty());
  EXPECT_FALSE(g->ui().IsShowByTip(UITipId::NoviceGuideTip));
  EXPECT_FALSE(g->guide().IsFullGuideStep(S::FirstLevel_StartButton));
}

// The menu lessons: each starts from the level panel's greeting after a battle and is played by
// tapping the lifted buttons.
struct MenuChain {
  const char* name;
  int passed;    // levels 1..passed are passed; the next one is current
  int outcome;   // the last battle: 1 won, 2 lost
  std::vector<std::string> taps;  // objects to tap, by name ("" taps the overlay's background)
  std::vector<int> steps;         // the steps entered, in order
  std::string record;             // the saved record afterwards
};

TEST_F(GuideScriptTest, MenuLessonsRunFromTheGreetingToTheirClosingStep) {
  const MenuChain chains[] = {
      {"first card upgrade", 1, 1, {"CardBtn", "", "LevelUpBtn", "LevelBtn"}, {301, 302, 303, 399, 1003}, "303,399,"},
      {"second card upgrade", 2, 1, {"CardBtn", "LevelUpBtn", "LevelBtn"}, {401, 402, 499}, "402,499,"},
      {"shop chest", 3, 2, {"ShopBtn", "GoldBox/BuyBtn"}, {801, 899}, "899,"},
  };
  for (const MenuChain& c : chains) {
    SCOPED_TRACE(c.name);
    test_support::TempDir fresh;
    GuideGame g(builtin, fresh.str());
    ASSERT_TRUE(g.serverUp);
    ASSERT_TRUE(g.Boot());
    g.Run(1.0);
    LevelDataMgr& levels = g.world.Get<LevelDataMgr>();
    for (int i = 1; i <= c.passed; ++i) {
      levels.SelectLevel(i, true);
      levels.AddLevel(10);
    }
    levels.SelectLevel(c.passed + 1, true);
    BattlePreparation::EnsureBattleScene(g.world).isPassLevelStatue = c.outcome;
    g.guide().ResetGuideStep();
    g.ui().HideTip(UITipId::NoviceGuideTip);
    g.steps.clear();
    // Coming back to the level panel greets the player.
    engine::GameObject* panel = g.world.Find("UI/MainWindow/Pages/LevelPanel");
    ASSERT_NE(panel, nullptr);
    panel->SetActive(false);
    panel->SetActive(true);
    ASSERT_TRUE(g.WaitStep(static_cast<S>(c.steps.front())));
    size_t next = 1;
    for (const std::string& tap : c.taps) {
      SCOPED_TRACE(tap.empty() ? std::string("background") : tap);
      if (tap.empty()) {
        ASSERT_EQ(TapGuide(g), "");
      } else {
        const size_t slash = tap.find('/');
        std::string path = PathOf(g.world, tap.substr(0, slash));
        if (slash != std::string::npos) path += tap.substr(slash);
        ASSERT_FALSE(path.empty());
        ASSERT_EQ(g.Tap(path), "");
      }
      if (next < c.steps.size()) {
        ASSERT_TRUE(g.WaitStep(static_cast<S>(c.steps[next])));
        ++next;
      } else {
        g.Run(0.5);
      }
    }
    EXPECT_EQ(g.steps, c.steps);
    EXPECT_EQ(g.Record(), c.record);
  }
}

}  // namespace
}  // namespace game
