// The trap spawner and placement: the catalogue, creating, moving, dropping, turning, buying and
// selling traps as a drag and the panel do it, limits, default traps, the tutorial's cells and
// buttons, the battle's speed while the panel is open, and the looping mower sound.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/trap/TrapBox_LawnMower.h"
#include "battle/trap/TrapTrigger.h"
#include "core/config/WaveSelectConfig.h"
#include "core/config/DeBuffConfig.h"
#include "core/data/CardDataMgr.h"
#include "core/data/LevelDataMgr.h"
#include "engine/Material.h"
#include "engine/MaterialLibrary.h"
#include "engine/SettingsStore.h"
#include "core/services/PoolManager.h"
#include "core/services/PoolSpawn.h"
#include "engine/Renderer.h"
#include "engine/UIButton.h"
#include "engine/UIText.h"
#include "tests/battle/trap/TrapTestWorld.h"

namespace game::traptest {
namespace {

constexpr int kThorn = static_cast<int>(TrapEnum::GroundThorn);
constexpr int kWallThorn = static_cast<int>(TrapEnum::WallThorn);
// Lies off the map, so it can't match a real cell; the drag tests expect it as the last id raised
// once no cell is to keep its wall lowered.
const engine::Vector2 kNoCell{-1.0f, -1.0f};

// Asks whether the clip is sounding at this moment, which suits a loop that must also stop;
// CountStarts, used for the placing sound, counts starts instead. Null entries in the source list
// are skipped.
bool SoundPlays(const TrapWorld& w, const std::string& clip) {
  for (const auto& s : w.sound->listAudioSource)
    if (s && s->isPlaying() && s->clipName() == clip) return true;
  return false;
}

// Counts the references that still point to a trap rather than taking the list's size, because a
// destroyed trap's reference reads as false. An unbought trap that is still being placed counts
// too.
int LiveTraps(const TrapWorld& w) {
  int n = 0;
  for (const auto& r : w.traps->trapItemList) n += r ? 1 : 0;
  return n;
}

// ---------------------------------------------------------------- catalogue

TEST(TrapCatalogue, CardLevelsGiveTheRowsAndSpecialCardsComeLast) {
  TrapWorld w;
  // No card of the spring board: its level-1 row.
  ASSERT_NE(w.traps->GetTempTrapInfo(10001), nullptr);
  EXPECT_EQ(w.traps->GetTempTrapInfo(10001)->level, 1);
  auto& cards = w.world.Get<CardDataMgr>();
  // Enough cards for one level-up; the assert below stops the test if the card didn't reach level
  // 2, since the later numbers build on it.
  cards.AddCardNum(kThorn, 1000);
  cards.CardLevUp(kThorn);
  ASSERT_EQ(cards.GetCardStruct(kThorn)->level, 2);
  // The rows are built from the card levels and flags, so the test rebuilds them after changing
  // either and before reading them back.
  w.traps->InitTrapListInfo();
  EXPECT_EQ(w.traps->GetTempTrapInfo(kThorn)->level, 2);
  // The temporary level-up adds 2, held at the table's top level.
  w.sc->isTempLevelUpCard = true;
  w.traps->InitTrapListInfo();
  // Level 2 plus 2 gives 4, still under the thorn's top level of 5, so the full addition shows.
  // The spring board, without a card, goes from 1 to 3 in the same way.
  EXPECT_EQ(w.traps->GetTempTrapInfo(kThorn)->level, 4);
  EXPECT_FLOAT_EQ(w.traps->GetTempTrapInfo(kThorn)->damage, 19.0f);
  EXPECT_EQ(w.traps->GetTempTrapInfo(10001)->level, 3);
  // Ids outside the catalogue answer nothing.
  EXPECT_EQ(w.traps->GetTempTrapInfo(4242), nullptr);
  int cur = 7;
  // An unknown id has limit 0 and yet is not full, so callers can't read a limit of 0 as a reached
  // limit.
  EXPECT_EQ(w.traps->GetTrapLimitNumber(4242, cur), 0);
  EXPECT_FALSE(w.traps->IsFullLimit(4242));
  w.traps->CreateTrapById(4242);
  EXPECT_FALSE(w.traps->tempTrap);
  // The special-level table's cards follow the trap table's.
  const std::vector<int> ids = w.traps->CatalogueIds();
  const auto pro = w.config->_trapConfigPro->GetCardList();
  ASSERT_FALSE(pro.empty());
  // Compares the tail in order: the last ids, as many as the special table has, must be that
  // table's list in the same sequence.
  EXPECT_EQ(std::vector<int>(ids.end() - static_cast<long>(pro.size()), ids.end()), pro);
}

TEST(TrapCatalogue, SpecialLevelCardSetTakesTopRowsAndCutsTheirCooldown) {
  TrapWorld w;
  w.traps->SpecialLevelCardSet(0.5f);
  const TrapInfo* thorn = w.traps->GetTempTrapInfo(kThorn);
  EXPECT_EQ(thorn->level, 5);
  // The factor multiplies the cool-down of the top row: 1.1 times 0.5 gives 0.55. The card's own
  // level plays no part, as no card was added here.
  EXPECT_FLOAT_EQ(thorn->cd, 1.1f * 0.5f);
  const TrapInfo* factory = w.traps->GetTempTrapInfo(static_cast<int>(TrapEnum::GoldFactory));
  // The gold factory ends at level 1 where the thorn ends at 5, so the top level is looked up per
  // trap and is no fixed number.
  EXPECT_EQ(factory->level, 1);
  EXPECT_EQ(factory->limitNum, 0);
  // Despite its name this call writes two things, the limit and then the trap's price; later tests
  // use it to set prices.
  w.traps->SetTempTrapInfoLimitNum(kThorn, 9, 55);
  EXPECT_EQ(w.traps->GetTempTrapInfo(kThorn)->limitNum, 9);
  EXPECT_EQ(w.traps->GetTempTrapInfo(kThorn)->value, 55);
}

// ---------------------------------------------------------------- placing and money

TEST(TrapPlacement, ADragPlacesTurnsAndBuysATrap) {
  TrapWorld w;
  // The thorn costs 100, so 250 leaves 150, and the same 100 is added to the level's spending
  // total.
  w.sc->CurLevelGold = 250;
  TrapBox* t = w.Place(TrapEnum::GroundThorn, 2, 1, DirectionType::Right);
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->isBuy);
  EXPECT_TRUE(t->isStartRun);
  EXPECT_EQ(t->direction(), DirectionType::Right);
  // The heading is the facing's number less one, times 90 degrees; Right is 2 and so gives 90.
  EXPECT_FLOAT_EQ(t->transform().localEulerAngles().y, 90.0f);
  EXPECT_EQ(w.sc->CurLevelGold, 150);
  EXPECT_EQ(w.sc->chickenTotalSpendNum, 100);
  const engine::Vector3 p = t->transform().position();
  EXPECT_FLOAT_EQ(p.x, 2.0f);
  EXPECT_FLOAT_EQ(p.y, 1.05f);
  EXPECT_FLOAT_EQ(p.z, 1.0f);
  ASSERT_EQ(w.Cell(2, 1)->trapList.size(), 1u);
  EXPECT_FALSE(w.traps->tempTrap) << "the bought trap is no longer edited";
  EXPECT_FALSE(t->previewGo->activeSelf());
  for (const auto& g : w.map()->groundList)
    EXPECT_FALSE(g->heighLightGo->activeSelf()) << "the placement highlight is off once bought";
  EXPECT_EQ(w.map()->heightLightC, 0u);
  // A second thorn cannot share the cell; a wall thorn cannot stand on floor.
  EXPECT_EQ(w.Place(TrapEnum::GroundThorn, 2, 1, DirectionType::Right), nullptr);
  EXPECT_EQ(w.Place(TrapEnum::WallThorn, 3, 1, DirectionType::Right), nullptr);
  EXPECT_EQ(LiveTraps(w), 1) << "failed placings leave nothing behind";
  EXPECT_EQ(w.sc->CurLevelGold, 150);
}

TEST(TrapPlacement, NotEnoughGoldKeepsTheTrapUnboughtWithItsPanel) {
  TrapWorld w;
  // One short of the thorn's price of 100, so the same buy button fails at 99 and works at 100
  // with nothing else changed.
  w.sc->CurLevelGold = 99;
  w.traps->CreateTrapById(kThorn);
  TrapBox* t = w.traps->tempTrap.Get();
  ASSERT_NE(t, nullptr);
  // The highlight follows the trap's kind: the floor cell (3, 1) lights up for a thorn and the
  // wall cell (3, 0) stays dark.
  EXPECT_TRUE(w.Cell(3, 1)->heighLightGo->activeSelf()) << "the cells where it may stand light up";
  EXPECT_FALSE(w.Cell(3, 0)->heighLightGo->activeSelf());
  w.traps->TrapMove(w.Cell(3, 1));
  // Letting go on a fitting cell doesn't buy the trap. It opens the panel and slows the battle
  // until the player decides.
  w.traps->StopNewTrapDrag();
  TrapBoxUI* ui = w.traps->GetBoxUI();
  EXPECT_TRUE(ui->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(w.gm().TimeScale(), TrapBoxUI::kSlowTimeScale);
  ui->Btn_OnSureClick();
  EXPECT_FALSE(t->isBuy);
  // A refused purchase must leave the trap as the edited one with its panel open, or the player
  // could not try again once the gold is there.
  EXPECT_EQ(w.traps->tempTrap.Get(), t);
  EXPECT_TRUE(ui->gameObject()->activeSelf());
  EXPECT_EQ(w.sc->CurLevelGold, 99);
  w.sc->CurLevelGold = 100;
  ui->Btn_OnSureClick();
  EXPECT_TRUE(t->isBuy);
  EXPECT_FLOAT_EQ(w.gm().TimeScale(), 1.0f) << "buying gives the battle its speed back";
  // The speed returns at the click, but the panel is looked at half a second later, so its hiding
  // may take a moment; a reset, by contrast, hides it at once.
  w.Run(0.5);
  EXPECT_FALSE(ui->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(w.gm().TimeScale(), 1.0f);
}

TEST(TrapPlacement, SellPricesAndTheExtraGold) {
  struct Case {
    int value;
    bool isDefault;
    int extraGold;
    int paid;
  };
  // A sale pays 60 % of the price, rounded down: 45 gives 27, and 1 gives 0.6 and so 0. A default
  // trap is worth 0. The extra gold comes on top in both cases: 27 + 5 = 32, and 0 + 5 = 5.
  const Case cases[] = {{45, false, 0, 27}, {1, false, 0, 0}, {100, false, 0, 60},
                        {45, true, 0, 0},   {45, false, 5, 32}, {45, true, 5, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "value " << c.value << (c.isDefault ? " default" : "") << " extra "
                                    << c.extraGold);
    // A new world for each case, since price, gold and extra gold would otherwise carry over into
    // the next one.
    TrapWorld w;
    // The price is set before the trap is placed, so that the trap is created from the changed
    // row.
    w.traps->SetTempTrapInfoLimitNum(kThorn, 6, c.value);
    TrapBox* t = w.Place(TrapEnum::GroundThorn, 2, 1, DirectionType::Forward);
    ASSERT_NE(t, nullptr);
    t->isDefaultTrap = c.isDefault;
    w.sc->curExtraLevelGold = c.extraGold;
    // Read after the purchase, so that the difference below holds the sale alone.
    const int before = w.sc->CurLevelGold;
    int changes = 0;
    // Subscribed after the placing for the same reason: one sale must raise the change exactly
    // once.
    w.traps->OnTrapChangeAction.Add([&] { ++changes; });
    // SellPrice leaves the extra gold out, so code that shows this price shows less than the sale
    // pays when extra gold is set.
    EXPECT_EQ(TrapSpawner::SellPrice(*t), c.paid - c.extraGold);
    w.traps->PointClickTrap(t);
    EXPECT_TRUE(w.traps->GetBoxUI()->gameObject()->activeSelf());
    w.traps->GetBoxUI()->Btn_OnSellClick();
    EXPECT_EQ(w.sc->CurLevelGold - before, c.paid);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(w.Cell(2, 1)->trapList.empty());
    EXPECT_EQ(LiveTraps(w), 0);
  }
}

TEST(TrapPlacement, ThePanelShowsTheButtonsOfTheTrapsState) {
  TrapWorld w;
  // A panel with its buttons, as the battle window carries it.
  engine::GameObject* panel = w.world.CreateObject("Panel");
  // Kept inactive while the component is added and its references are filled in, so that they are
  // all set when the spawner first shows the panel.
  panel->SetActive(false);
  auto button = [&](const char* name) {
    engine::GameObject* go = w.world.CreateObject(name, &panel->transform());
    go->AddComponent<engine::UIButton>();
    return go;
  };
  engine::GameObject* del = button("Delete");
  engine::GameObject* right = button("Right");
  engine::GameObject* left = button("Left");
  engine::GameObject* buy = button("Buy");
  engine::GameObject* sell = button("Sell");
  engine::GameObject* priceBox = w.world.CreateObject("Price", &panel->transform());
  // The panel is handed the text alone, yet the checks below expect the box around it to be shown
  // and hidden together with the sell button.
  auto* price = w.world.CreateObject("Text", &priceBox->transform())->AddComponent<engine::UIText>();
  auto* ui = panel->AddComponent<TrapBoxUI>();
  ui->deleteBtnGo = del;
  ui->turnRoundRightBtnGo = right;
  ui->teurnRoundLeftBtnGo = left;
  ui->buyBtnGo = buy;
  ui->sellBtnGo = sell;
  ui->sellText = price;
  w.traps->boxUI = ui;

  w.traps->CreateTrapById(kThorn);
  w.traps->TrapMove(w.Cell(2, 1));
  w.traps->StopNewTrapDrag();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(del->activeSelf() && right->activeSelf() && left->activeSelf() && buy->activeSelf());
  EXPECT_FALSE(sell->activeSelf());
  EXPECT_FALSE(priceBox->activeSelf());
  EXPECT_TRUE(right->GetComponent<engine::UIButton>()->interactable) << "a thorn fits four facings";
  // The buy button pays through its click.
  buy->GetComponent<engine::UIButton>()->onClick.Raise();
  TrapBox* t = w.Cell(2, 1)->trapList.front().Get();
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->isBuy);
  w.traps->PointClickTrap(t);
  EXPECT_FALSE(buy->activeSelf());
  EXPECT_TRUE(sell->activeSelf());
  EXPECT_TRUE(priceBox->activeSelf());
  // 60 % of the thorn's price of 100, the amount SellPrice works out.
  EXPECT_EQ(price->text, "60");
  sell->GetComponent<engine::UIButton>()->onClick.Raise();
  EXPECT_TRUE(w.Cell(2, 1)->trapList.empty());
}

TEST(TrapPlacement, TurnsWrapAroundTheFourFacings) {
  struct Case {
    DirectionType from;
    int num;
    DirectionType to;
  };
  // The facings are numbered Forward 1, Right 2, Back 3 and Left 4, and a turn wraps at both ends:
  // 1 - 1 = 0 becomes 4, 4 + 1 = 5 becomes 1, 3 + 2 = 5 becomes 1, and 2 - 2 = 0 becomes 4.
  const Case cases[] = {{DirectionType::Forward, -1, DirectionType::Left},
                        {DirectionType::Left, 1, DirectionType::Forward},
                        {DirectionType::Back, 2, DirectionType::Forward},
                        {DirectionType::Forward, 1, DirectionType::Right},
                        {DirectionType::Right, -2, DirectionType::Left}};
  TrapWorld w;
  TrapBox* t = w.Place(TrapEnum::GroundThorn, 2, 1, DirectionType::Forward);
  ASSERT_NE(t, nullptr);
  for (const Case& c : cases) {
    // Sets the starting facing directly, so no case depends on the result of the one before it.
    t->SetDirection(c.from);
    t->TurnRound(c.num);
    EXPECT_EQ(t->direction(), c.to) << static_cast<int>(c.from) << " + " << c.num;
    EXPECT_FLOAT_EQ(t->transform().localEulerAngles().y, (static_cast<int>(c.to) - 1) * 90.0f);
  }
}

TEST(TrapPlacement, MovingOntoACellTurnsToTheFirstFacingThatFits) {
  TrapWorld w;
  w.traps->CreateTrapById(kWallThorn);
  TrapBox* t = w.traps->tempTrap.Get();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->direction(), DirectionType::Left) << "a new trap faces left";
  // The wall (3, 0) has floor in front (forward) and the map's edge behind it; walls left and
  // right. From Left the first fitting turn is Forward.
  w.traps->TrapMove(w.Cell(3, 0));
  EXPECT_EQ(t->direction(), DirectionType::Forward);
  EXPECT_EQ(t->previewGo->GetComponent<engine::Renderer>()->sharedMaterial()->name(), "TrapPreview_Green");
  // Two of the four facings fit, matching the floor in front and the map's edge behind. The count
  // describes the cell and doesn't depend on how the trap is turned now.
  EXPECT_EQ(t->GetDirectionNumber(), 2);
  // On floor a wall thorn fits nowhere: four turns bring it back to where it was, red.
  t->SetDirection(DirectionType::Back);
  w.traps->TrapMove(w.Cell(3, 2));
  EXPECT_EQ(t->direction(), DirectionType::Back);
  EXPECT_EQ(t->previewGo->GetComponent<engine::Renderer>()->sharedMaterial()->name(), "TrapPreview_Red");
  EXPECT_EQ(t->GetDirectionNumber(), 0);
  // Dropped there, it is destroyed and the battle gets its speed back.
  w.traps->StopNewTrapDrag();
  EXPECT_FALSE(w.traps->tempTrap);
  EXPECT_EQ(LiveTraps(w), 0);
  EXPECT_FLOAT_EQ(w.gm().TimeScale(), 1.0f);
}

TEST(TrapPlacement, DraggingASecondCardDropsTheWaitingTrapAndRaisesTheWalls) {
  TrapWorld w;
  std::vector<engine::Vector2> wallCalls;
  // Subscribed before the first drag so that no call is missed; later the last entry alone is
  // compared, as the moves in between may raise ids of their own.
  w.map()->OnReplaceWallTweenAction.Add([&](engine::Vector2 id) { wallCalls.push_back(id); });
  w.traps->CreateTrapById(kThorn);
  // A Ref turns false when its trap is destroyed. A plain pointer would dangle and could not be
  // tested afterwards.
  engine::Ref<TrapBox> waiting = w.traps->tempTrap;
  w.traps->TrapMove(w.Cell(2, 1));
  w.traps->StopNewTrapDrag();
  ASSERT_TRUE(waiting);
  w.traps->CreateTrapById(kWallThorn);
  EXPECT_FALSE(waiting) << "the unbought trap is destroyed";
  ASSERT_FALSE(wallCalls.empty());
  EXPECT_EQ(wallCalls.back(), kNoCell);
  EXPECT_EQ(LiveTraps(w), 1);
  // Tapping a bought trap while an unbought one waits destroys the unbought one.
  TrapBox* bought = w.Place(TrapEnum::GroundThorn, 6, 1, DirectionType::Forward);
  ASSERT_NE(bought, nullptr);
  w.traps->CreateTrapById(kThorn);
  engine::Ref<TrapBox> other = w.traps->tempTrap;
  w.traps->TrapMove(w.Cell(2, 3));
  w.traps->StopNewTrapDrag();
  w.traps->PointClickTrap(bought);
  EXPECT_FALSE(other);
  EXPECT_EQ(w.traps->tempTrap.Get(), bought);
  EXPECT_EQ(LiveTraps(w), 1);
}

// A wall block whose middle wall has walls on all four sides: a wall-replacing trap lowers it on
// its way but cannot stand there.
constexpr const char* kWallBlock = R"({
  "format": 1, "name": "WallBlock", "origin": [0, 0, 0],
  "rows": ["#####", "#####", "#####", "#####", "....."]
})";

