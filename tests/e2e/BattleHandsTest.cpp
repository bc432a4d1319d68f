// The battle commands act as a player's hands on the shipped game: `place` drags the carried
// card (or the belt card) onto a cell through the same path as `drag`, and whatever a player
// could not do is refused with its reason, in the same words for `place` and for a `drag`.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/SceneControl.h"
#include "battle/bot/SpecialBeltBot.h"
#include "battle/map/GroundUnit.h"
#include "battle/special/NewTrap_ShootCannon.h"
#include "battle/frontend/BattleHands.h"
#include "battle/life/BattleLife.h"
#include "battle/life/BattlePreparation.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/trap/TrapSpawner.h"
#include "battle_ui/PlayWindow.h"
#include "battle_ui/TrapPoolSelectCtrl.h"
#include "battle_ui/belt/TrapBeltControl.h"
#include "battle_ui/cards/UITrapCheckedItem.h"
#include "battle_ui/cards/UITrapDebuffEffect.h"
#include "battle_ui/wave/WaveSelectCtrl.h"
#include "core/data/CardDataMgr.h"
#include "core/ui/UIMgr.h"
#include "tests/support/LogGuard.h"
#include "tests/support/ShippedFrontEnd.h"

namespace game {
namespace {

constexpr const char* kSlots = "UI/PlayWindow/NormalPanel/Slots/";

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// The screen point a finger lifts at for the card of trap id to land on cell (x, y), as "X Y".
std::string FingerText(test::ShippedFrontEnd& g, int trapId, int x, int y) {
  BattleHands::Card card;
  MapClip* map = MapControl::Instance(g.world)->m_MapClip.Get();
  GroundUnit* cell = map ? map->GetGroundUnitByMapId({static_cast<float>(x), static_cast<float>(y)}) : nullptr;
  engine::Vector2 finger;
  if (!BattleHands::FindCard(g.world, trapId, card).empty() || !BattleHands::FingerOn(g.world, card, cell, finger))
    return "0 0";
  return std::to_string(static_cast<int>(finger.x)) + " " + std::to_string(static_cast<int>(finger.y));
}

// A screen point, as "X Y", whose aim meets no map cell.
std::string OffMap(test::ShippedFrontEnd& g) {
  for (int y = 1900; y > 0; y -= 40)
    for (int x : {20, 540, 1060})
      if (!BattleHands::CellUnder(g.world, {static_cast<float>(x), static_cast<float>(y)}))
        return std::to_string(x) + " " + std::to_string(y);
  return "0 0";
}

UITrapCheckedItem* SlotOf(test::ShippedFrontEnd& g, int trapId) {
  for (const auto& r : TrapPoolSelectCtrl::Instance(g.world)->checkedTrapList)
    if (r && r->trapId == trapId) return r.Get();
  return nullptr;
}

struct Refusal {
  const char* what;
  std::function<void(test::ShippedFrontEnd&)> arrange;  // sets the battle up for the case
  std::string place;                                // the place command
  std::string dragSlot;                             // the slot a drag starts from ("": none)
  std::function<std::string(test::ShippedFrontEnd&)> dragTo;  // where it lifts, "X Y"
  std::string answer;                               // the reason both give
};

TEST(BattleHands, PlaceAndDragRefuseWhatAPlayerCouldNotDoWithTheSameReason) {
  test::LogGuard log;
  test::ShippedFrontEnd g;
  ASSERT_TRUE(g.serverUp) << g.error;
  ASSERT_FALSE(test::ShippedFrontEnd::Builtin(false).empty()) << g.error;
  ASSERT_TRUE(g.Boot()) << g.out.str();
  // A card owned but left at home, beside the two a new player carries.
  g.world.Get<CardDataMgr>().UnlockCard(10103);
  ASSERT_EQ(g.Run("battle 1\n"),
            "Level 1 prepared. Gold 300 | House 10/10 | Wave 0/3\n"
            "Cards Trap10101 Trap10102 Empty Empty Empty | chosen\n");
  ASSERT_EQ(g.Run("place 10101 2 7 forward\n"), "placed GroundThorn at (2, 7); gold 200\n");

  auto gold = [](int v) { return [v](test::ShippedFrontEnd& s) { SceneControl::Instance(s.world)->CurLevelGold = v; }; };
  const std::vector<Refusal> cases = {
      {"a card left at home", nullptr, "place 10103 4 7 forward", "", nullptr,
       "card 10103 is not carried (carried: 10101 10102)"},
      {"a card not owned", nullptr, "place 10204 4 7 forward", "", nullptr, "card 10204 is not owned"},
      {"no such card", nullptr, "place 99999 4 7", "", nullptr, "there is no card 99999"},
      {"a card the level forbids",
       [](test::ShippedFrontEnd& s) { SlotOf(s, 10102)->debuffEffectC->isForbidden = true; }, "place 10102 3 8",
       "Slot1", [](test::ShippedFrontEnd& s) { return FingerText(s, 10102, 3, 8); }, "card 10102 is forbidden on this level"},
      {"gold short", gold(99), "place 10101 4 7 forward", "Slot0",
       [](test::ShippedFrontEnd& s) { return FingerText(s, 10101, 4, 7); }, "not enough gold: card 10101 costs 100, gold 99"},
      {"an occupied cell", gold(500), "place 10101 2 7 forward", "Slot0",
       [](test::ShippedFrontEnd& s) { return FingerText(s, 10101, 2, 7); }, "cell (2, 7) holds a trap already"},
      {"a cell off the map", nullptr, "place 10101 40 7 forward", "Slot0", OffMap, "off the map"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.arrange) c.arrange(g);
    const int goldBefore = SceneControl::Instance(g.world)->CurLevelGold;
    const std::string placed = g.Run(c.place + "\n");
    EXPECT_NE(placed.find("error: place: "), std::string::npos) << placed;
    EXPECT_NE(placed.find(c.answer), std::string::npos) << placed;
    if (!c.dragSlot.empty()) {
      const std::string dragged = g.Run("drag " + std::string(kSlots) + c.dragSlot + " " + c.dragTo(g) + " 20\n");
      EXPECT_NE(dragged.find("error: drag: "), std::string::npos) << dragged;
      EXPECT_NE(dragged.find(c.answer), std::string::npos) << dragged;
      g.Run("wait 0.5\n");
    }
    // Nothing was bought by a refused placement.
    EXPECT_EQ(SceneControl::Instance(g.world)->CurLevelGold, goldBefore);
    if (UITrapCheckedItem* slot = SlotOf(g, 10102)) slot->debuffEffectC->isForbidden = false;
  }

  // The same cards go down where a player may put them, through the same drag.
  SceneControl::Instance(g.world)->CurLevelGold = 300;
  EXPECT_EQ(g.Run("place 10101 4 7 forward\n"), "placed GroundThorn at (4, 7); gold 200\n");
  EXPECT_EQ(g.Run("drag " + std::string(kSlots) + "Slot0 " + FingerText(g, 10101, 5, 7) + " 20\n"), "");
  EXPECT_EQ(g.Run("buy\n"), "bought; gold 100\n");
  EXPECT_TRUE(log.Clean()) << log.Text();
}

// A special level's belt: only what lies on the belt can be dragged, and a bomb only onto a
// cannon.
TEST(BattleHands, OnASpecialLevelOnlyBeltCardsArePlaced) {
  test::LogGuard log;
  // The level is prepared here as the special-level dialog does, without the dialog's chapter
  // choice: the enemies keep their normal look and the HUD bars have no template.
  log.Allow("a bar template is not set");
  test::ShippedFrontEnd g;
  ASSERT_TRUE(g.Boot()) << g.out.str();
  engine::World& w = g.world;
  SceneControl& scene = BattlePreparation::EnsureBattleScene(w);
  MapControl* mc = MapControl::Instance(w);
  TrapSpawner* traps = TrapSpawner::Instance(w);
  ASSERT_TRUE(mc && traps);
  scene.ClearScene();
  scene.IsSpecialLevel = true;
  scene.IsEndlessLevel = false;
  traps->InitTrapListInfo();
  scene.CurLevelPro = 1;
  mc->CreateMapPro(1);
  if (WaveSelectCtrl* waves = WaveSelectCtrl::Instance(w)) waves->ResetList();
  if (BattleLife* life = BattleLife::Instance(w)) life->ResetOutcome();
  UIMgr::Instance(w)->ChangeWindow(UIWindowID::Playing);
  g.Run("wait 1\n");
  TrapBeltControl* belt = TrapBeltControl::Instance(w);
  ASSERT_NE(belt, nullptr);
  scene.IsFinishSelect = true;
  scene.isStartStatictisTime = true;
  belt->Btn_OnStartGame(false, belt->curChapterId);
  g.Run("wait 12\n");
  ASSERT_FALSE(belt->trapList.empty());

  BattleHands::Card first;
  ASSERT_TRUE(BattleHands::CardOf(belt->trapList.front().Get(), first));
  const std::string refused = g.Run("place 999 4 4\n");
  EXPECT_NE(refused.find("error: place: no belt card 999 on the belt (it holds: " + std::to_string(first.trapId)),
            std::string::npos)
      << refused;
  // A bomb goes onto a cannon, not onto a bare cell.
  if (first.bomb) {
    std::vector<NewTrap_ShootCannon*> cannons = w.FindObjectsOfType<NewTrap_ShootCannon>();
    ASSERT_FALSE(cannons.empty());
    GroundUnit* cannonCell =
        BattleHands::CellUnder(w, SpecialBeltBot::FingerFor(w, cannons.front()->transform().position()));
    ASSERT_NE(cannonCell, nullptr);
    MapClip* map = mc->m_MapClip.Get();
    ASSERT_NE(map, nullptr);
    for (const auto& r : map->groundList)
      if (GroundUnit* bare = r.Get(); bare && bare != cannonCell && !BattleHands::CannonOn(w, bare)) {
        const std::string at = BattleHands::CellName(*bare);
        const std::string x = at.substr(1, at.find(',') - 1), y = at.substr(at.find(' ') + 1, at.size() - at.find(' ') - 2);
        EXPECT_EQ(g.Run("place " + std::to_string(first.trapId) + " " + x + " " + y + "\n"),
                  "error: place: no cannon on cell " + at + "\n");
        break;
      }
  }
  // Belt card names never repeat while the belt runs, so each has a path of its own.
  for (const auto& r : belt->trapList) {
    if (r) {
      EXPECT_EQ(g.fe.ShownAt(r->transform().Path()).size(), 1u) << Quoted(r->transform().Path());
    }
  }
  EXPECT_TRUE(log.Clean()) << log.Text();
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A tap on the level panel's start button runs inside a frame; the battle it prepares is the
// one the battle command prepares between frames, and nothing tries to step a frame from there.
TEST(BattleHands, ALevelStartedByATapIsTheBattleTheCommandPrepares) {
  std::vector<std::string> nested;
  const uint64_t listener = engine::Log::AddMessageListener(
      [&](engine::LogLevel, std::string_view text, std::string_view) {
        if (text.find("inside a frame") != std::string_view::npos) nested.emplace_back(text);
      });
  std::string byTap, byCommand;
  {
    test::ShippedFrontEnd g;
    ASSERT_TRUE(g.Boot()) << g.out.str();
    EXPECT_EQ(g.Run("tap UI/MainWindow/Pages/LevelPanel/NormalPanel/StartBtn\nwait 6\n"), "");
    byTap = g.Run("status\n");
  }
  {
    test::ShippedFrontEnd g;
    ASSERT_TRUE(g.Boot()) << g.out.str();
    g.Run("battle 1\n");
    byCommand = g.Run("status\n");
  }
  engine::Log::RemoveMessageListener(listener);
  EXPECT_NE(byTap.find("Gold 300 | House 10/10 | Wave 0/3"), std::string::npos) << byTap;
  EXPECT_EQ(byTap, byCommand);
  EXPECT_TRUE(nested.empty()) << nested.front();
}

}  // namespace
}  // namespace game
