// The shipped tables and picture lists as the screens use them: the configuration manager reads
// the built-in bundle the content tool makes from content/ and the template's picture file, and
// each screen that names an id or a picture finds it. Seeded random, fixed 1/40 s frames, an
// injected wall clock, a temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "core/config/ConfigAssetsMgr.h"
#include "core/config/ContentBuilder.h"
#include "core/config/ContentChecker.h"
#include "core/config/PictureLists.h"
#include "core/config/ReferencedIds.h"
#include "core/data/AdvertiseGiftMgr.h"
#include "core/data/CardDataMgr.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/DataTables.h"
#include "core/data/TaskDataMgr.h"
#include "core/services/Factory.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UIScreenCatalog.h"
#include "engine/GameObject.h"
#include "engine/UIImage.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "screens/cards/TrapCardSprite.h"
#include "screens/chest/ChestDlg.h"
#include "screens/gifts/AdvertiseGiftTip.h"
#include "screens/level/UIEnemyShowItem.h"
#include "screens/shop/ShopPanel.h"
#include "screens/shop/UIShopBox.h"
#include "screens/signin/SignInTaskDlg.h"
#include "screens/skill/UITrapSkillItem.h"
#include "tests/screens/ScreenTestWorld.h"
#include "tests/screens/settings/MenuTipsWorld.h"
#include "tests/support/LogGuard.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

namespace fs = std::filesystem;

fs::path Content() { return fs::path(GAME_SOURCE_DIR) / "content"; }

// The checked-in tables, imported as the content tool imports them.
const ConfigTables& ShippedTables() {
  static const ConfigTables tables = [] {
    ContentChecker checker;
    EXPECT_TRUE(checker.LoadFolder((Content() / "tables").string()));
    return checker.tables();
  }();
  return tables;
}

// A world whose configuration manager starts from the shipped built-in content: the
// configuration bundle, the template's picture file and the build settings in a temporary
// resources folder.
class ShippedTablesWorld : public test::ScreenTestWorld {
 public:
  ShippedTablesWorld() {
    std::string error;
    EXPECT_TRUE(ContentBuilder::WriteBuiltIn(ShippedTables(), {}, dir.str(), error)) << error;
    std::error_code ec;
    fs::create_directories((dir.path() / PictureLists::kFile).parent_path(), ec);
    fs::copy_file(Content() / PictureLists::kFile, dir.path() / PictureLists::kFile, ec);
    EXPECT_FALSE(ec) << ec.message();
    fs::copy_file(Content() / "build_settings.json", dir.path() / "build_settings.json", ec);
    EXPECT_FALSE(ec) << ec.message();
    world.random().Seed(5);
    world.paths().resources = dir.str();
    world.paths().persistentData = dir.str();
    auto clock = std::make_unique<engine::ManualClock>(engine::DateTime{2026, 3, 1, 10, 0, 0});
    this->clock = clock.get();
    world.SetClock(std::move(clock));
    config = &ConfigAssetsMgr::Instance(world);
    UIScreenCatalog catalog;
    catalog.AddWindow(UIWindowID::Main, {});
    catalog.AddDlg<ChestDlg>(UIDlgId::ChestDlg);
    catalog.AddDlg<SignInTaskDlg>(UIDlgId::SignInTaskDlg);
    MountUI(catalog);
    world.Step(kDt);
  }

  int Money(CurrencyType t) { return world.Get<CurrencyMgr>().GetCurrencyByType(t); }

  test::LogGuard log;  // first: it outlives the world
  test_support::TempDir dir;
  ConfigAssetsMgr* config = nullptr;
  engine::ManualClock* clock = nullptr;
};

