// The tutorial's step script as a player meets it in the whole game: the first level's placing
// lesson, the first wave choice, the placing lessons of levels 3 and 6, the card-upgrade and shop
// lessons of the main menu, each played by taps and drags on the real screens (so a step whose
// button is not lifted above the overlay cannot be passed), with the order of the steps, the saved
// record "Key_Wickmere_NoviceGuideData", and a restart that must not open a finished group again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/SceneControl.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/life/BattlePreparation.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/trap/TrapBox.h"
#include "battle_ui/wave/WaveSelectCtrl.h"
#include "battle_ui/wave/WaveSelectDlg.h"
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
  test::LogGuard log;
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
    ASSERT_EQ(game.Tap(std::string(kPlay) + "StartPulse/StartBtn"), "") << "the start button is above the overlay";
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
  EXPECT_TRUE(log.Clean()) << log.Text();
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

// Whether the built map carries the lesson's trigger.
bool MapHasLessonTrigger(engine::World& world) {
  MapControl* mc = MapControl::Instance(world);
  MapClip* map = mc ? mc->m_MapClip.Get() : nullptr;
  if (!map) return false;
  for (size_t i = 0; i < map->transform().childCount(); ++i)
    if (map->transform().GetChild(i)->gameObject()->name() == "GuideEnemyTrigger") return true;
  return false;
}

// The first wave choice is met on level 2, after its first wave: the dialog offers the fixed
// buffs, the player turns them over and takes the first, and the next-wave button closes group 2.
TEST_F(GuideScriptTest, TheFirstWaveChoiceOnLevelTwoTeachesOpeningAndTakingABuff) {
  {
    auto g = Start();
    GuideGame& game = *g;
    game.Progress(1, {}, {199});
    ASSERT_EQ(game.Tap(kLevelStart), "");
    ASSERT_TRUE(game.RunUntil([&] { return game.Shown(std::string(kPlay) + "StartPulse/StartBtn"); }, 10))
        << "level 2 chooses its cards by itself";
    ASSERT_EQ(game.Tap(std::string(kPlay) + "StartPulse/StartBtn"), "");
    ASSERT_TRUE(game.WaitStep(S::WaveSelect_Start, 180)) << "the choice after the first wave opens 201";
    auto* dlg = dynamic_cast<WaveSelectDlg*>(game.ui().FindDlg(UIDlgId::WaveSelectDlg));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->curBuffIdList, (std::vector<int>{98, 16, 17})) << "level 2 offers the fixed buffs";
    const std::string offers = PathOf(game.world, "ExplosionChickenPanel");
    ASSERT_FALSE(offers.empty());

    ASSERT_EQ(TapGuide(game), "");
    ASSERT_TRUE(game.WaitStep(S::WaveSelect_OpenButton));
    ASSERT_EQ(game.Tap(offers + "/OpenBtn"), "") << "the open button is above the overlay";
    ASSERT_TRUE(game.WaitStep(S::WaveSelect_GroundStingSelect));
    ASSERT_EQ(game.Tap(offers + "/Items/Item0/SelectBtn"), "") << "the first offer is above the overlay";
    ASSERT_TRUE(game.WaitStep(S::WaveSelect_End, 10));
    EXPECT_FALSE(game.Shown(std::string(kPlay) + "NextWaveBtn/Finger")) << "no finger hint while 299 shows";
    ASSERT_EQ(game.Tap(std::string(kPlay) + "NextWaveBtn"), "") << "the next-wave button is above the overlay";
    game.Run(0.5);

    EXPECT_EQ(game.steps, (std::vector<int>{201, 202, 203, 299}));
    EXPECT_EQ(game.Record(), "199,299,");
    EXPECT_FALSE(game.ui().IsShowByTip(UITipId::NoviceGuideTip));
    ASSERT_NE(WaveSelectCtrl::Instance(game.world), nullptr);
    EXPECT_EQ(WaveSelectCtrl::Instance(game.world)->cardIdList, (std::vector<int>{98}));
    MapControl* mc = MapControl::Instance(game.world);
    ASSERT_TRUE(mc && mc->m_EnemySpawner);
    EXPECT_EQ(mc->m_EnemySpawner->curWave, 2) << "the second wave runs";
  }
  // A restart on the same store: the next wave choice on level 2 comes without the tutorial.
  auto g = Start();
  ASSERT_TRUE(g->RunUntil([&] { return g->Shown(kLevelStart); }, 5));
  ASSERT_EQ(g->Tap(kLevelStart), "");
  ASSERT_TRUE(g->RunUntil([&] { return g->Shown(std::string(kPlay) + "StartPulse/StartBtn"); }, 10));
  ASSERT_EQ(g->Tap(std::string(kPlay) + "StartPulse/StartBtn"), "");
  ASSERT_TRUE(g->RunUntil([&] { return g->ui().IsShowByDlg(UIDlgId::WaveSelectDlg); }, 180));
  g->Run(2.0);
  EXPECT_TRUE(g->steps.empty());
  EXPECT_FALSE(g->ui().IsShowByTip(UITipId::NoviceGuideTip));
  EXPECT_EQ(g->Record(), "199,299,");
}

