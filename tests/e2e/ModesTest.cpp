// The two other battle modes as a returning player reaches them, from the main window's buttons:
// the endless page of the Level tab starts an endless battle for 5 stamina with the tier's
// debuffs in force (at most 3 traps of a kind), the bot plays it to its result and the continue
// records the outcome; the MiniGame tab starts the first special level for a coupon, the belt
// bot plays it (with the start bonus and a revive) to its special result, the level's record is
// kept and a second start skips the rules. Shipped content, the real boot with a local download
// server on 127.0.0.1, a save written before the start, the ads SDK's simulation, seeded random
// numbers, a standing wall clock and fixed 1/40 s frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/ContentTool.h"
#include "battle/SceneControl.h"
#include "battle/bot/BattleBot.h"
#include "battle/bot/SpecialBeltBot.h"
#include "battle/trap/TrapBox.h"
#include "battle/trap/TrapSpawner.h"
#include "battle_ui/ResultDlg.h"
#include "battle_ui/SpecialResultDlg.h"
#include "battle_ui/belt/TrapBeltControl.h"
#include "core/widgets/MaterialOffsetAnimation.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/ContentLayout.h"
#include "core/data/AdvertiseGiftMgr.h"
#include "core/data/CardDataMgr.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/PowMgr.h"
#include "core/services/Common.h"
#include "core/services/CommonParameter.h"
#include "core/services/GameManager.h"
#include "core/startup/GameComponents.h"
#include "core/startup/GameScene.h"
#include "core/startup/LoadAsyncScene.h"
#include "core/startup/LoadingScene.h"
#include "core/startup/SceneNames.h"
#include "core/startup/Launch.h"
#include "core/ui/UIMgr.h"
#include "engine/EngineComponents.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Platform.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/UIEventSystem.h"
#include "engine/UIText.h"
#include "engine/WallClock.h"
#include "engine/WebClient.h"
#include "engine/World.h"
#include "platform/sdk/QuorvelSDK.h"
#include "screens/endless/EndlessPanel.h"
#include "screens/endless/UIDeBuffDestribeItem.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/ScreenDriving.h"
#include "tests/support/TempDir.h"
#include "tools/server/LocalHttpServer.h"

namespace game {
namespace {

constexpr double kDt = 1.0 / 40.0;
constexpr double kBattleLimit = 900.0;  // game seconds
constexpr const char* kLevelPage = "UI/MainWindow/Pages/LevelPanel/";
constexpr const char* kEndless = "UI/MainWindow/Pages/LevelPanel/EndlessPanel/";
constexpr const char* kMiniGame = "UI/MainWindow/Pages/MiniGamePanel/";

// The save of a player who has passed the ten normal levels (the last one unlocks endless mode,
// level 5 the MiniGame tab and the first special chapter) and reached endless tier 12 on level 7,
// under "Short Supply" (at most 3 traps of a kind) and "Dull Spikes".
constexpr const char* kLevelSave = "10/1-10,2-10,3-10,4-12,5-1000,6-12,7-14,8-14,9-14,10-16,";
constexpr const char* kEndlessSave = "12,7/11,1";
constexpr int kShortSupply = 11;
constexpr int kTrapLimit = 3;

// The shipped folder as the build writes it, as a developer build without the tutorial: these
// battles are a returning player's, not the first-time experience, so no lesson's overlay stands
// over the screens.
std::string WriteBuiltinContent(const test_support::TempDir& dir, std::string& error) {
  const std::string builtin = test::WriteShippedContent(dir, error);
  if (builtin.empty()) return "";
  nlohmann::json settings = nlohmann::json::object();
  if (std::ifstream in("content/build_settings.json"); in) settings = nlohmann::json::parse(in, nullptr, false);
  if (!settings.is_object()) return "";
  settings[CommonParameter::kNoviceGuideKey] = false;
  std::ofstream(builtin + "/build_settings.json") << settings.dump(2);
  return builtin;
}

// One start of the game on the returning player's save, as the program does it.
class ModesGame : public test::ScreenDriving<ModesGame> {
 public:
  explicit ModesGame(const std::string& endlessSave = kEndlessSave, const std::string& cardSave = "", const std::string& carried = "") {
    builtin = WriteBuiltinContent(content, contentError);
    server_.SetContent(std::string("/") + ContentLayout::kVersionFile, R"({"version": 1000})", "application/json");
    std::string error;
    serverUp = server_.Start(0, &error);
    engine::RegisterEngineComponents();
    RegisterGameComponents();
    world.random().Seed(11);
    world.SetClock(std::make_unique<engine::ManualClock>());
    world.paths().persistentData = dir.str();
    world.paths().resources = builtin;
    world.paths().streamingAssets = builtin;
    world.SetSettings(engine::MakeSqliteSettingsStore(dir.str() + "/settings.db"));
    world.settings().SetInt(LoadAsyncScene::Key_Wickmere_PrivacyPolicy, 1);
    world.settings().SetString(LevelDataMgr::Key_Wickmere_LevelData, kLevelSave);
    world.settings().SetString(LevelDataMgr::Key_Wickmere_EndlessLevelData, endlessSave);
    if (!cardSave.empty()) world.settings().SetString(CardDataMgr::Key_CardStatus, cardSave);
    if (!carried.empty()) world.settings().SetString(CardDataMgr::Key_Wickmere_SelectCard, carried);
    platform.emplace(engine::Platform::InstallScripted(world));
    // Videos play to their end, as in the desktop game's simulation of the ads SDK.
    QuorvelNS::QuorvelSDK::Use(world, QuorvelNS::QuorvelSDK::Implementation::Editor);
    ConfigAssetsMgr::Instance(world).serverUrl = server_.Url("");
    world.scenes().Register(SceneNames::kLoading, &BuildLoadingScene);
    world.scenes().Register(SceneNames::kGame, &BuildGameScene);
    world.scenes().LoadScene(SceneNames::kLoading);
  }