TEST(TrapPlacement, DroppingAWallReplacingTrapWhereItFitsNowhereRaisesTheWallAgain) {
  TrapWorld w(kWallBlock);
  // A wall-replacing trap of the catalogue (the human cannon's row) on a bare trap body.
  engine::GameObject* body = w.world.CreateTemplate("HumanCannon");
  auto* trap = body->AddComponent<TrapBox>();
  trap->m_Struct.type = TrapType::Wall_Replace;
  // The bare body becomes the list's sole entry, so the trap created below must come from it and
  // carries the wall-replacing type set above.
  w.config->_trapModeListConfig.Reset({ModeObject::Of(body)}, false);
  GroundUnit* inner = w.Cell(2, 2);
  ASSERT_EQ(inner->m_Type, GroundType::Wall);
  w.traps->CreateTrapById(static_cast<int>(TrapEnum::HumanCannon));
  ASSERT_TRUE(w.traps->tempTrap);
  w.traps->TrapMove(inner);
  // Lowering takes time, so the height is read after the tween has had time to finish. The same
  // wait follows the drop.
  w.Run(0.5);  // the wall tween runs on real time
  EXPECT_FLOAT_EQ(inner->wallTrans->transform().localPosition().y, inner->downF) << "lowered under the trap";
  // Destroying the trap must also undo what hovering did to the cell, or the wall would stay down
  // with nothing standing on it.
  w.traps->StopNewTrapDrag();
  EXPECT_FALSE(w.traps->tempTrap);
  w.Run(0.5);
  EXPECT_FLOAT_EQ(inner->wallTrans->transform().localPosition().y, 1.0f) << "the wall is up again";
}

