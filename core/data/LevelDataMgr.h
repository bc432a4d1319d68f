#pragma once
// The player's progress through the levels: current level and best result per level of the
// normal and hard modes, played levels, claimed stage boxes, best stars of the special levels and
// the claimed star boxes per special chapter, and the endless mode's rank, level and debuffs.
// Every change is written through to the settings store at once.
#include <string>
#include <vector>

#include "core/config/DeBuffInfo.h"
#include "core/config/LevelConfig.h"
#include "core/data/OrderedMap.h"

namespace engine {
class World;
}

namespace game {

class DataTables;

class LevelDataMgr {
 public:
  static constexpr const char* Key_Wickmere_LevelData = "Key_Wickmere_LevelData";
  static constexpr const char* Key_Wickmere_UsedLevel = "Key_Wickmere_UsedLevel";
  static constexpr const char* Key_Wickmere_LevelAwardData = "Key_Wickmere_LevelAwardData";
  static constexpr const char* Key_Wickmere_LevelDataPro = "Key_Wickmere_LevelDataPro";
  static constexpr const char* Key_Wickmere_SpecialStarData = "Key_Wickmere_SpecialStarData";
  static constexpr const char* Key_Wickmere_EndlessLevelData = "Key_Wickmere_EndlessLevelData";
  /// The level value of a fresh install: level 1 current and selectable.
  static constexpr const char* kDefaultLevelData = "1/1-0,";
  /// The special value of a fresh install (yields no entries).
  static constexpr const char* kDefaultLevelDataPro = "1";
  /// The endless value of a fresh install (rank 0: the first start rolls).
  static constexpr const char* kDefaultEndlessLevelData = "0,0";
  /// The percent thresholds of the extra debuff rolls.
  static constexpr int debuffPercent[3] = {10, 30, 100};
  /// Levels with an id up to this one are never the endless level.
  static constexpr int kFirstEndlessLevel = 6;

  explicit LevelDataMgr(engine::World& world);

  /// Return the manager of the current world.
  static LevelDataMgr& Instance();

  // ---- normal and hard modes ----
  /// Return the current level (the level a battle will load).
  int GetCurLevel() const { return curLevel; }
  /// True when the level has a best result above 0.
  bool IsPassLevel(int level) const;
  /// Return the level's best house hit points; 0 without an entry.
  int GetLevelPassData(int level) const;
  /// True when the level has an entry (selectable).
  bool IsFullSelectLevel(int level) const;
  /// Make level current: always with isTest (adding an entry), else only when it has one; saves.
  void SelectLevel(int level, bool isTest);
  /// Record a won battle of the current level with the house hit points left; may advance.
  void AddLevel(int hpNum);
  /// Make every level of the table selectable and passed (developer switch).
  void OpenAllLevel();
  /// Return the normal/hard row of an id, or nullptr.
  const LevelInfo* GetLevelInfo(int index) const;
  /// Return the number of rows of the normal/hard table.
  int MaxLevel() const;
  /// Return the number of rows of a mode.
  int MaxLevelByDifficulty(int difficulty) const;
  /// Return the traps that levels further on than this one unlock.
  std::vector<TrapEnum> GetLockedTrapCardList(int level) const;
  /// Return the highest level number (modelId) reached in a mode; 1 when none.
  int GetModelIdByDifficulty(int difficulty) const;
  /// Return the highest passed level id of a mode (never below 1).
  int GetMaxPassLevelByDifficulty(int difficulty) const;
  /// Return the reached row of a mode with the highest level number, or nullptr.
  const LevelInfo* GetMaxUnlockedLevel(int difficulty) const;
  /// Return the level to show when a chapter page opens.
  int GetChapterProgress(int difficulty, int chapter) const;
  /// Return the level to show over all levels of a mode.
  int GetChapterProgress(int difficulty) const;
  /// Switch the current level to a mode's furthest reached level; saves.
  void SetModelDifficulty(int difficulty);
  /// True when a level is open by its lock rule.
  bool IsUnLockedByLevel(int level) const;
  /// True when a mode is open.
  bool IsUnLockedByDifficulty(int difficulty) const;
  /// True when a chapter of a mode is open (the previous chapter's last level passed).
  bool IsUnLockedByChapter(int difficulty, int chapter) const;
  /// Return where a trap card is won: "chapter-stageUnlocked" or "Treasure Chest Unlocked".
  std::string GetUnLockedMes(int trapId) const;
  /// Return the statistics number of a level (mode, then level number in four digits); 10000
  /// when the id has no row.
  int ConvertLevel(int level) const;
  /// Record that a level's battle reached its result.
  void RecordUsedLevel(int level);
  /// True when the level's battle has reached its result once.
  bool GetUsedLevel(int level) const;
  /// Record that a level's stage box was claimed.
  void RecordLevelAward(int level);
  /// True when the level's stage box was claimed.
  bool GetLevelAward(int level) const;