  // Start the game and wait for the main window; false when it did not come.
  bool Boot() {
    if (!serverUp || builtin.empty()) return false;
    if (!RunUntil([&] { return Shown("UI/MainWindow"); }, 20)) return false;
    // A returning player who has not signed in today meets the sign-in dialog once the launch
    // has run: these games are about other screens, so it is closed.
    RunUntil([&] { return Launch::Instance(world) && Launch::Instance(world)->started(); }, 10);
    if (Shown("UI/SignInTaskDlg/CloseBtn") && !Tap("UI/SignInTaskDlg/CloseBtn").empty()) return false;
    Run(1.0);  // the window's show routine and the pages' refresh
    return true;
  }

  // True once the battle window is gone and the main window is back.
  bool BackOnMain() { return Shown("UI/MainWindow") && !Shown("UI/PlayWindow"); }

  UIMgr& ui() { return *UIMgr::Instance(world); }
  SceneControl& scene() { return *SceneControl::Instance(world); }
  LevelDataMgr& levels() { return world.Get<LevelDataMgr>(); }
  int Currency(CurrencyType t) { return world.Get<CurrencyMgr>().GetCurrencyByType(t); }

  test_support::TempDir content, dir;
  std::string builtin, contentError;
  engine::World world;
  std::optional<engine::ScriptedPlatform> platform;
  bool serverUp = false;

 private:
  tools::LocalHttpServer server_;
};

// Counts the traps standing on the map by kind; keeps the most of each kind seen at once.
class TrapCensus {
 public:
  void Look(engine::World& world) {
    TrapSpawner* traps = TrapSpawner::Instance(world);
    if (!traps) return;
    std::map<int, int> now;
    for (const auto& r : traps->trapItemList)
      if (const TrapBox* t = r.Get(); t && t->isBuy) ++now[static_cast<int>(t->trapEnum())];
    for (const auto& [id, n] : now) most[id] = std::max(most[id], n);
  }
  std::map<int, int> most;
};

TEST(Modes, AnEndlessBattleFromTheEndlessPageRunsUnderItsDebuffsAndIsRecordedOnContinue) {
  ModesGame g;
  ASSERT_TRUE(g.serverUp);
  ASSERT_FALSE(g.builtin.empty()) << g.contentError;
  ASSERT_TRUE(g.Boot());

  // The last normal level is passed: the Level tab offers endless mode.
  ASSERT_TRUE(g.Shown(std::string(kLevelPage) + "NormalPanel/EndlessBtn"));
  ASSERT_EQ(g.Tap(std::string(kLevelPage) + "NormalPanel/EndlessBtn"), "");
  ASSERT_TRUE(g.Shown(kLevelPage + std::string("EndlessPanel")));
  EXPECT_FALSE(g.Shown(kLevelPage + std::string("NormalPanel")));
  EXPECT_EQ(g.Text(std::string(kEndless) + "Rank"), "Tier 12");
  auto* panel = g.world.Find(kLevelPage + std::string("EndlessPanel"))->GetComponent<EndlessPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->isRandom) << "a saved tier is shown as it is, without a roll";
  EXPECT_EQ(panel->curLevel, 7);
  std::vector<int> row;
  for (const auto& go : panel->destribeItemList)
    if (go) row.push_back(go->GetComponent<UIDeBuffDestribeItem>()->buffId);
  EXPECT_EQ(row, (std::vector<int>{kShortSupply, 1}));