TEST(TrapPlacement, LimitsCountBoughtTrapsButNotDefaultOnesAndGrowWithLimitBuffs) {
  TrapWorld w;
  w.traps->SetTempTrapInfoLimitNum(kThorn, 2, 100);
  // Starts at -1 so that the 0 below must have been written by the call: the limit is returned,
  // and the number of counted traps comes back through the argument.
  int cur = -1;
  EXPECT_EQ(w.traps->GetTrapLimitNumber(kThorn, cur), 2);
  EXPECT_EQ(cur, 0);
  EXPECT_FALSE(w.traps->IsFullLimit(kThorn));
  ASSERT_NE(w.Place(TrapEnum::GroundThorn, 1, 1, DirectionType::Forward), nullptr);
  ASSERT_NE(w.Place(TrapEnum::GroundThorn, 2, 1, DirectionType::Forward), nullptr);
  EXPECT_TRUE(w.traps->IsFullLimit(kThorn));
  EXPECT_EQ(w.Place(TrapEnum::GroundThorn, 3, 1, DirectionType::Forward), nullptr);
  // A default thorn never counts.
  w.traps->DefaultCreateTrap(kThorn, DirectionType::Forward, w.Cell(6, 1));
  // A default trap appears half a second after the call, so the test waits a little longer before
  // counting.
  w.Run(0.6);
  // Three thorns are alive but the count stays at 2, so the limit can't be checked by counting the
  // traps on the map.
  EXPECT_EQ(LiveTraps(w), 3);
  w.traps->GetTrapLimitNumber(kThorn, cur);
  EXPECT_EQ(cur, 2);
  // One limit buff for the thorn (and one for another trap) allows a third.
  auto table = std::make_shared<WaveSelectConfig>();
  auto row = [](int id, int type, int target, int up) {
    return std::vector<std::string>{std::to_string(id), "90", "1", "1", std::to_string(type), std::to_string(target),
                                    std::to_string(up), "5", "-", "icon", "0", "-", "0", "1", "0"};
  };
  ASSERT_TRUE(table->reset({row(901, 2, kThorn, 3), row(902, 2, kWallThorn, 3), row(903, 2, kThorn, 1)}).ok());
  w.config->_waveSelectConfig = table;
  w.waveSelect().cardIdList = {901, 902, 903};
  EXPECT_EQ(w.traps->GetTrapLimitNumber(kThorn, cur), 3) << "each limit row counts 1 whatever its value";
  EXPECT_FALSE(w.traps->IsFullLimit(kThorn));
  EXPECT_NE(w.Place(TrapEnum::GroundThorn, 3, 1, DirectionType::Forward), nullptr);
  EXPECT_TRUE(w.traps->IsFullLimit(kThorn));
  // Several thorns stand on the map and the answer is still 1, so this counts kinds of trap, not
  // traps.
  EXPECT_EQ(w.traps->GetTrapEnumNumber(), 1);
}

