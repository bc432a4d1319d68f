// The battle window as laid out for the game: the HUD counters sit on the normal panel and follow
// the battle, the speed button carries its behaviour, the floating trap panel belongs to the
// window and is the one the trap spawner opens, and the special levels' panel carries the belt
// and the progress bar. The trap cards show their info panel, endless marks and flashes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/SceneControl.h"
#include "battle/life/BattlePreparation.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/trap/TrapBoxUI.h"
#include "battle/trap/TrapSpawner.h"
#include "battle_ui/PlayWindow.h"
#include "battle_ui/TrapPoolSelectCtrl.h"
#include "battle_ui/UISpecialLevelInfo.h"
#include "battle_ui/belt/TrapBeltControl.h"
#include "battle_ui/cards/UITrapCheckedItem.h"
#include "battle_ui/cards/UITrapInfo.h"
#include "battle_ui/cards/UITrapSelectItem.h"
#include "battle_ui/wave/WaveSelectCtrl.h"
#include "battle/world/DebuffInsideCtrl.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/DeBuffConfig.h"
#include "core/config/ModeObject.h"
#include "core/config/TrapConfig.h"
#include "core/config/WaveSelectConfig.h"
#include "core/data/CardDataMgr.h"
#include "core/data/DataTables.h"
#include "core/data/LevelDataMgr.h"
#include "core/effects/OverlaySceneBuilder.h"
#include "engine/SettingsStore.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "engine/UIRect.h"
#include "battle_ui/hud/UIInsideAddSpeed.h"
#include "battle_ui/widgets/UIDebuffShowGroup.h"
#include "battle_ui/widgets/UISecretCombo.h"
#include "battle_ui/widgets/UISkill.h"
#include "engine/GameObject.h"
#include "engine/UIEventSystem.h"
#include "engine/UIText.h"
#include "tests/support/BattleWorld.h"

namespace game {
namespace {

using test::BattleSetup;
using test::BattleWorld;

// Ends with a slash so that a counter's name can be appended. Callers wrap it in std::string
// first, since two character pointers cannot be added.
constexpr const char* kHud = "UI/PlayWindow/NormalPanel/Hud/";

// Runs on the shipped content and looks at the window from outside, by object paths, visible texts
// and simulated taps. Renaming or moving an object in the window layout therefore breaks these
// tests even when its behaviour stays the same.
class BattleWindowLayout : public ::testing::Test {
 protected:
  // Gives the first text found at or below the path. A missing object or text yields a marker with
  // the path in it, so a failed comparison says which one was absent instead of crashing on null.
  std::string Text(const std::string& path) {
    engine::GameObject* go = b.world.Find(path);
    engine::UIText* t = go ? go->GetComponentInChildren<engine::UIText>() : nullptr;
    return t ? t->text : "<" + path + " not shown>";
  }
  // Relies on Find passing over hidden objects: the tests use it both for things that are absent
  // and for things that are only switched off.
  bool Shown(const std::string& path) { return b.world.Find(path) != nullptr; }
  // Starts a tap, then steps the world until the input has finished, and only then reads the
  // result. An empty string means success; otherwise the text names the problem, which is why
  // callers compare with "".
  std::string Tap(const std::string& path) {
    auto& input = b.world.Get<engine::UIEventSystem>();
    auto r = input.TapPath(path);
    return input.RunUntilIdle(BattleWorld::kDt) ? r->problem : "the tap did not end";
  }

