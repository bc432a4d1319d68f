// The shipped normal chapter as players play it, with the shipped content and the game's
// screens: a player who plays well (the battle bot) wins levels 1 to 10 in order on one save,
// taking the rewards and levelling up the cards between the battles as a player can; a player
// who places nothing loses each of them; every hard level, the endless mode and each special
// level ends (won or lost) within its time. The log of the battles holds no error or warning.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "battle/bot/BattleBot.h"
#include "battle/bot/SpecialBeltBot.h"
#include "battle/life/BattlePreparation.h"
#include "battle/trap/TrapSpawner.h"
#include "core/data/CardDataMgr.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/PowMgr.h"
#include "core/services/CommonParameter.h"
#include "screens/level/LevelPanel.h"
#include "tests/support/BattleWorld.h"
#include "tests/battle_ui/belt/SpecialBeltWorld.h"
#include "tests/support/LogGuard.h"

namespace game {
namespace {

using test::BattleSetup;
using test::BattleWorld;

constexpr int kChapterLevels = 10;
// Game seconds any battle may take at most: the longest of the shipped ones takes about three
// minutes (the guaranteed end: a house that runs out, every enemy gone, or a boss at the house).
constexpr double kBattleLimit = 1200.0;

struct Outcome {
  int level = 0;
  int result = 0;  // 1 won, 2 lost, 0 not ended
  double seconds = 0.0;
  int houseHp = 0;
  int traps = 0;
};

std::string Describe(const Outcome& o) {
  char text[160];
  std::snprintf(text, sizeof text, "level %d: %s after %.0f s, house %d, %d traps placed", o.level,
                o.result == 1 ? "won" : o.result == 2 ? "lost" : "not ended", o.seconds, o.houseHp, o.traps);
  return text;
}

// Between battles a player spends the coins on card levels (cheapest first, while the shards
// and coins last) and carries the strongest cards owned.
void LevelUpAndChooseCards(engine::World& w) {
  CardDataMgr& cards = w.Get<CardDataMgr>();
  CurrencyMgr& money = w.Get<CurrencyMgr>();
  const TrapConfig& table = w.Get<DataTables>().trapConfig();
  for (bool again = true; again;) {
    again = false;
    const TrapInfo* cheapest = nullptr;
    for (int id : cards.GetAllUnLockedTrapList()) {
      const CardDataMgr::CardStruct* c = cards.GetCardStruct(id);
      const TrapInfo* row = c ? table.GetInfo(id, c->level) : nullptr;
      if (!row || cards.IsFullLevel(id) || !cards.IsHasEnoughCard(id, c->level)) continue;
      if (row->costCoin > money.GetCurrencyByType(CurrencyType::Gold)) continue;
      if (!cheapest || row->costCoin < cheapest->costCoin) cheapest = row;
    }
    if (cheapest && money.SpendCurrency(CurrencyType::Gold, cheapest->costCoin, 102)) {
      cards.CardLevUp(static_cast<int>(cheapest->trapEnum));
      again = true;
    }
  }
  BattleBot::ChooseCards(w);
}

// Play one normal level with the bot (or without placing anything) from the level panel's
// preparation to the result dialog's continue button.
Outcome PlayLevel(BattleWorld& b, int level, bool placeNothing) {
  Outcome o;
  o.level = level;
  b.world.Get<PowMgr>().AddPow(5, true);  // a player waits for the stamina a battle costs
  b.outcome = 0;
  EXPECT_EQ(b.Prepare(level), "") << level;
  engine::GameObject* host = b.world.CreateObject("Bot");
  auto* bot = host->AddComponent<BattleBot>();
  bot->placeTraps = !placeNothing;
  const double start = b.world.time().time;
  b.StepUntil([&] { return b.outcome != 0; }, kBattleLimit);
  o.result = b.outcome;
  o.seconds = b.world.time().time - start;
  o.houseHp = b.sc->CurLevelHp;
  o.traps = bot->placedCount;
  b.world.Destroy(host);
  if (o.result != 0) {
    EXPECT_TRUE(b.StepUntil([&] { return b.ui().IsShowByDlg(UIDlgId::ResultDlg); }, 3.0));
    if (auto* dlg = static_cast<ResultDlg*>(b.ui().FindDlg(UIDlgId::ResultDlg)); dlg && b.ui().IsShowByDlg(UIDlgId::ResultDlg))
      dlg->Btn_OnContinueClick();
  }
  b.Step(2);
  return o;
}

// The game scene brings the trap card pictures; the sample battle world has none.
void AddCardPictures(BattleWorld& b) {
  std::vector<ModeObject> pictures;
  for (const auto* table : {b.config->_trapConfig.get(), b.config->_trapConfigPro.get()})
    for (int id : table->GetCardList())
      if (const TrapInfo* row = table->GetInfo(id, 1))
        pictures.push_back(ModeObject::Of(std::make_shared<Texture>(Texture{row->prefabName, 128, 128})));
  b.config->_trapCardSpriteListConfig.Reset(pictures, true);
  // The battle scene as authored carries the hit powers; the sample world's is made in code.
  if (MapControl* mc = MapControl::Instance(b.world); mc && mc->m_hurtLevel.empty())
    mc->m_hurtLevel = {{HurtLevel::Level::Normal, 1.0f}, {HurtLevel::Level::Medium, 1.5f}, {HurtLevel::Level::ULtra, 2.0f}};
}

std::string Cards(engine::World& w) {
  std::string s;
  CardDataMgr& cards = w.Get<CardDataMgr>();
  for (int id : cards.GetAllUnLockedTrapList())
    if (const CardDataMgr::CardStruct* c = cards.GetCardStruct(id))
      s += " " + std::to_string(id) + "L" + std::to_string(c->level) + "(" + std::to_string(c->num) + ")";
  s += " carried:";
  for (int id : cards.GetSelectCardList()) s += " " + std::to_string(id);
  s += " coins " + std::to_string(w.Get<CurrencyMgr>().GetCurrencyByType(CurrencyType::Gold));
  return s;
}

// The sample battle world with what the game scene would bring, and the log collected from the
// first battle on.
class Chapter : public ::testing::Test {
 protected:
  Chapter() { AddCardPictures(b); }
  /// Mark the normal levels up to last as passed, as a save of a player who played them.
  void PassNormalLevelsUpTo(int last) {
    LevelDataMgr& levels = b.world.Get<LevelDataMgr>();
    for (int l = 1; l <= last; ++l)
      if (!levels.IsPassLevel(l)) {
        levels.SelectLevel(l, true);
        levels.AddLevel(1);
      }
  }

