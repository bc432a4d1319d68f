// Skills, seen enemies, the hidden combo state and the menu event hub.
#include "core/data/PersonalActionMgr.h"
#include "core/data/SecretComboMgr.h"
#include "tests/core/data/DataTestWorld.h"

namespace game::test {
namespace {

class SmallManagersTest : public DataTest {};

// WallMastery has two rows, so the third raise leaves it at 2. The stored text keeps the order in
// which skills were first raised, 103 before 102, and the total adds the levels: 2 + 1 = 3.
TEST_F(SmallManagersTest, SkillsRiseToTheirTopAndStillWrite) {
  auto& skills = world->Get<TrapSkillDataMgr>();
  EXPECT_EQ(skills.GetTrapSkillInfo(TrapSkillEnum::WallMastery), nullptr);
  EXPECT_EQ(skills.GetTotalLevelTimes(), 0);
  for (int i = 0; i < 3; ++i) skills.TrapSkillLevelUp(TrapSkillEnum::WallMastery);
  EXPECT_EQ(skills.GetTrapSkillLevel(TrapSkillEnum::WallMastery), 2);
  EXPECT_TRUE(skills.IsFullLevel(TrapSkillEnum::WallMastery));
  skills.TrapSkillLevelUp(TrapSkillEnum::GroundMastery);
  EXPECT_EQ(Text("Key_Wickmere_TrapSkillData22"), "103,2/102,1/");
  EXPECT_EQ(skills.GetTrapSkillNaturalLevel(TrapSkillEnum::WallMastery), 2);
  EXPECT_EQ(skills.GetTotalLevelTimes(), 3);
  EXPECT_EQ(skills.GetTotalLevelTimes(TrapSkillQuality::Blue), 2);
  EXPECT_EQ(skills.GetTrapSkillInfo(TrapSkillEnum::GroundMastery, 4), nullptr);
  // Brings each skill in the table to its top: 3 + 2 + 1 = 6 levels.
  skills.LevelUpMaxTest();
  EXPECT_EQ(skills.GetTotalLevelTimes(), 6);
  EXPECT_EQ(Text("Key_Wickmere_TrapSkillData22"), "103,2/102,1/");  // the hook does not save
}

// The answer tells whether the enemy was seen before this call, and the flag decides whether the
// call records it. The first call with true therefore still answers false while storing "4,", and
// only the next one answers true.
TEST_F(SmallManagersTest, AnEnemyIsNewOnlyTheFirstTime) {
  auto& enemies = world->Get<EnemyDataMgr>();
  EXPECT_FALSE(enemies.IsEnemyUnLocked(4, false));
  EXPECT_EQ(Text("Key_Wickmere_EnemyData"), "<absent>");
  EXPECT_FALSE(enemies.IsEnemyUnLocked(4, true));
  EXPECT_TRUE(enemies.IsEnemyUnLocked(4, true));
  EXPECT_EQ(Text("Key_Wickmere_EnemyData"), "4,");
}

// The state is held in memory and not stored, so a restart drops Black. The test reads it through
// Instance(), which must lead to the manager of the current world after the restart as well.
TEST_F(SmallManagersTest, TheHiddenComboStartsNormalEveryRun) {
  world->Get<SecretComboMgr>().ChangeSecretState(GameSecretState::Black);
  EXPECT_EQ(SecretComboMgr::Instance().CurState(), GameSecretState::Black);
  Restart();
  EXPECT_EQ(SecretComboMgr::Instance().CurState(), GameSecretState::Normal);
}

// The token from Add is what ends a subscription. The lambda captures a local vector by reference,
// so it has to be removed before that vector goes away; the Shop event raised after the removal
// must leave the list with Card alone.
TEST_F(SmallManagersTest, MenuEventsReachOnlyCurrentSubscribers) {
  auto& hub = PersonalActionMgr::Instance();
  hub.OnTurnMenuAction.Raise(MenuItemType::Card);  // nobody listens: nothing happens
  std::vector<MenuItemType> got;
  auto token = hub.OnTurnMenuAction.Add([&](MenuItemType m) { got.push_back(m); });
  hub.OnTurnMenuAction.Raise(MenuItemType::Card);
  hub.OnTurnMenuAction.Remove(token);  // the bottom bar hidden
  hub.OnTurnMenuAction.Raise(MenuItemType::Shop);
  EXPECT_EQ(got, (std::vector<MenuItemType>{MenuItemType::Card}));
}

}  // namespace
}  // namespace game::test