// ---------------------------------------------------------------- default traps

TEST(TrapDefault, PlacedHalfASecondAfterItsCellEffectWithItsSmokeOnTheCell) {
  TrapWorld w;
  engine::GameObject* smoke = w.world.CreateTemplate("Smoke");
  w.traps->smokeEffect = smoke;
  GroundUnit* cell = w.Cell(4, 3);
  w.traps->DefaultCreateTrap(kThorn, DirectionType::Back, cell);
  // About 0.47 s, just short of the half second; two more ticks cross it. Together the two waits
  // pin the delay from both sides.
  w.Run(15 * kDt);
  EXPECT_TRUE(cell->trapList.empty());
  EXPECT_EQ(w.audio().CountStarts("sfx_trap_placed"), 0);
  w.Run(2 * kDt);  // 0.53 s
  ASSERT_EQ(cell->trapList.size(), 1u);
  TrapBox* t = cell->trapList.front().Get();
  // A default trap arrives bought and running without passing through the panel. Its isCountLinmit
  // flag is true even though such a trap is left out of the limit count.
  EXPECT_TRUE(t->isDefaultTrap && t->isCountLinmit && t->isBuy && t->isStartRun);
  EXPECT_EQ(t->direction(), DirectionType::Back);
  EXPECT_EQ(TrapSpawner::SellPrice(*t), 0);
  // The smoke showed where the trap stands.
  PoolSpawn* pool = w.world.Get<PoolManager>().FindPool("Smoke");
  ASSERT_NE(pool, nullptr);
  ASSERT_EQ(pool->transform().childCount(), 1u);
  const engine::Vector3 at = pool->transform().GetChild(0)->position();
  EXPECT_FLOAT_EQ(at.x, 4.0f);
  EXPECT_FLOAT_EQ(at.z, 3.0f);
  EXPECT_FLOAT_EQ(at.y, 1.05f);
  // Brings the total to about 1.03 s, just past the second after which the placing sound is due.
  w.Run(0.5);
  EXPECT_EQ(w.audio().CountStarts("sfx_trap_placed"), 1) << "its placing sound 1 s after the effect";
}