TEST(ShippedTables, CardEnemyAndSkillIconsCarryTheirPictureNames) {
  ShippedTablesWorld w;
  const ConfigTables& t = ShippedTables();
  // Card pictures, as the card panel, the shop and the chest dialog draw them.
  for (int card : t.trapConfig->GetCardList()) {
    const TrapInfo* row = t.trapConfig->GetInfo(card, 1);
    ASSERT_TRUE(row) << card;
    EXPECT_EQ(TrapCardSprite::Get(w.world, card), row->prefabName) << card;
  }
  // Enemy pictures of the level preview, for every enemy a normal level can release.
  engine::GameObject* parent = w.world.CreateObject("Preview");
  UIEnemyShowItem* item = UIEnemyShowItem::Create(*parent, "Enemy");
  std::set<int> seen;
  for (const EnemyInfo& e : t.enemyConfig->_list) {
    if (e.modeDifficultyId != 1 || !seen.insert(e.enemyId).second) continue;
    item->InitData(e.enemyId, 1);
    EXPECT_EQ(item->iconImage->sprite, e.iconName) << e.enemyId;
    auto tip = w.config->_enemyNewSpriteListConfig.GetSprite(e.iconName);
    EXPECT_TRUE(tip && tip->name == e.iconName) << "new-enemy tip " << e.enemyId;
  }
  EXPECT_FALSE(seen.empty());
  // Skill icons of the skill panel, and the wave-choice pictures.
  for (const TrapSkillInfo& s : t.trapSkillConfig->_list)
    EXPECT_EQ(UITrapSkillItem::SkillSprite(w.world, s.iconNmae), s.iconNmae) << s.index;
  for (const WaveSelectInfo& r : t.waveSelectConfig->_list)
    EXPECT_TRUE(w.config->_waveSelectListConfig.GetSprite(r.iconName)) << r.index;
  EXPECT_TRUE(w.log.Clean()) << w.log.Text();
}

TEST(ShippedTables, TheShopsBoxesAndTheStaminaChestOpenChestsWithContents) {
  ShippedTablesWorld w;
  engine::GameObject* page = w.world.CreateObject("Shop");
  page->SetActive(false);
  ShopPanel::Layout(*page, *page->AddComponent<ShopPanel>());
  page->SetActive(true);
  auto box = [&](const char* name) {
    engine::GameObject* go = w.world.Find(std::string("Shop/Scroll/Content/") + name);
    return go ? go->GetComponent<UIShopBox>() : nullptr;
  };
  auto opened = [&]() -> const ChestDlg* {
    if (!w.ui->IsShowByDlg(UIDlgId::ChestDlg)) return nullptr;
    return static_cast<const ChestDlg*>(w.ui->FindDlg(UIDlgId::ChestDlg));
  };
  struct Case {
    const char* offer;
    int diamonds;  // the price; 0: the video box
  };
  for (const Case& c : {Case{"FreeBox", 0}, Case{"GoldBox", 60}, Case{"SuperBox", 300}}) {
    SCOPED_TRACE(c.offer);
    UIShopBox* offer = box(c.offer);
    ASSERT_TRUE(offer);
    w.world.Get<CurrencyMgr>().AddCurrency(CurrencyType::Diamond, c.diamonds, 0);
    if (c.diamonds == 0)
      offer->CallBack(true);  // the free box's video was watched
    else
      offer->Btn_OnBuyClick();
    const ChestDlg* dlg = opened();
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dlg->m_OpenBoxInfo.boxId, offer->boxId);
    EXPECT_FALSE(dlg->chestList.empty()) << "chest " << offer->boxId << " gives something";
    w.ui->HideDlg(UIDlgId::ChestDlg);
  }
  // Every chest that code opens by a fixed id draws contents.
  for (const ReferencedIds::Chest& c : ReferencedIds::kChests) {
    ASSERT_TRUE(w.ui->ShowDlg(UIDlgId::ChestDlg,
                              Params::Factory::Create(OpenBoxInfo(c.id, 1, false, false, true))));
    EXPECT_FALSE(opened()->chestList.empty()) << c.id << " (" << c.user << ")";
    w.ui->HideDlg(UIDlgId::ChestDlg);
  }
  EXPECT_TRUE(w.log.Clean()) << w.log.Text();
}

TEST(ShippedTables, EveryClaimFromTheEighthDayOnPaysAndIsNotDueAgainThatDay) {
  ShippedTablesWorld w;
  TaskDataMgr& tasks = w.world.Get<TaskDataMgr>();
  const SignInTaskConfig& table = *ShippedTables().signInTaskConfig;
  for (int day = 1; day <= 10; ++day) {
    SCOPED_TRACE(day);
    w.clock->Set(engine::DateTime{2026, 3, day, 10, 0, 0});
    ASSERT_TRUE(tasks.IsFullGetSignInAward(w.clock->Now()));
    const int expectDay = std::min(day, ReferencedIds::kSignInDays);
    ASSERT_EQ(tasks.GetCurSignInDay(w.clock->Now()), expectDay);
    const SignInAwardInfo* row = table.GetInfo(expectDay);
    ASSERT_TRUE(row);
    const int gold = w.Money(CurrencyType::Gold), diamonds = w.Money(CurrencyType::Diamond);
    ASSERT_TRUE(w.ui->ShowDlg(UIDlgId::SignInTaskDlg));
    static_cast<SignInTaskDlg*>(w.ui->FindDlg(UIDlgId::SignInTaskDlg))->Btn_OnNormalGetClick();
    w.Run(0.1);
    EXPECT_FALSE(w.ui->IsShowByDlg(UIDlgId::SignInTaskDlg)) << "a paid claim closes the dialog";
    const int paidGold = row->awardType == SignInAwardType::Gold ? row->awardNum : 0;
    const int paidDiamonds = row->awardType == SignInAwardType::Diamond ? row->awardNum : 0;
    EXPECT_EQ(w.Money(CurrencyType::Gold), gold + paidGold);
    EXPECT_EQ(w.Money(CurrencyType::Diamond), diamonds + paidDiamonds);
    EXPECT_FALSE(tasks.IsFullGetSignInAward(w.clock->Now())) << "the dialog does not reopen today";
  }
  EXPECT_TRUE(w.log.Clean()) << w.log.Text();
}