  // Start: 5 stamina, whatever the level; the battle window opens on the endless level.
  const int pow = g.world.Get<PowMgr>().curPow();
  ASSERT_GE(pow, 5);
  ASSERT_EQ(g.Tap(std::string(kEndless) + "StartBtn"), "");
  EXPECT_EQ(g.world.Get<PowMgr>().curPow(), pow - 5);
  ASSERT_TRUE(g.RunUntil([&] { return g.Shown("UI/PlayWindow"); }, 5));
  EXPECT_TRUE(g.scene().IsEndlessLevel);
  EXPECT_FALSE(g.scene().IsSpecialLevel);
  EXPECT_EQ(g.scene().CurLevel, 7);

  // The debuffs are in force: the battle window lists them, and the trap catalogue allows at
  // most 3 of each ordinary trap.
  EXPECT_TRUE(g.Shown("UI/PlayWindow/NormalPanel/DebuffList"));
  EXPECT_NE(g.world.FindIncludingInactive("UI/PlayWindow/NormalPanel/DebuffList/Items/Debuff11"), nullptr);
  TrapSpawner* traps = TrapSpawner::Instance(g.world);
  ASSERT_NE(traps, nullptr);
  int limited = 0;
  for (int id : traps->CatalogueIds())
    if (const TrapInfo* info = traps->GetTempTrapInfo(id); info && info->trapQuality != TrapQuality::SpecialCard) {
      EXPECT_EQ(info->limitNum, kTrapLimit) << id;
      ++limited;
    }
  EXPECT_GT(limited, 0);

  // Each carried card counts down its 3 traps on its slot.
  EXPECT_EQ(g.Text("UI/PlayWindow/NormalPanel/Slots/Slot0/Card/Number/Text"), "3/3");

  // The bot plays it through; it buys its trap again and again until the limit stops it.
  bool over = false, won = true;
  g.world.Get<GameManager>().OnGameOver.Add([&](bool w) {
    over = true;
    won = w;
  });
  auto* bot = g.world.CreateObject("Bot")->AddComponent<BattleBot>();
  TrapCensus census;
  bool sawFull = false;
  ASSERT_TRUE(g.RunUntil([&] {
    census.Look(g.world);
    for (const auto& [id, n] : census.most) sawFull = sawFull || (n == kTrapLimit && traps->IsFullLimit(id));
    return over;
  }, kBattleLimit));
  EXPECT_GT(bot->placedCount, 0);
  for (const auto& [id, n] : census.most) EXPECT_LE(n, kTrapLimit) << "trap " << id;
  EXPECT_TRUE(sawFull) << "no trap kind reached the debuff's limit";
  // The shipped bot is no match for a level from 6 on: the house falls.
  ASSERT_FALSE(won);

  // The result dialog; its rewards come from the last normal level's row.
  ASSERT_TRUE(g.RunUntil([&] { return g.ui().IsShowByDlg(UIDlgId::ResultDlg); }, 5));
  auto* result = static_cast<ResultDlg*>(g.ui().FindDlg(UIDlgId::ResultDlg));
  EXPECT_FALSE(result->isSuccess);
  EXPECT_EQ(result->curLevelInfo.index, 10);
  g.Run(3.0);

  // Continue: a lost endless battle keeps the tier, its level and its debuffs, counts a defeat
  // and leaves the chapter progress as it was.
  const int defeats = g.world.Get<AdvertiseGiftMgr>().LevelDefeatedNumber();
  ASSERT_EQ(g.Tap("UI/ResultDlg/ContinueBtn"), "");
  ASSERT_TRUE(g.RunUntil([&] { return g.BackOnMain(); }, 5));
  EXPECT_EQ(g.levels().GetEndlessRank(), 12);
  EXPECT_EQ(g.levels().GetEndlessLevel(), 7);
  EXPECT_EQ(g.levels().GetDebuffList(), (std::vector<int>{kShortSupply, 1}));
  EXPECT_EQ(g.world.Get<AdvertiseGiftMgr>().LevelDefeatedNumber(), defeats + 1);
  EXPECT_EQ(g.world.settings().GetString(LevelDataMgr::Key_Wickmere_LevelData, ""), kLevelSave);
  EXPECT_TRUE(traps->trapItemList.empty()) << "the battle scene was cleared";

