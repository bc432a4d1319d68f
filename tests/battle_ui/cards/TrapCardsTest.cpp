// The battle panel's trap cards on the shipped content: the slot card's placement count and
// affordability mask, the buff flash, the pool card's tap lock and long press, the information
// panel's rows, and the drag of a slot card into the battle.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/bot/BattleBot.h"
#include "battle/camera/InputTouch.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/MapClip.h"
#include "battle/trap/TrapBox.h"
#include "battle_ui/TrapPoolSelectCtrl.h"
#include "battle_ui/cards/CardDragAim.h"
#include "battle_ui/cards/UITrapCheckedItem.h"
#include "battle_ui/cards/UITrapDrag.h"
#include "battle_ui/cards/UITrapInfo.h"
#include "battle_ui/cards/UITrapSelectItem.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/TrapConfig.h"
#include "core/config/WaveSelectConfig.h"
#include "core/data/CardDataMgr.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/PersonalActionMgr.h"
#include "battle_ui/cards/CardVisuals.h"
#include "battle_ui/tutorial/UIGuideDriver.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "tests/battle_ui/belt/SpecialBeltWorld.h"

namespace game {
namespace {

constexpr int kThorn = static_cast<int>(TrapEnum::GroundThorn);

class CardsTest : public ::testing::Test {
 protected:
  // Level 1 after its card choice: the floor and wall thorns are carried.
  void ChoiceOver() {
    // PrepareNormalLevel returns an error text, empty on success. A failed ASSERT leaves only this
    // helper, not the test that called it.
    ASSERT_EQ(BattlePreparation::PrepareNormalLevel(b.world, 1), "");
    ASSERT_TRUE(b.StepUntil([&] { return b.sc->IsFinishSelect; }, 5.0));
  }
  TrapPoolSelectCtrl& pool() { return *TrapPoolSelectCtrl::Instance(b.world); }
  // After ChoiceOver, slot 0 holds the floor thorn and slot 1 the wall thorn. There is no check of
  // the index or of the reference.
  UITrapCheckedItem& Slot(int i) { return *pool().checkedTrapList[static_cast<size_t>(i)].Get(); }
  void SetGold(int gold) {
    // The field is stored before the event is raised, so a listener sees the same amount whether
    // it reads the argument or the scene.
    b.sc->CurLevelGold = gold;
    b.sc->OnCurLevelGoldChangeAction.Raise(gold);
  }
  // Place a floor thorn on the next free path cell; false when it did not stand.
  bool PlaceThorn() {
    MapClip* map = MapControl::Instance(b.world)->m_MapClip.Get();
    // Every call walks the path from its start and relies on PlaceTrap refusing cells that are
    // taken, so repeated calls fill one cell after another.
    for (engine::Vector2 c : BattleBot::PathCells(b.world))
      if (GroundUnit* g = map->GetGroundUnitByMapId(c))
        if (TrapSpawner::Instance(b.world)->PlaceTrap(kThorn, g, DirectionType::Forward)) return true;
    return false;
  }
  // An unset or destroyed object counts as hidden.
  static bool Shown(const engine::Ref<engine::GameObject>& go) { return go.Get() && go.Get()->activeSelf(); }
  // The count's text sits in a holder object, and it is the holder that is switched on and off, so
  // the parent is examined and not the text.
  static bool CountShown(const UITrapCheckedItem& s) { return s.numberText->transform().parent()->gameObject()->activeSelf(); }