TEST(TrapDefault, ASpecialLevelsDefaultTrapCannotBeSelected) {
  TrapWorld w;
  w.traps->DefaultCreateTrap(kThorn, DirectionType::Forward, w.Cell(2, 1));
  w.Run(0.6);
  TrapBox* t = w.Cell(2, 1)->trapList.front().Get();
  // The same trap is tapped twice and the flag alone changes in between, so the refusal comes from
  // the special level.
  w.sc->IsSpecialLevel = true;
  w.traps->PointClickTrap(t);
  EXPECT_FALSE(w.traps->tempTrap);
  w.sc->IsSpecialLevel = false;
  w.traps->PointClickTrap(t);
  EXPECT_EQ(w.traps->tempTrap.Get(), t);
}

// ---------------------------------------------------------------- tutorial

TEST(TrapTutorial, TheTaughtTrapMustStandOnTheTaughtCell) {
  TrapWorld w;
  // Taken by reference, so tips opened later show up in it.
  std::vector<int>& tips = w.GuideTips();
  w.guide().SetCurGuideStep(GuideStepEnum::FirstLevel_GroundThornTeaching);
  w.traps->CreateTrapById(kThorn);
  TrapBox* t = w.traps->tempTrap.Get();
  w.traps->TrapMove(w.Cell(2, 3));
  // A count of 0 is what makes a cell unfit, so the lesson blocks other cells by the same path as
  // a cell where no facing fits.
  EXPECT_EQ(t->GetDirectionNumber(), 0) << "off the taught cell, though it fits";
  w.traps->TrapMove(w.Cell(3, 3));
  EXPECT_EQ(t->GetDirectionNumber(), 4);
  // Dropping it there opens the panel and moves the lesson on to the buy button.
  w.traps->StopNewTrapDrag();
  EXPECT_EQ(tips, std::vector<int>{107});
  EXPECT_EQ(w.guide().CurGuideStep(), GuideStepEnum::Empty);
  // Other traps are free during the lesson.
  w.guide().SetCurGuideStep(GuideStepEnum::FirstLevel_GroundThornTeaching);
  w.traps->CreateTrapById(kWallThorn);
  w.traps->TrapMove(w.Cell(3, 0));
  EXPECT_GT(w.traps->tempTrap->GetDirectionNumber(), 0);
}