  // The endless page shows the same tier again, without a roll.
  g.Run(1.0);
  if (!g.Shown(kLevelPage + std::string("EndlessPanel"))) {
    ASSERT_EQ(g.Tap(std::string(kLevelPage) + "NormalPanel/EndlessBtn"), "");
  }
  EXPECT_EQ(g.Text(std::string(kEndless) + "Rank"), "Tier 12");
  EXPECT_FALSE(panel->isRandom);
  EXPECT_EQ(panel->curLevel, 7);
}

TEST(Modes, ASpecialLevelFromTheMiniGameTabIsPlayedOnTheBeltToItsSpecialResult) {
  ModesGame g;
  ASSERT_TRUE(g.serverUp);
  ASSERT_FALSE(g.builtin.empty()) << g.contentError;
  ASSERT_TRUE(g.Boot());

  // The MiniGame tab: the coupon counter replaces the stamina counter; chapter 1 costs one.
  ASSERT_EQ(g.Tap("UI/MainWindow/MenuDownBar/MiniGameBtn"), "");
  g.Run(1.0);  // the pages slide
  EXPECT_TRUE(g.Shown("UI/MainWindow/TopBar/CouponShow"));
  EXPECT_FALSE(g.Shown("UI/MainWindow/TopBar/PowerShow"));
  const std::string card = std::string(kMiniGame) + "Cards/Chapter1/";
  ASSERT_TRUE(g.Shown(card + "StartBtn"));
  EXPECT_EQ(g.Text(card + "Cost"), "-1");
  EXPECT_FALSE(g.levels().IsPlayLevelPro(1, 1));

  const int coupons = g.Currency(CurrencyType::Coupon);
  const int pow = g.world.Get<PowMgr>().curPow();
  ASSERT_GE(coupons, 1);
  ASSERT_EQ(g.Tap(card + "StartBtn"), "");
  EXPECT_EQ(g.Currency(CurrencyType::Coupon), coupons - 1);
  EXPECT_EQ(g.world.Get<PowMgr>().curPow(), pow) << "special levels cost no stamina";
  ASSERT_TRUE(g.RunUntil([&] { return g.Shown("UI/PlayWindow"); }, 5));
  EXPECT_TRUE(g.scene().IsSpecialLevel);
  EXPECT_FALSE(g.scene().IsEndlessLevel);
  EXPECT_EQ(g.scene().CurLevelPro, 1);
  EXPECT_TRUE(g.Shown("UI/PlayWindow/MiniPanel"));
  EXPECT_FALSE(g.Shown("UI/PlayWindow/NormalPanel"));

  // A first visit shows the chapter's rules; closing them offers the start bonus; a plain
  // start begins the battle.
  ASSERT_TRUE(g.RunUntil([&] { return g.ui().IsShowByTip(UITipId::MiniMapTip); }, 2));
  ASSERT_EQ(g.Tap("UI/MiniMapTip/CloseBtn"), "");
  ASSERT_TRUE(g.RunUntil([&] { return g.ui().IsShowByDlg(UIDlgId::IcnBoomAwardDlg); }, 2));
  EXPECT_FALSE(g.world.Get<GameManager>().IsPlaying()) << "the battle waits for the start";
  ASSERT_EQ(g.Tap("UI/IcnBoomAwardDlg/VedioBtn"), "");
  ASSERT_TRUE(g.RunUntil([&] { return g.world.Get<GameManager>().IsPlaying(); }, 3));
  EXPECT_FALSE(g.ui().IsShowByDlg(UIDlgId::IcnBoomAwardDlg));
  TrapBeltControl* belt = TrapBeltControl::Instance(g.world);
  ASSERT_NE(belt, nullptr);
  EXPECT_TRUE(belt->isBeltStay);
  // The belt window shows the special battle's own gold and house, and its surface runs.
  const std::string hud = "UI/PlayWindow/MiniPanel/Hud/";
  auto hpText = [&](int cur) {
    const int total = g.scene().TotalLevelHp();
    return total > 100 ? std::string("∞") : std::to_string(cur) + "/" + std::to_string(total);
  };
  EXPECT_EQ(g.Text(hud + "Gold/Text"), Common::ConvertIntToString(g.scene().CurLevelGold));
  EXPECT_EQ(g.Text(hud + "Hp/Text"), hpText(g.scene().TotalLevelHp()));
  MaterialOffsetAnimation* scroll = belt->beltMaterialCtrl.Get();
  ASSERT_NE(scroll, nullptr);
  ASSERT_NE(scroll->material, nullptr);
  EXPECT_TRUE(scroll->isActiveAndEnabled());
  const float startOffset = scroll->material->mainTextureOffset().x;
  g.Run(1.0);
  EXPECT_GT(scroll->material->mainTextureOffset().x, startOffset) << "the belt's texture scrolls";

  // The belt bot drags the bombs onto the cannons until the battle ends.
  bool over = false, won = false;
  g.world.Get<GameManager>().OnGameOver.Add([&](bool w) {
    over = true;
    won = w;
  });
  auto* bot = g.world.CreateObject("Bot")->AddComponent<SpecialBeltBot>();
  bool revived = false;
  std::string hpAtFall;
  ASSERT_TRUE(g.RunUntil([&] {
    // The player watches the revive video when the house falls.
    if (g.ui().IsShowByDlg(UIDlgId::ReviveDlg)) {
      if (!revived) hpAtFall = g.Text(hud + "Hp/Text");
      revived = true;
      g.Tap("UI/ReviveDlg/ReviveBtn");
    }
    return over;
  }, kBattleLimit));
  EXPECT_GT(bot->droppedCount, 0);
  // At the shipped belt pace the bot cannot hold the house, even with the bonus and one revive;
  // the second fall ends the battle without another offer.
  EXPECT_TRUE(revived);
  EXPECT_EQ(hpAtFall, hpText(0)) << "the house counter follows the hits";
  EXPECT_EQ(g.scene().ReviveNumber, 1);
  ASSERT_FALSE(won);

  // The special result: no stars for a loss, but the level now has a record.
  ASSERT_TRUE(g.RunUntil([&] { return g.ui().IsShowByDlg(UIDlgId::SpecialResultDlg); }, 5));
  auto* result = static_cast<SpecialResultDlg*>(g.ui().FindDlg(UIDlgId::SpecialResultDlg));
  EXPECT_FALSE(result->isSuccess);
  EXPECT_TRUE(result->isDiamond) << "chapter 1 pays diamonds";
  EXPECT_EQ(g.levels().GetLevelProStar(1), 0);
  EXPECT_FALSE(g.levels().IsPassLevelPro(1));
  EXPECT_TRUE(g.levels().IsPlayLevelPro(1, 1));
  g.Run(2.0);

  // Continue pays the reward and returns to the main window with the battle cleared.
  const int diamonds = g.Currency(CurrencyType::Diamond);
  const int award = result->awardNumber;
  ASSERT_EQ(g.Tap("UI/SpecialResultDlg/ContinueBtn"), "");
  ASSERT_TRUE(g.RunUntil([&] { return g.BackOnMain(); }, 5));
  EXPECT_EQ(g.Currency(CurrencyType::Diamond), diamonds + award);
  EXPECT_FALSE(g.ui().IsShowByDlg(UIDlgId::SpecialResultDlg));
  EXPECT_FALSE(belt->isBeltStay);

  // A second start of the chapter, now played, goes straight to the start bonus.
  g.Run(1.0);
  ASSERT_TRUE(g.Shown(card + "StartBtn"));
  ASSERT_EQ(g.Tap(card + "StartBtn"), "");
  EXPECT_EQ(g.Currency(CurrencyType::Coupon), coupons - 2);
  ASSERT_TRUE(g.RunUntil([&] { return g.ui().IsShowByDlg(UIDlgId::IcnBoomAwardDlg); }, 5));
  EXPECT_FALSE(g.ui().IsShowByTip(UITipId::MiniMapTip));
  ASSERT_EQ(g.Tap("UI/IcnBoomAwardDlg/CloseBtn"), "");
  EXPECT_TRUE(g.world.Get<GameManager>().IsPlaying());
  EXPECT_EQ(g.scene().ReviveNumber, 0) << "a new special battle has its revive again";
  EXPECT_EQ(g.scene().CurLevelHp, g.scene().TotalLevelHp());
}

}  // namespace
}  // namespace game