// The placing lessons of levels 3 and 6: the card is chosen from the pool, the battle starts, the
// first chicken opens the lesson, the card is dragged onto the taught cell and bought.
struct PlacingLesson {
  const char* name;
  int passed;               // levels 1..passed are passed
  std::vector<int> cards;   // cards the player owns besides the first two
  std::vector<int> closed;  // tutorial groups finished before (their closing steps)
  int card;                 // the taught card
  int x, y;                 // the taught cell
  bool turnLeft;            // the lesson turns the trap before buying it
  DirectionType facing;     // the bought trap's facing
  std::vector<int> steps;
  std::string record;
};

TEST_F(GuideScriptTest, PlacingLessonsOfLevelsThreeAndSixCanBeFinishedOnTheShippedMaps) {
  const PlacingLesson lessons[] = {
      {"spring board on level 3", 2, {10001}, {199, 299, 399}, 10001, 6, 2, true, DirectionType::Back,
       {501, 502, 505, 506, 507, 508, 599}, "199,299,399,599,"},
      {"boxing glove on level 6", 5, {10001, 10002}, {199, 299, 399, 499, 599}, 10002, 5, 10, false,
       DirectionType::Left, {701, 702, 703, 704, 705, 799}, "199,299,399,499,599,799,"},
  };
  for (const PlacingLesson& l : lessons) {
    SCOPED_TRACE(l.name);
    test_support::TempDir fresh;
    {
      GuideGame game(builtin, fresh.str());
      ASSERT_TRUE(game.serverUp);
      ASSERT_TRUE(game.Boot());
      game.Run(1.0);
      game.Progress(l.passed, l.cards, l.closed);
      const int pow = game.world.Get<PowMgr>().curPow();
      ASSERT_EQ(game.Tap(kLevelStart), "");
      ASSERT_TRUE(game.RunUntil([&] { return game.Shown("UI/PlayWindow"); }, 5));
      EXPECT_EQ(game.world.Get<PowMgr>().curPow(), pow - 3);

      // The pool opens with the lesson's card to choose; the carried cards leave it a free slot.
      ASSERT_TRUE(game.WaitStep(static_cast<S>(l.steps[0]), 10));
      EXPECT_EQ(game.SlotOf(l.card), -1) << "the taught card is not carried yet";
      const std::string item = PathOf(game.world, "Card" + std::to_string(l.card));
      ASSERT_FALSE(item.empty());
      ASSERT_EQ(game.Tap(item + "/SelectBtn"), "") << "the pool card is above the overlay";
      ASSERT_TRUE(game.WaitStep(static_cast<S>(l.steps[1]))) << "a tap on the pool card carries it";
      ASSERT_EQ(game.Tap(std::string(kPlay) + "FinishBtn"), "");
      ASSERT_TRUE(game.WaitStep(static_cast<S>(l.steps[2]), 5));
      EXPECT_FALSE(game.ui().IsShowByDlg(UIDlgId::PlayingBuffDlg));
      ASSERT_EQ(game.Tap(std::string(kPlay) + "StartPulse/StartBtn"), "");
      EXPECT_TRUE(game.world.Get<GameManager>().IsPlaying());

      // The first chicken walks into the trigger; the battle holds until the card is placed.
      const S teaching = static_cast<S>(l.steps[4]);
      ASSERT_TRUE(game.WaitStep(teaching, 60));
      EXPECT_TRUE(game.world.Get<GameManager>().IsPause());
      EXPECT_NE(game.guide().moveFingerTrans.Get(), nullptr) << "the hand drags towards the taught cell";
      const int slot = game.SlotOf(l.card);
      ASSERT_GE(slot, 0);
      // Another cell is refused while the lesson shows: the trap is taken back.
      ASSERT_EQ(game.DragSlot(slot, 1, 1), "");
      game.Run(0.5);
      EXPECT_EQ(game.guide().CurGuideStep(), teaching) << "only the taught cell accepts the card";
      ASSERT_EQ(game.DragSlot(slot, l.x, l.y), "");
      ASSERT_TRUE(game.WaitStep(static_cast<S>(l.steps[5])));
      if (l.turnLeft) {
        EXPECT_NE(game.Tap("UI/PlayWindow/TrapBoxUI/TurnRightBtn"), "") << "only the turn-left button takes taps";
        EXPECT_EQ(game.guide().CurGuideStep(), static_cast<S>(l.steps[5]));
        ASSERT_EQ(game.Tap("UI/PlayWindow/TrapBoxUI/TurnLeftBtn"), "");
        ASSERT_TRUE(game.WaitStep(static_cast<S>(l.steps[6])));
      }
      EXPECT_TRUE(game.world.Get<GameManager>().IsPause());
      ASSERT_EQ(game.Tap(kBuy), "");
      game.Run(0.5);

      EXPECT_EQ(game.steps, l.steps);
      EXPECT_EQ(game.Record(), l.record);
      EXPECT_FALSE(game.ui().IsShowByTip(UITipId::NoviceGuideTip));
      // With the whole map in view the level's new chicken may already be on screen: its tip is
      // the only thing left that holds the battle.
      EXPECT_TRUE(!game.world.Get<GameManager>().IsPause() || game.ui().IsShowByTip(UITipId::NewEnemyTip))
          << "the battle goes on";
      TrapBox* placed = game.PlacedTrap(l.card, l.x, l.y);
      ASSERT_NE(placed, nullptr) << "the trap stands on the taught cell";
      EXPECT_TRUE(placed->isBuy);
      EXPECT_EQ(placed->direction(), l.facing);
      EXPECT_EQ(game.SlotOf(l.card), 2) << "the chosen card took the free slot";
    }
    // A restart on the same store: the level starts without its lesson.
    GuideGame game(builtin, fresh.str());
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntil([&] { return game.Shown(kLevelStart); }, 5));
    game.Run(1.0);
    game.steps.clear();
    ASSERT_EQ(game.Tap(kLevelStart), "");
    ASSERT_TRUE(game.RunUntil([&] { return game.Shown(std::string(kPlay) + "FinishBtn"); }, 10));
    game.Run(2.0);
    EXPECT_TRUE(game.steps.empty());
    EXPECT_FALSE(game.ui().IsShowByTip(UITipId::NoviceGuideTip));
    EXPECT_FALSE(game.guide().IsFullGuideStep(static_cast<S>(l.steps[0])));
    EXPECT_NE(game.SlotOf(l.card), -1) << "the card chosen in the lesson is carried again";
    EXPECT_FALSE(MapHasLessonTrigger(game.world)) << "the map has no lesson trigger";
    EXPECT_EQ(game.Record(), l.record);
  }
}

}  // namespace
}  // namespace game