  test::SpecialBeltWorld b;
};

TEST_F(CardsTest, TheSlotCountsPlacementsAgainstTheLimit) {
  ChoiceOver();
  UITrapCheckedItem& slot = Slot(0);
  ASSERT_EQ(slot.trapId, kThorn);
  // The arguments after the kind are the placement limit and the price. With 10000 gold against a
  // price of 10, the limit of 5 is the only thing that can refuse a card in this test.
  TrapSpawner::Instance(b.world)->SetTempTrapInfoLimitNum(kThorn, 5, 10);
  SetGold(10000);
  slot.Checked(kThorn);
  EXPECT_EQ(slot.numberText->text, "5/5");
  EXPECT_TRUE(CountShown(slot));
  ASSERT_TRUE(PlaceThorn());
  ASSERT_TRUE(PlaceThorn());
  // The text reads placements left over the limit: 5 minus 2 standing thorns gives "3/5".
  EXPECT_EQ(slot.numberText->text, "3/5") << "refreshed by the spawner's change event";
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(PlaceThorn());
  EXPECT_EQ(slot.numberText->text, "0/5");
  EXPECT_FALSE(slot.IsEnoughDrag());
  EXPECT_TRUE(Shown(slot.maskGo)) << "full: masked even with the gold";
  // A limit of 0 means unlimited, so the count has to vanish although five thorns stand. The slot
  // is refreshed by hand after its template has changed.
  TrapSpawner::Instance(b.world)->SetTempTrapInfoLimitNum(kThorn, 0, 10);
  slot.RefreshTrapNumber();
  EXPECT_FALSE(CountShown(slot)) << "no limit, no count";
  // An id of -1 empties the slot: no tick, no count and nothing to drag.
  slot.Checked(-1);
  EXPECT_FALSE(Shown(slot.checkedGo));
  EXPECT_FALSE(CountShown(slot));
  EXPECT_FALSE(slot.IsEnoughDrag());
}

TEST_F(CardsTest, TheMaskDrainsAsGoldGrows) {
  ChoiceOver();
  // Limit 0 takes the placement count out of play, which leaves gold as the only reason for the
  // mask. The slot is checked again afterwards so that it picks up the price of 120.
  TrapSpawner::Instance(b.world)->SetTempTrapInfoLimitNum(kThorn, 0, 120);
  UITrapCheckedItem& slot = Slot(0);
  slot.Checked(kThorn);
  EXPECT_EQ(slot.priceText->text, "120");
  struct Case {
    int gold;
    float fill;
    bool drag;
  };
  // The fill is the missing share of the price, 1 - gold / price: 30 of 120 leaves 0.75 and 119
  // leaves 1/120. It stays at 0 for 500 gold, and the card can be dragged as soon as the gold
  // equals the price.
  for (Case c : {Case{30, 0.75f, false}, Case{0, 1.0f, false}, Case{119, 1.0f / 120.0f, false},
                 Case{120, 0.0f, true}, Case{500, 0.0f, true}}) {
    SetGold(c.gold);
    EXPECT_NEAR(slot.maskImage->fillAmount(), c.fill, 1e-4f) << c.gold;
    EXPECT_EQ(slot.IsEnoughDrag(), c.drag) << c.gold;
    EXPECT_EQ(Shown(slot.maskGo), !c.drag) << c.gold;
  }
}

TEST_F(CardsTest, BuffFlashesConcernOnlyTheirCards) {
  ChoiceOver();
  const WaveSelectConfig& table = *b.config->_waveSelectConfig;
  // Finds a row's index by its type and addition id, so the test does not depend on the order of
  // the table; a negative id accepts the first row of the type. ADD_FAILURE is used because
  // gtest's ASSERT macros cannot stand in a function that returns a value.
  auto rowOf = [&](AdditionType type, int additionId) {
    for (const WaveSelectInfo* r : table.GetInfoList())
      if (r->type == type && (additionId < 0 || r->additionId == additionId)) return r->index;
    ADD_FAILURE() << "no row";
    return 0;
  };
  // Both cards share this inactive template. It has no parent, so the count below sees only copies
  // placed under a card.
  engine::GameObject* flash = b.world.CreateObject("Flash");
  flash->SetActive(false);
  auto flashes = [&](const UITrapCheckedItem& s) {
    int n = 0;
    for (engine::Transform* c : s.transform().children()) n += c->gameObject()->name() == "Flash";
    return n;
  };
  UITrapCheckedItem& floor = Slot(0);
  UITrapCheckedItem& wall = Slot(1);
  ASSERT_EQ(wall.trapId, static_cast<int>(TrapEnum::WallThorn));
  floor.additionEffect = flash;
  wall.additionEffect = flash;
  // Both cards get the same row, and only the wall card may react. The ids 3 and 1 used further
  // down are the ones that concern the floor card.
  floor.AdditionEffect({rowOf(AdditionType::ClassOfTrap, 2)});
  wall.AdditionEffect({rowOf(AdditionType::ClassOfTrap, 2)});
  EXPECT_EQ(flashes(floor), 0);
  EXPECT_EQ(flashes(wall), 1);
  // A buff that applies to everything is not tied to a card, so it must not flash one.
  floor.AdditionEffect({rowOf(AdditionType::OverAllBuff, -1)});
  EXPECT_EQ(flashes(floor), 0);
  // Two rows that concern the card still flash it once.
  floor.AdditionEffect({rowOf(AdditionType::ClassOfTrap, 3), rowOf(AdditionType::ClassOfTrap, 1)});
  EXPECT_EQ(flashes(floor), 1);
  floor.AdditionEffect({9999});  // an id the table lacks
  // No frame has run since the last flash, so its copy is still there and the count stays at 1
  // instead of returning to 0.
  EXPECT_EQ(flashes(floor), 1);
}

TEST_F(CardsTest, TwoQuickTapsOnAPoolCardToggleItOnce) {
  LevelDataMgr& levels = b.world.Get<LevelDataMgr>();
  // Progress is recorded before level 4 is prepared, since the pool is built from the player's
  // data at that time.
  for (int l = 1; l <= 5; ++l) {
    levels.SelectLevel(l, true);
    levels.AddLevel(1);
  }
  ASSERT_EQ(BattlePreparation::PrepareNormalLevel(b.world, 4), "");
  // Stops while the choice is still open, because pool cards can be tapped only then.
  ASSERT_TRUE(b.StepUntil([&] { return pool().IsChoosing(); }, 3.0));
  UITrapSelectItem* card = nullptr;
  for (auto& r : pool().poolItemList)
    if (r.Get() && r.Get()->trapId == kThorn) card = r.Get();
  ASSERT_TRUE(card);
  ASSERT_TRUE(card->isChecked);
  // No frame passes between the two taps, so the second falls within the lock. If both counted,
  // the card would end up ticked again and the check below would fail.
  card->Btn_OnNewSelectClick();
  card->Btn_OnNewSelectClick();
  EXPECT_FALSE(card->isChecked);
  EXPECT_EQ(std::count(pool().usedTrapIdList->begin(), pool().usedTrapIdList->end(), kThorn), 0);
  b.Step(7);  // past the 0.2 s lock
  card->Btn_OnNewSelectClick();
  EXPECT_TRUE(card->isChecked);

  // A long press shows the information panel and the tap that ends it changes nothing.
  engine::PointerEventData e;
  card->OnPointerDown(e);
  // The condition is never true, so this simply lets 1.4 seconds pass. The panel must still be
  // hidden then and visible four frames later, which brackets the long press time without naming
  // it.
  b.StepUntil([] { return false; }, 1.4);
  EXPECT_FALSE(pool().trapInfo->gameObject()->activeSelf());
  b.Step(4);
  EXPECT_TRUE(pool().trapInfo->gameObject()->activeSelf());
  // The release comes before the click, as in a real tap. This click closes the panel and must not
  // also toggle the card.
  card->OnPointerUp(e);
  card->Btn_OnNewSelectClick();
  EXPECT_FALSE(pool().trapInfo->gameObject()->activeSelf());
  EXPECT_TRUE(card->isChecked);

  // A card hidden during its tap lock is usable again when shown.
  card->OnPointerDown(e);
  // The press is left open on purpose: no OnPointerUp follows, so hiding and showing the card has
  // to clear the press flag itself.
  card->Btn_OnNewSelectClick();
  card->gameObject()->SetActive(false);
  card->gameObject()->SetActive(true);
  EXPECT_FALSE(card->isPointDown);
}

TEST_F(CardsTest, PoolCardsShowOwnershipNewMarksAndTheirTutorialMarkers) {
  // Ownership and the new mark are given before the level is prepared, so the pool cards find them
  // when they are filled.
  b.world.Get<CardDataMgr>().UnlockCard(static_cast<int>(TrapEnum::SpringBoard));
  b.world.Get<CardDataMgr>().AddNewCard(static_cast<int>(TrapEnum::SpringBoard));
  ChoiceOver();
  auto find = [&](TrapEnum id) -> UITrapSelectItem* {
    for (auto& r : pool().poolItemList)
      if (r.Get() && r.Get()->trapId == static_cast<int>(id)) return r.Get();
    return nullptr;
  };
  // The pool also lists cards the player does not own; they are masked but still show a level
  // text.
  UITrapSelectItem* locked = find(TrapEnum::Hammer);
  ASSERT_TRUE(locked);
  EXPECT_FALSE(locked->isUnLocked);
  EXPECT_TRUE(Shown(locked->maskGo));
  // Asks for the tick directly, without a tap, so the refusal must come from NewChecked itself.
  locked->NewChecked(locked->trapId, 1);
  EXPECT_FALSE(locked->isChecked) << "a card the player does not own cannot be ticked";
  EXPECT_EQ(locked->lvText->text, "Lv.1");

  UITrapSelectItem* spring = find(TrapEnum::SpringBoard);
  ASSERT_TRUE(spring);
  EXPECT_TRUE(spring->isUnLocked);
  const auto* driver = spring->gameObject()->GetComponent<UIGuideDriver>();
  ASSERT_TRUE(driver);
  // The whole list is compared, so a second marker on the card would fail as well.
  EXPECT_EQ(driver->curGuideEnum, (std::vector<GuideStepEnum>{GuideStepEnum::ThirdLevel_CardSelectHint}));
  CardDataMgr& cards = b.world.Get<CardDataMgr>();
  ASSERT_TRUE(cards.IsHaveNewCard(spring->trapId));
  EXPECT_TRUE(Shown(spring->newGo));
  // The mark is spent in the player's data and on the card by the same tap, without a refresh in
  // between.
  spring->Btn_OnNewSelectClick();
  EXPECT_FALSE(cards.IsHaveNewCard(spring->trapId)) << "a tap spends the mark";
  EXPECT_FALSE(Shown(spring->newGo));
}

TEST_F(CardsTest, SlotsCarryTheTutorialMarkerOnlyForTaughtKinds) {
  ChoiceOver();
  UITrapCheckedItem& slot = Slot(0);
  slot.Checked(kThorn);
  ASSERT_TRUE(slot.m_Driver);
  EXPECT_EQ(slot.m_Driver->curGuideEnum, (std::vector<GuideStepEnum>{GuideStepEnum::FirstLevel_GroundThornTeaching}));
  // Giving the slot another kind must replace the earlier marker, not add to it, which is why the
  // list is compared as a whole.
  slot.Checked(static_cast<int>(TrapEnum::BoxingGlove));
  EXPECT_EQ(slot.m_Driver->curGuideEnum, (std::vector<GuideStepEnum>{GuideStepEnum::SixLevel_BoxingTeaching}));
  slot.Checked(-1);
  // The slot forgets its driver at once, but the component is checked a frame later, when its
  // removal has taken effect.
  EXPECT_FALSE(slot.m_Driver);
  b.Step();
  EXPECT_FALSE(slot.gameObject()->GetComponent<UIGuideDriver>());
}

TEST_F(CardsTest, TheTemporaryLevelUpTurnsLevelTextsGreen) {
  ChoiceOver();
  UITrapCheckedItem& slot = Slot(0);
  EXPECT_EQ(slot.levelText->color, CardVisuals::kGold);
  // The flag is set before the event is raised: the event carries no argument, so the slot has to
  // read the state from the scene.
  b.sc->isTempLevelUpCard = true;
  b.world.Get<PersonalActionMgr>().OnTempCardLevelUpAction.Raise();
  EXPECT_EQ(slot.levelText->color, CardVisuals::kGreen);
  b.sc->isTempLevelUpCard = false;
  b.world.Get<PersonalActionMgr>().OnTempCardLevelUpAction.Raise();
  EXPECT_EQ(slot.levelText->color, CardVisuals::kGold);
}

TEST_F(CardsTest, TheInformationRowsListPositiveValuesWithTheirLabels) {
  const TrapInfo* furnace = b.config->_trapConfig->GetInfo(static_cast<int>(TrapEnum::Furnace), 1);
  ASSERT_TRUE(furnace);
  const auto rows = UITrapInfo::AttributeRows(*furnace);
  ASSERT_FALSE(rows.empty());
  // The label depends on the kind: the furnace's first row speaks of damage per second, while the
  // thorn's below speaks of damage per hit.
  EXPECT_EQ(rows[0].label, "Damage per second");
  // Only three values are filled in, and the fields left at their defaults add no row, hence
  // exactly three rows.
  TrapInfo row;
  row.trapEnum = TrapEnum::GroundThorn;
  row.damage = 12.6f;
  row.cd = 1.25f;
  row.continueDamageMul = 0.5f;
  const auto thorn = UITrapInfo::AttributeRows(row);
  ASSERT_EQ(thorn.size(), 3u);
  EXPECT_EQ(thorn[0].label, "Damage per hit");
  EXPECT_EQ(thorn[0].value, "13");
  EXPECT_EQ(thorn[1].iconIndex, 2);
  // One decimal is kept. 1.25 is exact in binary and lies halfway, so formatting to the even digit
  // gives "1.2s"; the damage of 12.6 is rounded to the whole number 13.
  EXPECT_EQ(thorn[1].value, "1.2s");
  EXPECT_EQ(thorn[2].label, "Scorching damage");
  EXPECT_EQ(thorn[2].value, "50.0%");
}

TEST_F(CardsTest, TheAimIs55PixelsAboveTheFingerAtTheBottomAnd90AtTheTop) {
  const float h = static_cast<float>(b.world.Get<engine::Screen>().height());
  // The offset grows evenly with height, 55 + 35 * y / h, so halfway up it is 72.5. Below the
  // screen the share is held at 0: a finger at -50 aims at -50 + 55 = 5. The x coordinate is
  // passed through.
  EXPECT_FLOAT_EQ(CardDragAim::AimPoint(b.world, {300, 0}).y, 55.0f);
  EXPECT_FLOAT_EQ(CardDragAim::AimPoint(b.world, {300, h}).y, h + 90.0f);
  EXPECT_FLOAT_EQ(CardDragAim::AimPoint(b.world, {300, h / 2}).y, h / 2 + 72.5f);
  EXPECT_FLOAT_EQ(CardDragAim::AimPoint(b.world, {300, -50}).y, 5.0f);
  EXPECT_FLOAT_EQ(CardDragAim::AimPoint(b.world, {300, 0}).x, 300.0f);
}

class DragTest : public CardsTest {
 protected:
  // Reuses the slot's drag component if it has one, so that repeated gestures in a test act on the
  // same component and would show any state left over from the first.
  UITrapDrag& Drag(int slot) {
    engine::GameObject* go = Slot(slot).gameObject();
    UITrapDrag* d = go->GetComponent<UITrapDrag>();
    return d ? *d : *go->AddComponent<UITrapDrag>();
  }
  // A finger leaves the card and lets go again without reaching a cell.
  void Gesture(UITrapDrag& d) {
    engine::PointerEventData e;
    d.OnBeginDrag(e);
    d.OnPointerExit(e);
    // Speed and ghost are sampled between leaving the card and letting go, since the release
    // restores the one and drops the other. Without an OnDrag call the finger never reaches a
    // cell.
    during = b.gm().TimeScale();
    ghost = TrapSpawner::Instance(b.world)->tempTrap.Get() != nullptr;
    d.OnEndDrag(e);
  }
  float during = 0;
  bool ghost = false;
};

TEST_F(DragTest, ADragBeforeTheChoiceEndsDoesNothing) {
  ASSERT_EQ(BattlePreparation::PrepareNormalLevel(b.world, 1), "");
  b.Step(2);
  // Makes sure the choice is still open after two frames; otherwise the refusal would prove
  // nothing.
  ASSERT_FALSE(b.sc->IsFinishSelect);
  UITrapDrag* d = &Drag(0);
  Gesture(*d);
  EXPECT_FALSE(ghost);
  EXPECT_FALSE(d->isDrag);
}

TEST_F(DragTest, AnUnaffordableCardIsRefusedUntilTheGoldSuffices) {
  ChoiceOver();
  TrapSpawner::Instance(b.world)->SetTempTrapInfoLimitNum(kThorn, 0, 120);
  Slot(0).Checked(kThorn);
  // 30 gold is short of the price of 120, so neither a ghost nor slow motion may appear. The
  // second gesture has exactly 120, which is enough.
  SetGold(30);
  Gesture(Drag(0));
  EXPECT_FALSE(ghost);
  EXPECT_FLOAT_EQ(during, 1.0f);
  SetGold(120);
  Gesture(Drag(0));
  EXPECT_TRUE(ghost);
  EXPECT_FLOAT_EQ(during, 0.1f) << "slow motion while placing";
  EXPECT_FALSE(TrapSpawner::Instance(b.world)->tempTrap) << "a ghost on no cell is dropped";
  EXPECT_FLOAT_EQ(b.gm().TimeScale(), 1.0f) << "and the speed restored";
  // The touch input must leave its drag state too, not only the card.
  EXPECT_FALSE(InputTouch::Instance(b.world)->IsDrag);
}

TEST_F(DragTest, AKindWithoutAModelMakesNoGhostAndKeepsTheSpeed) {
  ChoiceOver();
  SetGold(10000);
  // A card of the catalogue whose model is gone.
  const int noModel = static_cast<int>(TrapEnum::Mini_BigBomb);
  const TrapInfo* info = TrapSpawner::Instance(b.world)->GetTempTrapInfo(noModel);
  ASSERT_TRUE(info);
  // The model is destroyed immediately, so the lookup in the same frame already misses it. The
  // card's table row stays, so the slot can still be filled and priced.
  if (engine::GameObject* model = ConfigAssetsMgr::Find(b.world)->_trapModeListConfig.GetObject(info->prefabName))
    b.world.DestroyImmediate(model);
  Slot(0).Checked(noModel);
  // Shows that gold and limit would allow the drag, which leaves the missing model as the only
  // reason for having no ghost.
  ASSERT_TRUE(Slot(0).IsEnoughDrag());
  Gesture(Drag(0));
  EXPECT_FALSE(ghost);
  EXPECT_FLOAT_EQ(during, 1.0f) << "nothing would ever restore a slowed battle";
  EXPECT_FLOAT_EQ(b.gm().TimeScale(), 1.0f);
}

TEST_F(DragTest, APausedBattleDoesNotSlow) {
  ChoiceOver();
  SetGold(10000);
  // A pause does not refuse the drag: the ghost still appears, but the time scale must not be
  // touched.
  b.gm().SetIsPause(true);
  Gesture(Drag(0));
  EXPECT_TRUE(ghost);
  EXPECT_FLOAT_EQ(during, 1.0f);
  b.gm().SetIsPause(false);
}

TEST_F(DragTest, ASpecialLevelNeverSlows) {
  ASSERT_TRUE(b.PrepareSpecial(2));
  // The belt of chapter 2 deals special bombs; give them a plain trap template.
  for (const char* name : {"Mini_SmallBomb", "Mini_BigBomb", "Mini_IceBomb"}) {
    engine::GameObject* t = b.world.CreateTemplate(name);
    t->AddComponent<TrapBox>();
    b.config->_trapModeListConfig.Reset({ModeObject::Of(t)}, false);
  }
  b.belt()->Btn_OnStartGame(false, 2);
  b.Step();
  SetGold(10000);
  ASSERT_EQ(b.belt()->trapList.size(), 1u);
  // A belt card brings its own drag component, so it is fetched here and never added.
  UITrapDrag* d = b.belt()->trapList[0].Get()->GetComponent<UITrapDrag>();
  ASSERT_TRUE(d);
  engine::PointerEventData e;
  d->OnBeginDrag(e);
  d->OnPointerExit(e);
  EXPECT_TRUE(TrapSpawner::Instance(b.world)->tempTrap);
  EXPECT_EQ(b.belt()->tempUITrapGo.Get(), d->gameObject()) << "the belt remembers the card";
  EXPECT_FLOAT_EQ(b.gm().TimeScale(), 1.0f);
  // Completes the gesture so that no ghost or drag state is left behind.
  d->OnEndDrag(e);
}

}  // namespace
}  // namespace game