// (4, 2) is a wall with floor on its four sides.
constexpr const char* kLessonMap = R"({
  "format": 1, "name": "Lesson", "origin": [0, 0, 0],
  "rows": ["#######", "#.....#", "#...#.#", "#.....#", "#######"]
})";

TEST(TrapTutorial, TheWallThornLessonWantsItsWallAndTurnsTheThornLeft) {
  TrapWorld w(kLessonMap);
  std::vector<int>& tips = w.GuideTips();
  w.guide().SetCurGuideStep(GuideStepEnum::FirstLevel_WallThornTeaching);
  w.traps->CreateTrapById(kWallThorn);
  TrapBox* t = w.traps->tempTrap.Get();
  w.traps->TrapMove(w.Cell(1, 0));
  EXPECT_EQ(t->GetDirectionNumber(), 0) << "a fitting wall, but not the taught one";
  w.traps->TrapMove(w.Cell(4, 2));
  EXPECT_EQ(t->GetDirectionNumber(), 4);
  // Turned away from Left, the facing a new trap starts with, so that Left after the drop must
  // come from the lesson.
  t->TurnRoundTo(DirectionType::Forward);
  w.traps->StopNewTrapDrag();
  EXPECT_EQ(t->direction(), DirectionType::Left);
  EXPECT_EQ(tips, std::vector<int>{109});
}