  // ---- special levels ----
  /// Return the first field of the special value (kept as stored).
  int GetCurLevelPro() const { return curLevelPro; }
  /// Return the special row of an id, or nullptr.
  const LevelInfo* GetLevelInfoPro(int level) const;
  /// Return the special row of a chapter and stage, or nullptr.
  const LevelInfo* GetLevelInfoPro(int chapterId, int checkPointId) const;
  /// Return the special rows of a chapter by stage.
  std::vector<const LevelInfo*> GetLevelInfoList(int chapterId) const;
  /// True when the normal level that opens the chapter's first stage is passed.
  bool IsUnlockedChapterPro(int chapterId) const;
  /// True when the normal level that opens this special level is passed.
  bool IsUnlockedLevelPro(int level) const;
  /// Return the best stars of a special level; 0 without an entry.
  int GetLevelProStar(int level) const;
  /// True when the special level has more than 0 stars.
  bool IsPassLevelPro(int level) const;
  /// True when any special level of the chapter was played (the stage is not looked at).
  bool IsPlayLevelPro(int chapterId, int checkPointId) const;
  /// Return the stage level to show for a special chapter.
  int GetLastLevelByChapter(int chapterId) const;
  /// Return the sum of the best stars of the chapter's special levels.
  int GetTotalChapterIdStarNum(int chapterId) const;
  /// Record a finished special battle (0 stars for a lost one), keeping the best; saves.
  void PassLevelPro(int level, int star);
  /// Return the claimed star target of a chapter, adding (and saving) 0 for a new chapter.
  int GetStarNumByChapterId(int chapterId);
  /// Set the claimed star target of a chapter; saves.
  void SetStarNumData(int chapterId, int starNum);

  // ---- endless mode ----
  /// Return the current endless rank (from 1).
  int GetEndlessRank() const { return endlessRank; }
  /// Return the normal-mode level played at this rank.
  int GetEndlessLevel() const { return endlessLevel; }
  /// Return the rolled debuff ids the table knows, rolling (and saving) first when none is held.
  std::vector<int> GetDebuffList();
  /// Return the stored debuff ids as they stand.
  const std::vector<int>& GetStoredDebuffList() const { return deBuffList; }
  /// True after the rank rose (or was started) in this run and before a screen cleared it.
  bool IsLevelUpRank() const { return isLevelUpRank; }
  void SetIsLevelUpRank(bool on) { isLevelUpRank = on; }
  /// Raise the rank by one and roll a new level with new debuffs (saves).
  void AddEndlessRank();
  /// Roll a new level and new debuffs for the current rank (saves).
  void RandomNewEndlessLevel();
  /// Roll new debuffs for the current rank (saves).
  void RandomNewDeBuff();
  /// Return the summed value of the rolled debuffs of a kind; 0 when none.
  int GetValueByDebuffEnum(DeBuffEnum buffEnum) const;
  /// Return the id of the first rolled debuff of a kind; 1 when none.
  int GetDebuffId(DeBuffEnum buffEnum) const;
  /// Raise the rank without rolling or saving (test hook).
  void AddEndlessRankTest(int num) { endlessRank += num; }

 private:
  const DataTables& tables() const;
  const LevelConfig& levelConfig() const;
  const LevelConfig& levelConfigPro() const;
  void LoadLevelData();
  void LoadUsedLevels();
  void LoadLevelAwards();
  void LoadLevelDataPro();
  void LoadStarData();
  void LoadEndless();
  static bool ParseLevelItems(std::string_view text, OrderedMap<int, int>& out,
                              std::string_view key);
  void SaveLevelData();
  void SaveUsedLevels();
  void SaveLevelAwards();
  void SaveLevelDataPro();
  void SaveStarData();
  void SaveEndless();
  bool RandomDebuffId(DeBuffQuality quality);

  engine::World& world_;
  int curLevel = 0;
  OrderedMap<int, int> levelDataDic;
  std::vector<int> usedLevelList;
  std::vector<int> awardLevelList;
  int curLevelPro = 0;
  OrderedMap<int, int> levelDataDicPro;
  OrderedMap<int, int> starDataDic;
  int endlessRank = 1;
  int endlessLevel = 1;
  std::vector<int> deBuffList;
  bool isLevelUpRank = false;
  std::vector<int> lowList, middleList, highList;
};

}  // namespace game