  BattleWorld b{BattleSetup::Shipped()};
};

TEST_F(BattleWindowLayout, TheCountersShowTheBattleAndFollowItsEvents) {
  ASSERT_EQ(b.Prepare(1), "");
  EXPECT_EQ(Text(std::string(kHud) + "Gold/Text"), "300");
  EXPECT_EQ(Text(std::string(kHud) + "Hp/Text"), "10/10");
  EXPECT_EQ(Text(std::string(kHud) + "Wave/Text"), "1/3");
  // Bars and counters of other battles start hidden.
  EXPECT_FALSE(Shown(std::string(kHud) + "Boss/Bar"));
  EXPECT_FALSE(Shown(std::string(kHud) + "AwardGold/Counter")) << "level 1 is no gold level";
  EXPECT_FALSE(Shown("UI/PlayWindow/NormalPanel/DebuffList")) << "not an endless battle";

  // 300 at the start plus 1200 makes 1500, which the counter shortens to "1.5k".
  b.sc->AddLevelGold(1200, nullptr);
  EXPECT_EQ(Text(std::string(kHud) + "Gold/Text"), "1.5k");
  // Raising the event by hand changes no real hit points, so the label must take both numbers from
  // the event itself.
  b.sc->OnCurLevelHpChangeAction.Raise(7, 10);
  EXPECT_EQ(Text(std::string(kHud) + "Hp/Text"), "7/10");
  b.spawner()->OnBossAppenceClick.Raise(10, 1, true);
  EXPECT_TRUE(Shown(std::string(kHud) + "Boss/Bar"));
  // The two halves are shortened separately: 500 stays as it is while 1000 becomes "1.0k".
  b.spawner()->OnBossInfoRefreshClick.Raise(500.0f, 1000.0f);
  EXPECT_EQ(Text(std::string(kHud) + "Boss/Bar/Text"), "500/1.0k");

  // The widgets are in place: the skill button, the secret combo and the endless debuff list.
  engine::GameObject* panel = PlayWindow::Instance(b.world)->m_NormalPanel.Get();
  EXPECT_NE(panel->GetComponentInChildren<UISkill>(), nullptr);
  EXPECT_NE(panel->GetComponentInChildren<UISecretCombo>(), nullptr);
  // Asserted rather than expected because the next line goes through the reference.
  ASSERT_TRUE(TrapPoolSelectCtrl::Instance(b.world)->debuffGo);
  EXPECT_NE(TrapPoolSelectCtrl::Instance(b.world)->debuffGo->GetComponent<UIDebuffShowGroup>(), nullptr);
}

TEST_F(BattleWindowLayout, TheSpeedButtonSwitchesTheBattleSpeed) {
  ASSERT_EQ(b.Prepare(1), "");
  TrapPoolSelectCtrl* pool = TrapPoolSelectCtrl::Instance(b.world);
  ASSERT_NE(pool->addSpeedBtnGo->GetComponent<UIInsideAddSpeed>(), nullptr);
  pool->addSpeedBtnGo->SetActive(true);  // a first play of level 1 does not offer it
  const std::string btn = "UI/PlayWindow/NormalPanel/SpeedBtn";
  EXPECT_EQ(Text(btn + "/Normal"), "x1");
  EXPECT_FALSE(Shown(btn + "/Fast"));
  ASSERT_EQ(Tap(btn), "");
  // The scale is compared after each press: the first takes it from 1 to 2 and the second brings
  // it back, so the button is a two-way switch on this level.
  EXPECT_FLOAT_EQ(b.sc->normalTimeScale, 2.0f);
  EXPECT_EQ(Text(btn + "/Fast"), "x2");
  EXPECT_FALSE(Shown(btn + "/Hint")) << "a press ends the first-use hint";
  ASSERT_EQ(Tap(btn), "");
  EXPECT_FLOAT_EQ(b.sc->normalTimeScale, 1.0f);
}

// Walks through a purchase as a player makes it: a trap is created, dragged over a cell and
// released, which opens the panel, and the buy button then completes the deal.
TEST_F(BattleWindowLayout, TheSpawnerOpensTheWindowsTrapPanelWhoseBuyButtonBuys) {
  ASSERT_EQ(b.Prepare(1), "");
  TrapSpawner* traps = TrapSpawner::Instance(b.world);
  MapClip* map = MapControl::Instance(b.world)->m_MapClip.Get();
  // The three calls depend on their order: the trap must exist before it can be moved, and it must
  // stand over a cell before the drag ends, since the end of the drag is what brings up the panel.
  traps->CreateTrapById(10101);
  traps->TrapMove(map->GetGroundUnitByMapId({3, 7}));
  traps->StopNewTrapDrag();
  TrapBoxUI* panel = PlayWindow::Instance(b.world)->_trapBoxUI.Get();
  ASSERT_NE(panel, nullptr);
  // The spawner must use the window's own panel. A separate one would leave the paths checked
  // below without effect.
  EXPECT_EQ(traps->boxUI.Get(), panel);
  EXPECT_TRUE(Shown("UI/PlayWindow/TrapBoxUI/BuyBtn"));
  // A trap not yet paid for offers only the purchase.
  EXPECT_FALSE(Shown("UI/PlayWindow/TrapBoxUI/SellBtn"));
  ASSERT_EQ(Tap("UI/PlayWindow/TrapBoxUI/BuyBtn"), "");
  // The battle starts with 300 gold, so 200 left means that the trap cost 100. The counter is
  // checked as well, because the purchase has to reach the display too.
  EXPECT_EQ(b.sc->CurLevelGold, 200);
  EXPECT_EQ(Text(std::string(kHud) + "Gold/Text"), "200");
  // The panel does not have to vanish in the frame of the tap; these steps give its closing time
  // to end.
  b.Step(20);
  EXPECT_FALSE(Shown("UI/PlayWindow/TrapBoxUI")) << "the panel closes after the purchase";
}

TEST_F(BattleWindowLayout, TheSpecialPanelCarriesTheBeltAndTheProgressBar) {
  ASSERT_EQ(b.Prepare(1), "");
  PlayWindow* pw = PlayWindow::Instance(b.world);
  engine::GameObject* mini = pw->m_MiniPanel.Get();
  ASSERT_NE(mini, nullptr);
  EXPECT_NE(mini->GetComponent<TrapBeltControl>(), nullptr);
  EXPECT_TRUE(mini->GetComponent<TrapBeltControl>()->groupTrans);
  EXPECT_NE(mini->GetComponentInChildren<UISpecialLevelInfo>(true), nullptr);
  // The progress bar belongs to the special panel alone, so the normal panel must not carry one.
  EXPECT_EQ(pw->m_NormalPanel->GetComponentInChildren<UISpecialLevelInfo>(true), nullptr);
}

// Follows one long press from start to end: the card's own marks, the panel that opens while the
// finger is down, its rows and position, the lift, and finally the close button.
TEST_F(BattleWindowLayout, ALongPressOnAPoolCardShowsItsInfoPanelAboveTheCard) {
  // The game scene brings the overlay (which converts positions between panels) and the card
  // pictures; the sample battle world has neither.
  OverlaySceneBuilder::Build(b.world);
  std::vector<ModeObject> pictures;
  for (int id : b.config->_trapConfig->GetCardList())
    if (const TrapInfo* row = b.config->_trapConfig->GetInfo(id, 1))
      pictures.push_back(ModeObject::Of(std::make_shared<Texture>(Texture{row->prefabName, 128, 128})));
  // One 128 by 128 picture per card, named after the prefab of its level 1 row. Without these the
  // icon checks below would find empty sprites.
  b.config->_trapCardSpriteListConfig.Reset(pictures, true);
  LevelDataMgr& levels = b.world.Get<LevelDataMgr>();
  // Levels 1 to 5 are recorded as played, in order, before level 4 is prepared. That battle then
  // waits in the card choice, which the long press needs.
  for (int l = 1; l <= 5; ++l) {
    levels.SelectLevel(l, true);
    levels.AddLevel(1);
  }
  ASSERT_EQ(BattlePreparation::PrepareNormalLevel(b.world, 4), "");
  TrapPoolSelectCtrl* pool = TrapPoolSelectCtrl::Instance(b.world);
  ASSERT_TRUE(b.StepUntil([&] { return pool->IsChoosing(); }, 3.0));
  b.Step(40);  // the pool slides in
  // The last card shown in the pool's grid.
  UITrapSelectItem* card = nullptr;
  // No break here: each visible card overwrites the one before, so the loop ends with the last
  // visible one.
  for (auto& r : pool->poolItemList)
    if (r.Get() && r.Get()->gameObject()->activeSelf()) card = r.Get();
  ASSERT_NE(card, nullptr);
  // Remembered now because the lift at the end must leave the card as it was, whichever state it
  // began in.
  const bool carried = card->isChecked;
  const std::string path = "UI/PlayWindow/NormalPanel/Pool/Items/" + card->gameObject()->name();
  EXPECT_FALSE(card->iconImage->sprite.empty());
  EXPECT_EQ(Shown(path + "/Body/Tick"), carried);
  // Comparing two bools for inequality demands that exactly one mark is visible, never both or
  // neither.
  EXPECT_NE(Shown(path + "/Body/Up"), Shown(path + "/Body/Down")) << "one of the carry and drop marks";

  auto& input = b.world.Get<engine::UIEventSystem>();
  auto held = input.Hold(path + "/SelectBtn", 2.0);
  // The wait ends as soon as the panel appears, so the checks that follow run while the finger is
  // still down.
  ASSERT_TRUE(b.StepUntil([&] { return Shown("UI/PlayWindow/NormalPanel/TrapInfo"); }, 2.0));
  const std::string info = "UI/PlayWindow/NormalPanel/TrapInfo/Panel/";
  UITrapInfo* panel = pool->trapInfo.Get();
  EXPECT_EQ(panel->iconImage->sprite, card->iconImage->sprite) << "the card's icon";
  EXPECT_EQ(Text(info + "Lv"), "Lv.1");
  // An empty list would let the row loop below pass without checking anything.
  ASSERT_FALSE(panel->itemList.empty());
  // Rows go down one under another, with their icons.
  float lastY = 1e9f;
  // Screen y grows upwards, so each row must have a smaller y than the one before it. The huge
  // starting value lets the first row pass.
  for (auto& row : panel->itemList) {
    ASSERT_TRUE(row.Get() && row.Get()->activeSelf());
    const float y = row.Get()->GetComponent<engine::UIRect>()->ScreenCenter().y;
    EXPECT_LT(y, lastY);
    lastY = y;
    EXPECT_FALSE(row.Get()->transform().Find("Icon")->gameObject()->GetComponent<engine::UIImage>()->sprite.empty());
  }
  // The panel body stands 100 units above the card, or as high as the window lets it: it
  // always stays inside the window.
  const engine::UIRect* cardRect = card->gameObject()->GetComponent<engine::UIRect>();
  // Screen pixels per layout unit, taken from the card itself. A card 200 units high that is drawn
  // 100 pixels high gives 0.5, and the 100 units of distance then become 50 pixels.
  const float unit = cardRect->ScreenRect().height / cardRect->size().y;
  const engine::Vector2 at = panel->loadRect->ScreenCenter();
  // Only an upper bound, since the window's edge may push the panel lower than its usual distance.
  // The extra 1 absorbs rounding in pixels.
  EXPECT_LE(at.y - cardRect->ScreenCenter().y, 100.0f * unit + 1.0f);
  const engine::Rect inner = panel->loadRect->ScreenRect();
  const engine::Rect outer =
      panel->loadRect->transform().parent()->gameObject()->GetComponent<engine::UIRect>()->ScreenRect();
  // The four checks together keep the panel's body within its parent's rectangle, with one pixel
  // of tolerance on each side.
  EXPECT_GE(inner.yMin(), outer.yMin() - 1.0f);
  EXPECT_LE(inner.yMax(), outer.yMax() + 1.0f);
  EXPECT_GE(inner.xMin(), outer.xMin() - 1.0f);
  EXPECT_LE(inner.xMax(), outer.xMax() + 1.0f);

  // Runs the rest of the hold, including the lift. The outcome in held is complete only after
  // this.
  ASSERT_TRUE(input.RunUntilIdle(BattleWorld::kDt));
  ASSERT_TRUE(held->reachedTarget) << held->problem;
  EXPECT_FALSE(Shown("UI/PlayWindow/NormalPanel/TrapInfo")) << "lifting the finger hides it";
  EXPECT_EQ(card->isChecked, carried) << "the lift after a long press toggles nothing";

  // The close button hides the panel too.
  pool->ShowTrapInfo(card->trapId, nullptr);
  // The panel was reopened for the same trap without a card to stand at, so its closing is tested
  // apart from the long press.
  ASSERT_EQ(Tap(info + "CloseBtn"), "");
  EXPECT_FALSE(Shown("UI/PlayWindow/NormalPanel/TrapInfo"));
}

// Checks three sources of marks on the card slots in turn: debuffs revealed when the start dialog
// ends, low gold, and a granted buff. Each must touch the slots it concerns and leave the others
// alone.
TEST_F(BattleWindowLayout, EndlessMarksAndTheBuffFlashShowOnTheSlots) {
  constexpr int kRustyWalls = 9;    // WallCDDown
  constexpr int kTightBudget = 16;  // LimitMoney
  auto table = std::make_shared<DeBuffConfig>();
  // A fresh table with a copy of the shipped rows. It is handed to both the data tables and the
  // battle's configuration, so the two cannot disagree.
  table->_list = b.world.Get<DataTables>().deBuffConfig()._list;
  b.world.Get<DataTables>().SetDeBuffConfig(table);
  b.config->_deBuffConfig = table;
  // Yields "1,6/9,16": the debuff rows stand after the slash, separated by commas.
  b.world.settings().SetString(LevelDataMgr::Key_Wickmere_EndlessLevelData,
                               "1,6/" + std::to_string(kRustyWalls) + "," + std::to_string(kTightBudget));
  // The manager is created anew after the setting is written, so that it starts from this record
  // rather than from what it held before.
  b.world.Set(std::make_unique<LevelDataMgr>(b.world));
  // The order decides the slots: 10101 lands in Slot0, used as the floor card, and 10102 in Slot1,
  // used as the wall card.
  b.world.Get<CardDataMgr>().SetSelectCardList({10101, 10102});
  ASSERT_EQ(b.Prepare(1), "");
  b.sc->IsEndlessLevel = true;
  const std::string floor = "UI/PlayWindow/NormalPanel/Slots/Slot0/";
  const std::string wall = "UI/PlayWindow/NormalPanel/Slots/Slot1/";
  // Counts the active direct children with the given name. A missing parent gives -1, so it cannot
  // pass for a parent with no flashes.
  auto count = [&](const std::string& parent, const std::string& name) {
    int n = 0;
    engine::GameObject* holder = b.world.Find(parent);
    if (!holder) return -1;
    for (engine::Transform* c : holder->transform().children())
      n += c->gameObject()->name() == name && c->gameObject()->activeSelf();
    return n;
  };

  // The start-buff dialog has closed: the wall card shows its weakened cooldown with one flash.
  b.world.Get<DebuffInsideCtrl>().OnFinishPlayingBuffAction.Raise();
  EXPECT_TRUE(Shown(wall + "Debuff/WallCDDown"));
  EXPECT_FALSE(Shown(wall + "Debuff/WallDamageDown"));
  EXPECT_EQ(count(wall + "Debuff", "WeakFlash"), 1);
  EXPECT_FALSE(Shown(floor + "Debuff/GroundCDDown"));
  EXPECT_EQ(count(floor + "Debuff", "WeakFlash"), 0);
  b.Step(40);
  EXPECT_EQ(count(wall + "Debuff", "WeakFlash"), 0) << "the flash plays once";
  EXPECT_TRUE(Shown(wall + "Debuff/WallCDDown")) << "the mark stays";

  // Low gold under the limited-money debuff.
  b.sc->CurLevelGold = 50;
  b.sc->OnCurLevelGoldChangeAction.Raise(50);
  EXPECT_TRUE(Shown(floor + "Debuff/LimitMoney"));
  EXPECT_TRUE(Shown(floor + "Debuff/LimitMoneyEffect"));

  // A granted buff for wall traps flashes the wall card only.
  int wallBuff = 0;
  // Searches the shipped table for a buff on trap class 2 instead of fixing a row number, so
  // reordering the table does no harm. The value 0 stands for "none found" and is refused below.
  for (const WaveSelectInfo* r : b.config->_waveSelectConfig->GetInfoList())
    if (r->type == AdditionType::ClassOfTrap && r->additionId == 2) wallBuff = r->index;
  ASSERT_NE(wallBuff, 0);
  WaveSelectCtrl* waves = WaveSelectCtrl::Instance(b.world);
  ASSERT_NE(waves, nullptr);
  waves->OnAdditionSelectEffectAction.Raise(std::vector<int>{wallBuff});
  EXPECT_EQ(count(wall, "AdditionFlash"), 1);
  EXPECT_EQ(count(floor, "AdditionFlash"), 0);
  // Long enough for the flash to finish and leave the slot; unlike the debuff marks, it leaves
  // nothing behind.
  b.Step(40);
  EXPECT_EQ(count(wall, "AdditionFlash"), 0);
}

}  // namespace
}  // namespace game
