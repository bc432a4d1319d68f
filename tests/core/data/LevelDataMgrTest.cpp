// Level progress of the normal, hard and special levels.
#include "tests/core/data/DataTestWorld.h"

namespace game::test {
namespace {

class LevelDataMgrTest : public DataTest {
 protected:
  // Asks the world on each call and keeps no reference, so a test can go on using levels() after
  // Restart.
  LevelDataMgr& levels() { return world->Get<LevelDataMgr>(); }
  // Win levels 1..n of the normal mode with the given hit points.
  void WinNormal(int n, int hp = 900) {
    // AddLevel scores the current level and then moves on, so the run begins wherever the manager
    // stands. After six wins a further WinNormal(2) passes levels 7 and 8, not 1 and 2.
    for (int i = 0; i < n; ++i) levels().AddLevel(hp);
  }
};

TEST_F(LevelDataMgrTest, WinningKeepsTheBestAndAdvances) {
  levels().AddLevel(850);
  EXPECT_EQ(levels().GetCurLevel(), 2);
  EXPECT_TRUE(levels().IsFullSelectLevel(2));
  // The win moved the current level to 2, so level 1 has to be selected again before each replay;
  // otherwise the 300 would be scored on level 2.
  levels().SelectLevel(1, false);
  levels().AddLevel(300);  // fewer hit points than the best: the best stays
  EXPECT_EQ(levels().GetLevelPassData(1), 850);
  levels().SelectLevel(1, false);
  levels().AddLevel(1000);
  EXPECT_EQ(levels().GetLevelPassData(1), 1000);
  EXPECT_EQ(Text("Key_Wickmere_LevelData"), "2/1-1000,2-0,");
}

TEST_F(LevelDataMgrTest, TheLastLevelOfAModeDoesNotAdvance) {
  // With true the level gets an entry even though it was never reached. Level 12 is the last
  // normal one and 13 is already the first hard one, so the win must not run over into the next
  // mode.
  levels().SelectLevel(12, true);
  levels().AddLevel(1000);
  EXPECT_EQ(levels().GetCurLevel(), 12);
  EXPECT_TRUE(levels().IsPassLevel(12));
  EXPECT_FALSE(levels().IsFullSelectLevel(13));
}

TEST_F(LevelDataMgrTest, HardLevelsWaitForTheirNormalLock) {
  EXPECT_FALSE(levels().IsUnLockedByDifficulty(2));
  // Switching the mode does not ask for the lock: hard mode is still reported as locked, yet the
  // switch lands on 13, its first level.
  levels().SetModelDifficulty(2);
  EXPECT_EQ(levels().GetCurLevel(), 13);
  levels().AddLevel(1000);
  // Level 14 has no lock, so the hard chain advances.
  EXPECT_EQ(levels().GetCurLevel(), 14);
  WinNormal(0);
  // The current level is 14 at this point, so without this step the six wins would be scored in
  // hard mode and the normal lock would stay shut.
  levels().SelectLevel(1, false);
  WinNormal(6);
  EXPECT_TRUE(levels().IsUnLockedByDifficulty(2));
  EXPECT_TRUE(levels().IsUnLockedByChapter(1, 2));
  EXPECT_FALSE(levels().IsUnLockedByChapter(1, 3));
  // Back to the hard mode: the furthest reached hard level.
  levels().SetModelDifficulty(2);
  EXPECT_EQ(levels().GetCurLevel(), 14);
}

TEST_F(LevelDataMgrTest, AHardLevelWithAnOpenNormalLockStopsTheAdvance) {
  // The list counts from zero, so index 13 is level 14. Normal level 9 is not passed, so the win
  // on 13 may be scored but must not move the player on.
  tables.levels->_list[13].stageLockMes = 9;  // level 14 needs normal level 9
  levels().SetModelDifficulty(2);
  levels().AddLevel(1000);
  EXPECT_EQ(levels().GetCurLevel(), 13);
  EXPECT_FALSE(levels().IsUnLockedByLevel(14));
}

TEST_F(LevelDataMgrTest, ChapterProgressShowsTheLevelAfterTheLastPassed) {
  struct Case {
    int passed;
    int chapterOne;
  };
  // Chapter one ends at level 6. Five wins show 6 as the next level, and six wins still show 6,
  // because progress stays inside the chapter that was asked for.
  for (Case c : {Case{0, 1}, Case{2, 3}, Case{5, 6}, Case{6, 6}}) {
    store.DeleteAll();
    Restart();
    WinNormal(c.passed);
    EXPECT_EQ(levels().GetChapterProgress(1, 1), c.chapterOne) << c.passed << " passed";
  }
  // Builds on the last case of the loop, which left six levels passed; changing the order of the
  // cases changes the numbers below.
  WinNormal(2);  // 1..8 passed
  EXPECT_EQ(levels().GetChapterProgress(1), 9);
  EXPECT_EQ(levels().GetChapterProgress(1, 2), 9);
  EXPECT_EQ(levels().GetMaxPassLevelByDifficulty(1), 8);
  EXPECT_EQ(levels().GetModelIdByDifficulty(1), 9);
  // The number counts within the mode, so hard mode with nothing passed gives 1 and not 13, the id
  // of its first level.
  EXPECT_EQ(levels().GetModelIdByDifficulty(2), 1);
  EXPECT_EQ(levels().GetMaxUnlockedLevel(2), nullptr);
  // A chapter without levels (a table error) leaves the current level shown.
  EXPECT_EQ(levels().GetChapterProgress(1, 9), levels().GetCurLevel());
}

TEST_F(LevelDataMgrTest, SelectingALevelWithoutEntryChangesNothingButWrites) {
  // Level 7 was never reached and false does not create it, so the current level stays 1. The
  // record is written all the same, which is why the key now exists.
  levels().SelectLevel(7, false);
  EXPECT_EQ(levels().GetCurLevel(), 1);
  EXPECT_EQ(Text("Key_Wickmere_LevelData"), "1/1-0,");
  levels().SelectLevel(7, true);
  EXPECT_EQ(Text("Key_Wickmere_LevelData"), "7/1-0,7-0,");
}

TEST_F(LevelDataMgrTest, ConvertLevelGivesModeAndFourDigitLevel) {
  // Mode times 10000 plus the place within the mode: level 15 is the third hard level after 13 and
  // 14, so 20000 + 3. An id the table lacks gives mode 1 and place 0.
  EXPECT_EQ(levels().ConvertLevel(7), 10007);
  EXPECT_EQ(levels().ConvertLevel(15), 20003);
  EXPECT_EQ(levels().ConvertLevel(99), 10000);
}

TEST_F(LevelDataMgrTest, UnlockMessageNamesTheFirstOpenLevel) {
  EXPECT_EQ(levels().GetUnLockedMes(10103), "1-2Unlocked");
  EXPECT_EQ(levels().GetUnLockedMes(10201), "2-2Unlocked");
  WinNormal(2);
  // Two wins pass the level the message had named, so the text changes to the chest as the place
  // to get the card.
  EXPECT_EQ(levels().GetUnLockedMes(10103), "Treasure Chest Unlocked");
  EXPECT_EQ(levels().GetUnLockedMes(10301), "Treasure Chest Unlocked");
  EXPECT_EQ(levels().GetLockedTrapCardList(1),
            (std::vector<TrapEnum>{TrapEnum::SmallBomb, TrapEnum::LawnMower}));
}

TEST_F(LevelDataMgrTest, UsedLevelsAndStageBoxesAreWrittenOnce) {
  levels().RecordUsedLevel(3);
  levels().RecordUsedLevel(3);
  levels().RecordLevelAward(2);
  EXPECT_EQ(Text("Key_Wickmere_UsedLevel"), "3,");
  EXPECT_EQ(Text("Key_Wickmere_LevelAwardData"), "2,");
  EXPECT_TRUE(levels().GetUsedLevel(3));
  EXPECT_FALSE(levels().GetLevelAward(3));
}

TEST_F(LevelDataMgrTest, SpecialLevelsOpenByNormalLevelsAndKeepTheBestStars) {
  EXPECT_FALSE(levels().IsUnlockedChapterPro(1));
  // Before a special level opens the answer is 1, which is not a special id such as 101.
  EXPECT_EQ(levels().GetLastLevelByChapter(1), 1);
  WinNormal(4);  // opens specials 101 and 102
  EXPECT_TRUE(levels().IsUnlockedChapterPro(1));
  EXPECT_EQ(levels().GetLastLevelByChapter(1), 101);
  // Zero stars still record the try, so the level counts as played but not as passed.
  levels().PassLevelPro(101, 0);  // lost
  EXPECT_TRUE(levels().IsPlayLevelPro(1, 3));
  EXPECT_FALSE(levels().IsPassLevelPro(101));
  levels().PassLevelPro(101, 2);
  levels().PassLevelPro(101, 1);
  EXPECT_EQ(levels().GetLevelProStar(101), 2);
  EXPECT_EQ(levels().GetLastLevelByChapter(1), 102);
  levels().PassLevelPro(102, 3);
  EXPECT_EQ(levels().GetLastLevelByChapter(1), 102);  // 103 is still locked
  // The best results add up: 2 stars for 101, where the later single star is ignored, and 3 for
  // 102.
  EXPECT_EQ(levels().GetTotalChapterIdStarNum(1), 5);
  EXPECT_EQ(Text("Key_Wickmere_LevelDataPro"), "0/101-2,102-3,");
}

TEST_F(LevelDataMgrTest, StarBoxesOfANewChapterAreWrittenAsZero) {
  // This getter also writes: asking about an unknown chapter stores it with 0. Chapter 2 is
  // therefore first in the text below, which follows the order of first use and not the chapter
  // number.
  EXPECT_EQ(levels().GetStarNumByChapterId(2), 0);
  EXPECT_EQ(Text("Key_Wickmere_SpecialStarData"), "2,0/");
  levels().SetStarNumData(2, 6);
  levels().SetStarNumData(1, 3);
  EXPECT_EQ(Text("Key_Wickmere_SpecialStarData"), "2,6/1,3/");
}

TEST_F(LevelDataMgrTest, LevelsTheTableLacksAreKeptAndNeverAdvanced) {
  // The table ends at 16, so level 40 has no row. Its entry must survive loading, and a win on it
  // stores the hit points without looking for a next level.
  store.SetString("Key_Wickmere_LevelData", "40/1-900,40-0,");
  Restart();
  EXPECT_EQ(levels().GetCurLevel(), 40);
  EXPECT_EQ(levels().GetLevelInfo(40), nullptr);
  levels().AddLevel(800);
  EXPECT_EQ(levels().GetCurLevel(), 40);
  EXPECT_EQ(Text("Key_Wickmere_LevelData"), "40/1-900,40-800,");
}

TEST_F(LevelDataMgrTest, OpenAllLevelMakesEveryRowPassed) {
  levels().OpenAllLevel();
  for (int id = 1; id <= 16; ++id) EXPECT_TRUE(levels().IsPassLevel(id)) << id;
  EXPECT_EQ(levels().MaxLevel(), 16);
  // The 16 rows are 12 normal levels and 4 hard ones.
  EXPECT_EQ(levels().MaxLevelByDifficulty(2), 4);
}

}  // namespace
}  // namespace game::test