  BattleWorld b{BattleSetup::Shipped()};
  test::LogGuard log;
};

TEST_F(Chapter, TheBotWinsTheNormalChapterInOrderOnOneSave) {
  std::string figures;
  for (int level = 1; level <= kChapterLevels; ++level) {
    LevelUpAndChooseCards(b.world);
    const Outcome o = PlayLevel(b, level, false);
    figures += Describe(o) + " |" + Cards(b.world) + "\n";
    EXPECT_EQ(o.result, 1) << Describe(o);
    EXPECT_TRUE(b.world.Get<LevelDataMgr>().IsPassLevel(level)) << level;
  }
  std::printf("%s", figures.c_str());
  EXPECT_TRUE(log.Clean()) << log.Text();
}

TEST_F(Chapter, APlayerWhoPlacesNothingLosesEveryLevel) {
  std::string figures;
  for (int level = 1; level <= kChapterLevels; ++level) {
    PassNormalLevelsUpTo(level - 1);
    const Outcome o = PlayLevel(b, level, true);
    figures += Describe(o) + "\n";
    EXPECT_EQ(o.result, 2) << Describe(o);
    EXPECT_EQ(o.traps, 0);
  }
  std::printf("%s", figures.c_str());
  EXPECT_TRUE(log.Clean()) << log.Text();
}

// Prepare an endless battle on a normal level's map as the endless panel does, and show the
// battle window.
void PrepareEndless(BattleWorld& b, int level) {
  b.world.Get<PowMgr>().AddPow(CommonParameter::powNum_Normal_2, true);
  int cost = CommonParameter::powNum_Normal_2;
  ASSERT_TRUE(LevelPanel::PayStamina(b.world, cost));
  SceneControl& sc = BattlePreparation::EnsureBattleScene(b.world);
  sc.ClearScene();
  sc.IsSpecialLevel = false;
  sc.IsEndlessLevel = true;
  TrapSpawner::Instance(b.world)->InitTrapListInfo();
  sc.CurLevel = level;
  if (BattleLife* life = BattleLife::Instance(b.world)) life->ResetOutcome();
  LevelPanel::BuildBattle(b.world, level, cost);
  b.ui().ChangeWindow(UIWindowID::Playing);
  b.StepUntil([&] { return sc.IsFinishSelect; }, 5.0);
}

TEST_F(Chapter, EveryHardLevelEndsInTime) {
  PassNormalLevelsUpTo(kChapterLevels);
  std::string figures;
  const int hardLevels = b.world.Get<DataTables>().levelConfig().GetLevelCountByDifficulty(2);
  ASSERT_GT(hardLevels, 0);
  for (int i = 1; i <= hardLevels; ++i) {
    const int level = kChapterLevels + i;
    const Outcome o = PlayLevel(b, level, false);
    figures += "hard " + Describe(o) + "\n";
    EXPECT_NE(o.result, 0) << Describe(o);
    // The next hard level opens as it would for a player who passed this one.
    PassNormalLevelsUpTo(level);
  }
  std::printf("%s", figures.c_str());
  EXPECT_TRUE(log.Clean()) << log.Text();
}

// The endless panel offers the maps of the normal levels; a battle on each of them ends.
TEST_F(Chapter, AnEndlessBattleOnEveryMapEndsInTime) {
  PassNormalLevelsUpTo(kChapterLevels);
  std::string figures;
  for (int level = 1; level <= kChapterLevels; ++level) {
    b.outcome = 0;
    PrepareEndless(b, level);
    ASSERT_TRUE(b.sc->IsEndlessLevel);
    engine::GameObject* host = b.world.CreateObject("Bot");
    auto* bot = host->AddComponent<BattleBot>();
    const double start = b.world.time().time;
    b.StepUntil([&] { return b.outcome != 0; }, kBattleLimit);
    Outcome o{level, b.outcome, b.world.time().time - start, b.sc->CurLevelHp, bot->placedCount};
    figures += "endless on the map of " + Describe(o) + "\n";
    EXPECT_NE(o.result, 0) << "endless " << Describe(o);
    b.world.Destroy(host);
    if (b.StepUntil([&] { return b.ui().IsShowByDlg(UIDlgId::ResultDlg); }, 3.0))
      static_cast<ResultDlg*>(b.ui().FindDlg(UIDlgId::ResultDlg))->Btn_OnContinueClick();
    b.Step(2);
  }
  std::printf("%s", figures.c_str());
  EXPECT_TRUE(log.Clean()) << log.Text();
}

TEST(ChapterSpecial, EverySpecialLevelEndsInTime) {
  test::SpecialBeltWorld b;
  AddCardPictures(b);
  test::LogGuard log;
  std::string figures;
  const int levels = b.world.Get<DataTables>().levelConfigPro().GetLevelCount();
  ASSERT_GT(levels, 0);
  for (int id = 1; id <= levels; ++id) {
    b.outcome = 0;
    ASSERT_TRUE(b.PrepareSpecial(id)) << id;
    b.EnsureCamera();
    b.belt()->Btn_OnStartGame(false, b.belt()->curChapterId);
    engine::GameObject* host = b.world.CreateObject("Bot");
    auto* bot = host->AddComponent<SpecialBeltBot>();
    const double start = b.world.time().time;
    // A player who loses the house declines the revive.
    b.StepUntil([&] {
      if (b.ui().IsShowByDlg(UIDlgId::ReviveDlg))
        static_cast<ReviveDlg*>(b.ui().FindDlg(UIDlgId::ReviveDlg))->Btn_OnGiveUpClick();
      return b.outcome != 0;
    }, kBattleLimit);
    Outcome o{id, b.outcome, b.world.time().time - start, b.sc->CurLevelHp, bot->droppedCount};
    figures += "special " + Describe(o) + "\n";
    EXPECT_NE(o.result, 0) << "special " << Describe(o);
    b.world.Destroy(host);
    b.Step(2);
  }
  std::printf("%s", figures.c_str());
  EXPECT_TRUE(log.Clean()) << log.Text();
}

}  // namespace
}  // namespace game