TEST(TrapTutorial, ThePanelButtonsMoveTheLessonsOn) {
  struct Case {
    int step;
    bool turn;      // press a turn button, else buy
    int nextTip;    // the tip opened next (0: none)
    bool recorded;  // the step is recorded as done and the game unpaused
  };
  const Case cases[] = {{107, false, 108, false}, {110, false, 199, false}, {799, false, 0, true},
                        {599, false, 0, true},    {109, true, 110, false},  {508, true, 599, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    TrapWorld w;
    // The trap is dragged and dropped before the step is set, so the drop itself can't open a tip
    // or use up the step; what follows comes from the button press.
    w.traps->CreateTrapById(kThorn);
    w.traps->TrapMove(w.Cell(2, 1));
    w.traps->StopNewTrapDrag();
    std::vector<int>& tips = w.GuideTips();
    w.guide().SetCurGuideStep(static_cast<GuideStepEnum>(c.step));
    // Paused beforehand to tell the two outcomes apart: a step that opens another tip leaves the
    // game paused, and one that ends its lesson is recorded and resumes it.
    w.gm().SetIsPause(true);
    if (c.turn) w.traps->GetBoxUI()->Btn_OnNewTurnRoundClick(1);
    else w.traps->GetBoxUI()->Btn_OnSureClick();
    EXPECT_EQ(tips, c.nextTip ? std::vector<int>{c.nextTip} : std::vector<int>{});
    EXPECT_EQ(w.guide().guideStepList(),
              c.recorded ? std::vector<GuideStepEnum>{static_cast<GuideStepEnum>(c.step)} : std::vector<GuideStepEnum>{});
    EXPECT_EQ(w.gm().IsPause(), !c.recorded);
    EXPECT_EQ(w.guide().CurGuideStep(), GuideStepEnum::Empty) << "the step was reset";
  }
}

TEST(TrapTutorial, GuideStepsSetWhichPanelButtonsWork) {
  struct Case {
    int step;
    bool right, left, del, buy;
  };
  // Steps 107, 110, 599 and 799 leave buying alone, 109 the right turn and 508 the left turn.
  // Steps without a rule of their own, such as 106, enable all four.
  const Case cases[] = {{0, true, true, true, true},      {107, false, false, false, true},
                        {109, true, false, false, false}, {110, false, false, false, true},
                        {599, false, false, false, true}, {799, false, false, false, true},
                        {508, false, true, false, false}, {106, true, true, true, true}};
  // One world serves all the cases, so the buttons keep their state from one to the next. Step 106
  // comes after 508, which switched three off, and so shows that they are switched on again.
  TrapWorld w;
  engine::GameObject* panel = w.world.CreateObject("Panel");
  panel->SetActive(false);
  auto* ui = panel->AddComponent<TrapBoxUI>();
  auto button = [&](const char* name) {
    engine::GameObject* go = w.world.CreateObject(name, &panel->transform());
    return go->AddComponent<engine::UIButton>();
  };
  engine::UIButton* right = button("Right");
  engine::UIButton* left = button("Left");
  engine::UIButton* del = button("Delete");
  engine::UIButton* buy = button("Buy");
  ui->turnRoundRightBtnGo = right->gameObject();
  ui->teurnRoundLeftBtnGo = left->gameObject();
  ui->deleteBtnGo = del->gameObject();
  ui->buyBtnGo = buy->gameObject();
  w.traps->boxUI = ui;
  for (const Case& c : cases) {
    w.traps->GuideUICtrl(static_cast<GuideStepEnum>(c.step));
    EXPECT_EQ(right->interactable, c.right) << c.step;
    EXPECT_EQ(left->interactable, c.left) << c.step;
    EXPECT_EQ(del->interactable, c.del) << c.step;
    EXPECT_EQ(buy->interactable, c.buy) << c.step;
  }
}

// ---------------------------------------------------------------- looping sound

TEST(TrapSound, TheMowerLoopFollowsTheChickensInsideAnyMower) {
  TrapWorld w;
  // Raises the limit to 3 so that all three mowers can be bought.
  w.traps->SetTempTrapInfoLimitNum(static_cast<int>(TrapEnum::LawnMower), 3, 160);
  std::vector<TrapBox_LawnMower*> mowers;
  for (int x : {2, 4, 6}) {
    // The cast gives null both when the placing failed and when another class was created; either
    // way the assert stops the test before the trigger is used.
    auto* m = dynamic_cast<TrapBox_LawnMower*>(w.Place(TrapEnum::LawnMower, x, 1, DirectionType::Forward));
    ASSERT_NE(m, nullptr);
    mowers.push_back(m);
  }
  w.traps->UpdateLawnMoverPlaysound();
  EXPECT_FALSE(SoundPlays(w, "sfx_lawn_mower"));
  // Stands on the middle mower alone, so one occupied mower out of three must be enough to start
  // the loop.
  EnemyBase* e = w.AddEnemy(4, 1);
  w.Step(2);
  EXPECT_EQ(mowers[1]->trigger->Count(), 1u);
  w.traps->UpdateLawnMoverPlaysound();
  EXPECT_TRUE(SoundPlays(w, "sfx_lawn_mower"));
  // The chicken walks out alive: the next tick, empty, stops the loop.
  e->transform().SetPosition({4.0f, 0.5f, 3.0f});
  // No direct call to the update here, unlike above: the running battle has to notice the empty
  // mower and stop the loop by itself.
  w.Run(1.1);
  EXPECT_EQ(mowers[1]->trigger->Count(), 0u);
  EXPECT_FALSE(SoundPlays(w, "sfx_lawn_mower"));
}

}  // namespace
}  // namespace game::traptest

