// The endless debuff marks of a carried-card slot: weakened icons by trap kind with one flash,
// the low-gold warning, and the forbidden mark that refuses a drag.
#include <gtest/gtest.h>

#include "battle/SceneControl.h"
#include "battle/world/DebuffInsideCtrl.h"
#include "battle_ui/cards/UITrapCheckedItem.h"
#include "battle_ui/cards/UITrapDebuffEffect.h"
#include "battle_ui/cards/UITrapDrag.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/ContentChecker.h"
#include "core/data/DataTables.h"
#include "core/data/LevelDataMgr.h"
#include "engine/GameObject.h"
#include "engine/SettingsStore.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace game {
namespace {

// A world of the shipped tables whose endless record holds the given debuff ids, with an
// endless battle state and one slot card carrying its marks.
class DebuffMarks {
 public:
  // The endless record goes into the settings before the first Get call on the world, so a data
  // manager that reads it when created finds the debuff ids. Everything the marks look up, meaning
  // tables, battle state and slot, is in place before the object is switched off and on at the
  // end.
  explicit DebuffMarks(const std::string& debuffIds) {
    world.settings().SetString(LevelDataMgr::Key_Wickmere_EndlessLevelData, "1,1/" + debuffIds);
    EXPECT_TRUE(tables.LoadFolder("content/tables"));
    ConfigAssetsMgr::Instance(world)._trapConfig = tables.tables().trapConfig;
    auto& data = world.Get<DataTables>();
    data.SetTrapConfig(tables.tables().trapConfig);
    data.SetDeBuffConfig(tables.tables().deBuffConfig);
    data.SetLevelConfig(tables.tables().levelConfig);
    sc = world.CreateObject("Battle")->AddComponent<SceneControl>();
    sc->IsEndlessLevel = true;
    engine::GameObject* go = world.CreateObject("Slot");
    slot = go->AddComponent<UITrapCheckedItem>();
    marks = go->AddComponent<UITrapDebuffEffect>();
    slot->debuffEffectC = marks;
    // Each pointer names a reference field of the marks, so one loop gives every field its own
    // object. They are all children of the slot and share the name "Mark", which keeps them out of
    // the count in Flashes.
    for (auto* icon : {&marks->groundDamageDownIcon, &marks->groundCDDownIcon, &marks->wallDamageDownIcon,
                       &marks->wallCDDownIcon, &marks->limitMoneyIcon, &marks->limitMoneyEffectGo,
                       &marks->forbiddenGo, &marks->constantGo})
      *icon = world.CreateObject("Mark", &go->transform());
    // The flash template is inactive and has no parent. Flashes looks only at children of the
    // slot, so it counts the copies made there and not the template.
    flash = world.CreateObject("WeakFlash");
    flash->SetActive(false);
    marks->weakEffectGo = flash;
    // The marks were added to an active object while their fields were still empty. Switching the
    // object off and on enables them once more with every reference set.
    marks->gameObject()->SetActive(false);
    marks->gameObject()->SetActive(true);
  }
  // Reads the object's own active flag, whatever its parents' state, and needs a reference that
  // has been set.
  static bool On(const engine::Ref<engine::GameObject>& g) { return g.Get()->activeSelf(); }
  // Each comparison adds 0 or 1, so the result is the number of flash copies still hanging under
  // the slot.
  int Flashes() {
    int n = 0;
    for (engine::Transform* c : marks->transform().children()) n += c->gameObject()->name() == "WeakFlash";
    return n;
  }