TEST(ShippedTables, OwningFiveCardsCompletesTheFirstCardCountTask) {
  ShippedTablesWorld w;
  CardDataMgr& cards = w.world.Get<CardDataMgr>();
  TaskDataMgr& tasks = w.world.Get<TaskDataMgr>();
  const auto& rows = ShippedTables().taskConfig->GetInfoList(TaskType::TrapCardNum);
  ASSERT_FALSE(rows.empty());
  ASSERT_EQ(rows.front()->targetNumber, 5);
  int unlocked = 0;
  for (int card : ShippedTables().trapConfig->GetCardList()) {
    if (cards.GetCardStruct(card)) continue;
    cards.UnlockCard(card);
    if (++unlocked == 5) break;
  }
  ASSERT_EQ(unlocked, 5);
  EXPECT_GE(tasks.GetTaskData(TaskType::TrapCardNum).curRecordNum, 5);
  EXPECT_TRUE(tasks.RefreshTaskRedPoint()) << "a task is ready to claim";
}

// The pass-level gift starts once for the level its row names and does not come back after
// it is claimed; the next stage starts at its own level.
TEST(ShippedTables, ThePassLevelGiftDoesNotRestartAfterItsClaim) {
  test::MenuTipsWorld m;
  const ConfigTables& t = ShippedTables();
  m.world.Get<DataTables>().SetAdvertiseGiftConfig(t.advertiseGiftConfig);
  m.world.Get<DataTables>().SetLevelConfig(t.levelConfig);
  ConfigAssetsMgr::Instance(m.world)._levelConfig = t.levelConfig;
  ConfigAssetsMgr::Instance(m.world)._chestConfig = t.chestConfig;
  AdvertiseGiftMgr& gifts = m.world.Get<AdvertiseGiftMgr>();
  auto running = [&] { return gifts.GetGiftData(AdvertiseGiftEnum::PassLevel).state == GiftState::Run; };
  const int first = t.advertiseGiftConfig->GetInfoList(AdvertiseGiftEnum::PassLevel).front()->levelId;
  for (int level = 1; level <= first; ++level) m.Pass(level);
  gifts.SetFirstPassLevelIndex(first);
  m.Reshow();
  ASSERT_TRUE(running()) << "the first stage starts at level " << first;
  auto& tip = m.Tip<AdvertiseGiftTip>(UITipId::AdvertiseGiftTip);
  const int gold = m.world.Get<CurrencyMgr>().GetCurrencyByType(CurrencyType::Gold);
  tip.CallBack(true);
  EXPECT_GT(m.world.Get<CurrencyMgr>().GetCurrencyByType(CurrencyType::Gold), gold);
  EXPECT_FALSE(running());
  for (int i = 0; i < 3; ++i) {
    m.Reshow();
    EXPECT_FALSE(running()) << "claimed: it stays over, entry " << i;
  }
  // A first win of a level no stage names starts nothing; the next stage's level does.
  m.Pass(first + 1);
  gifts.SetFirstPassLevelIndex(first + 1);
  m.Reshow();
  EXPECT_FALSE(running());
  const int second = t.advertiseGiftConfig->GetInfoList(AdvertiseGiftEnum::PassLevel)[1]->levelId;
  for (int level = first + 2; level <= second; ++level) m.Pass(level);
  gifts.SetFirstPassLevelIndex(second);
  m.Reshow();
  EXPECT_TRUE(running()) << "the stage of level " << second;
}

}  // namespace
}  // namespace game