namespace game::traptest {
namespace {

// ---------------------------------------------------------------- endless debuffs

// Debuffs of the endless run: floor damage -20 %, floor cool-down +20 %, at most 2 of a kind.
void EndlessRun(TrapWorld& w) {
  auto debuffs = std::make_shared<DeBuffConfig>();
  ASSERT_TRUE(debuffs->reset({{"1", "2", "1", "101", "Blunt", "-", "-20", "1"},
                              {"2", "2", "1", "103", "Stiff", "-", "20", "2"},
                              {"3", "3", "1", "105", "Short", "-", "2", "3"}})
                  .ok());
  // The same table goes to both the config and the data tables, so whichever of them is asked
  // gives the same debuffs.
  w.config->_deBuffConfig = debuffs;
  w.world.Get<DataTables>().SetDeBuffConfig(debuffs);
  // The stored run ends in 1,2,3, the ids of the three rows above; with other ids these debuffs
  // would not be the ones in force.
  w.world.settings().SetString(LevelDataMgr::Key_Wickmere_EndlessLevelData, "1,1/1,2,3");
}

TEST(TrapEndless, DebuffsLowerFloorTrapsAndLimitEveryNonSpecialCard) {
  TrapWorld w(kTestMap, EndlessRun);
  // The flag comes first and the rebuild second, because the limits are read from the rebuilt
  // rows.
  w.sc->IsEndlessLevel = true;
  w.traps->InitTrapListInfo();
  EXPECT_EQ(w.traps->GetTempTrapInfo(kThorn)->limitNum, 2);
  EXPECT_EQ(w.traps->GetTempTrapInfo(kWallThorn)->limitNum, 2);
  EXPECT_EQ(w.traps->GetTempTrapInfo(static_cast<int>(TrapEnum::JokerBox))->limitNum, 1)
      << "special cards keep their own limit";
  TrapBox* thorn = w.Place(TrapEnum::GroundThorn, 2, 1, DirectionType::Forward);
  ASSERT_NE(thorn, nullptr);
  // 20 % off a damage of 10 leaves 8, and 20 % on top of a cool-down of 1.5 gives 1.8. The values
  // are read from the placed trap's own row.
  EXPECT_FLOAT_EQ(thorn->m_TrapInfo.damage, 8.0f);
  EXPECT_FLOAT_EQ(thorn->m_TrapInfo.cd, 1.8f);
  TrapBox* wall = w.Place(TrapEnum::WallThorn, 3, 0, DirectionType::Forward);
  ASSERT_NE(wall, nullptr);
  EXPECT_FLOAT_EQ(wall->m_TrapInfo.damage, 12.0f) << "a wall trap takes no floor debuff";
}

// ---------------------------------------------------------------- removal, marker, conveyor

TEST(TrapRemoval, AnExploderTakesBoughtTrapsOnlyAndClearingTakesThemAll) {
  TrapWorld w;
  TrapBox* bought = w.Place(TrapEnum::GroundThorn, 2, 1, DirectionType::Forward);
  w.traps->CreateTrapById(kThorn);
  engine::Ref<TrapBox> waiting = w.traps->tempTrap;
  w.traps->TrapMove(w.Cell(4, 1));
  waiting->NewDeleteTrap();
  EXPECT_TRUE(waiting) << "an unbought trap is left alone";
  // Taken while the trap still lives, so that its end can be seen after the next call.
  engine::Ref<TrapBox> ref(bought);
  bought->NewDeleteTrap();
  EXPECT_FALSE(ref);
  EXPECT_TRUE(w.Cell(2, 1)->trapList.empty());
  w.traps->StopNewTrapDrag();
  w.Place(TrapEnum::GroundThorn, 6, 3, DirectionType::Forward);
  w.traps->ResetTrap();
  // Checks the list itself and not the live count: a reset must leave no dead references behind
  // either.
  EXPECT_TRUE(w.traps->trapItemList.empty());
  EXPECT_FALSE(waiting);
  EXPECT_FALSE(w.traps->GetBoxUI()->gameObject()->activeSelf()) << "hidden at once";
}

TEST(TrapMarker, TheCooldownMarkerShowsWhileTheCutRuns) {
  TrapWorld w;
  TrapBox* t = w.Place(TrapEnum::GroundThorn, 2, 1, DirectionType::Forward);
  t->buffModePrefab = w.world.CreateTemplate("CutMarker");
  w.skill->OnStartCutCdAction.Raise(0.8f);
  ASSERT_TRUE(t->buffMode);
  // The object is remembered before the cut ends, because the trap lets go of it then. The pointer
  // stays valid since the marker goes back to its pool and is not destroyed.
  engine::GameObject* marker = t->buffMode.Get();
  EXPECT_TRUE(marker->activeSelf());
  EXPECT_EQ(marker->transform().parent(), &t->transform());
  w.skill->OnEndCutCdAction.Raise(1.0f);
  EXPECT_FALSE(t->buffMode);
  EXPECT_FALSE(marker->activeSelf()) << "back in the pool";
}

TEST(TrapConveyor, TheConveyorTextureScrollsOnRealTime) {
  TrapWorld w;
  engine::GameObject* go = w.world.CreateObject("Spawner2");
  // Inactive until the material's name is set, so the component starts with the name already in
  // place.
  go->SetActive(false);
  go->AddComponent<TrapSpawner>()->conveyorMat = "Conveyor";
  go->SetActive(true);
  auto mat = w.world.Get<engine::MaterialLibrary>().Find("Conveyor");
  ASSERT_NE(mat, nullptr);
  // With the battle's time stopped, the texture can move on real time alone.
  w.gm().SetTimeScale(0.0f);
  w.Run(0.5);
  // The offset runs from 1 down to 0 in a second: 1 - 0.5 = 0.5 here. After 1.25 s it is 0.25 s
  // into the second round, so 1 - 0.25 = 0.75; scrolling upwards would give 0.25 there. The
  // tolerance allows for a tick of about 0.03 s.
  EXPECT_NEAR(mat->mainTextureOffset().y, 0.5f, 0.05f);
  w.Run(0.75);
  EXPECT_NEAR(mat->mainTextureOffset().y, 0.75f, 0.05f) << "restarted from 1 after a second";
}

}  // namespace
}  // namespace game::traptest