  engine::World world;
  ContentChecker tables;
  SceneControl* sc = nullptr;
  UITrapCheckedItem* slot = nullptr;
  UITrapDebuffEffect* marks = nullptr;
  engine::GameObject* flash = nullptr;
};

TEST(DebuffMarks, AWallCooldownDebuffMarksOnlyWallCards) {
  DebuffMarks m("9");  // Rusty Walls: wall traps recharge slower
  EXPECT_EQ(m.marks->checkedItem.Get(), m.slot) << "taken from the same object";
  // The slot's trap id is set before the event is raised, because the marks are judged by the card
  // the slot holds at that moment. The same debuff and slot are tried with a floor kind first and
  // a wall kind second, so only the kind can make the difference.
  m.slot->trapId = static_cast<int>(TrapEnum::GroundThorn);
  m.world.Get<DebuffInsideCtrl>().OnFinishPlayingBuffAction.Raise();
  EXPECT_FALSE(DebuffMarks::On(m.marks->groundCDDownIcon));
  EXPECT_EQ(m.Flashes(), 0);
  m.slot->trapId = static_cast<int>(TrapEnum::WallThorn);
  m.world.Get<DebuffInsideCtrl>().OnFinishPlayingBuffAction.Raise();
  EXPECT_TRUE(DebuffMarks::On(m.marks->wallCDDownIcon));
  EXPECT_FALSE(DebuffMarks::On(m.marks->wallDamageDownIcon));
  EXPECT_EQ(m.Flashes(), 1);
}

TEST(DebuffMarks, ADamageDownDebuffWithItsNegativeValueMarksFloorCards) {
  DebuffMarks m("1");  // Dull Spikes: -10 %
  m.slot->trapId = static_cast<int>(TrapEnum::GroundThorn);
  // WeakDebuff is called directly here, without the event that the previous test raises.
  m.marks->WeakDebuff();
  EXPECT_TRUE(DebuffMarks::On(m.marks->groundDamageDownIcon));
  EXPECT_FALSE(DebuffMarks::On(m.marks->groundCDDownIcon));
}

TEST(DebuffMarks, OnlyEndlessLevelsAreMarked) {
  DebuffMarks m("9,16");
  // The flag is cleared after the constructor has enabled the marks, so it has to be respected
  // when WeakDebuff and the gold event run. Both calls would otherwise leave a mark: debuff 9
  // concerns wall cards, and 10 gold is below the limit of 100.
  m.sc->IsEndlessLevel = false;
  m.slot->trapId = static_cast<int>(TrapEnum::WallThorn);
  m.marks->WeakDebuff();
  m.sc->OnCurLevelGoldChangeAction.Raise(10);
  EXPECT_FALSE(DebuffMarks::On(m.marks->wallCDDownIcon));
  EXPECT_FALSE(DebuffMarks::On(m.marks->limitMoneyIcon));
}

TEST(DebuffMarks, TheLowGoldWarningShowsBelow100) {
  DebuffMarks m("16");  // Tight Budget
  // The values alternate between shown and hidden, so every step has to change both objects and a
  // stale state cannot pass. The limit itself is excluded: 99 warns, 100 does not.
  for (auto [gold, on] : {std::pair{99, true}, std::pair{100, false}, std::pair{0, true}, std::pair{500, false}}) {
    m.sc->OnCurLevelGoldChangeAction.Raise(gold);
    EXPECT_EQ(DebuffMarks::On(m.marks->limitMoneyIcon), on) << gold;
    EXPECT_EQ(DebuffMarks::On(m.marks->limitMoneyEffectGo), on) << gold;
  }
}

TEST(DebuffMarks, ForbiddenAndLockedCardsRefuseDragsAndTaps) {
  DebuffMarks m("1");
  m.slot->trapId = static_cast<int>(TrapEnum::GroundThorn);
  m.marks->SetForbiddenState(true);
  EXPECT_TRUE(DebuffMarks::On(m.marks->forbiddenGo));
  // With the card choice marked as finished, the refused drag can only be put down to the
  // forbidden mark and not to a choice still running.
  m.sc->IsFinishSelect = true;
  auto* drag = m.slot->gameObject()->AddComponent<UITrapDrag>();
  engine::PointerEventData e;
  drag->OnBeginDrag(e);
  EXPECT_FALSE(drag->isDrag);
  // The constant state is a second lock beside the forbidden one, with its own object, and the end
  // of the card choice lifts it.
  m.marks->SetConstantState(true);
  EXPECT_TRUE(DebuffMarks::On(m.marks->constantGo));
  m.world.Get<DebuffInsideCtrl>().OnFinishSelectTrapCardAction.Raise();
  EXPECT_FALSE(m.marks->isConstant) << "the card choice's end unlocks";
  EXPECT_FALSE(DebuffMarks::On(m.marks->constantGo));
}

}  // namespace
}  // namespace game
