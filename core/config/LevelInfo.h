#pragma once
// One row of the level table (normal, hard, endless and special levels) and the small records
// its list cells hold.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/RowReader.h"
#include "core/config/TrapBoxInfo.h"
#include "core/config/TrapInfo.h"
#include "engine/Math.h"

namespace game {

/// Kind of level; a Gold level's house always has 1000 hit points.
enum class LevelType { Normal = 1, Boss = 2, Gold = 3 };

/// One wave of a level: its time window, its batches and its growth.
struct WaveInfo {
  float startTime = 0;
  float endTime = 0;
  std::vector<int> batchList;
  int hpGrowth = 0;
  int speedGrowth = 0;
  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("startTime", s.startTime);
    v("endTime", s.endTime);
    v("batchList", s.batchList);
    v("hpGrowth", s.hpGrowth);
    v("speedGrowth", s.speedGrowth);
  }
};

/// A trap standing on the map when the battle starts.
struct StartTrapInfo {
  engine::Vector2 mapId;
  DirectionType direction = DirectionType::Forward;
  TrapEnum trapEnum = TrapEnum::GroundThorn;
  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("mapId", s.mapId);
    v("direction", s.direction);
    v("trapEnum", s.trapEnum);
  }
};

/// Special levels: the wait before a wave and its length, in seconds.
struct WaveTimeInfo {
  int intervalTime = 0;
  int totalTime = 0;
  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("intervalTime", s.intervalTime);
    v("totalTime", s.totalTime);
  }
};

/// Special levels: how many enemies of one id a wave holds.
struct EnemyNumberInfo {
  int enemyId = 0;
  int number = 0;
  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("enemyId", s.enemyId);
    v("number", s.number);
  }
};

/// Special levels: the enemies of one wave.
struct EnemyNumberListInfo {
  std::vector<EnemyNumberInfo> numberList;
  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("numberList", s.numberList);
  }
};

/// Card drop chance by quality (carried, not read by the game).
struct TrapDropInfo {
  TrapQuality quality = TrapQuality::WhiteCard;
  float percent = 0;
  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("quality", s.quality);
    v("percent", s.percent);
  }
};

/// A wrapped trap-box list (trap configure groups).
struct TrapBoxInfoListC {
  std::vector<TrapBoxInfo> trapBoxInfos;
  /// Wrap the given list.
  static TrapBoxInfoListC Parse(std::vector<TrapBoxInfo> list) { return {std::move(list)}; }
};

/// A list of integers (level screens' pass conditions).
struct ListIntC {
  std::vector<int> numList;
  /// Parse integers separated by ","; empty when a piece is not an integer.
  static std::optional<ListIntC> Parse(std::string_view data);
};

struct LevelInfo {
  int index = 0;
  int modelDifficulty = 0;
  int modelId = 0;
  int chapterId = 0;
  int checkpointId = 0;
  int stageLockMes = 0;
  std::string chapterName;
  std::string levelName;
  std::vector<TrapBoxInfo> unLockTrapId;
  std::vector<TrapEnum> lockTrapList;
  int levelMark = 0;
  int overall_hpGrowth = 0;
  int overall_speedGrowth = 0;
  std::vector<int> waveGold;
  int waveNum = 0;
  std::vector<WaveInfo> waveInfoList;
  std::vector<TrapDropInfo> dropList;
  int awardBoxId = 0;
  int defaultBoxId = 0;
  float boxNumberRevise = 0;
  int waveGoldAward = 0;
  LevelType type = LevelType::Normal;
  float goldPercent = 0;
  std::vector<StartTrapInfo> startTrapList;
  int levelHp = 0;
  std::vector<WaveTimeInfo> waveTimeList;
  std::vector<int> waveTabList;
  std::vector<EnemyNumberListInfo> enemyNumberList;
  std::vector<TrapBoxInfo> newTrapInfoList;
  std::vector<int> wayPointNum;
  std::vector<TrapBoxInfo> awardTrapBoxList;
  int recommendCardLevel = 0;

  /// Number of cells of a row (two fields take two cells each).
  static constexpr size_t kColumns = 34;
  /// The log line of a row whose wave columns disagree (followed by the level id).
  static constexpr std::string_view kWaveMismatch = "波次不匹配";

  /// Parse the 34 cells; a row whose wave columns disagree keeps an empty wave list and logs.
  static LevelInfo Parse(RowReader& cells);
  /// Parse trap configure groups: "0" for none, else trap-box lists separated by "#".
  static std::optional<std::vector<TrapBoxInfoListC>> ParseTrapConfigureList(std::string_view data);
  /// Parse pass conditions: "0" for none, else ListIntC items separated by "/".
  static std::optional<std::vector<ListIntC>> ParsePassCondition(std::string_view data);

  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("index", s.index);
    v("modelDifficulty", s.modelDifficulty);
    v("modelId", s.modelId);
    v("chapterId", s.chapterId);
    v("checkpointId", s.checkpointId);
    v("stageLockMes", s.stageLockMes);
    v("chapterName", s.chapterName);
    v("levelName", s.levelName);
    v("unLockTrapId", s.unLockTrapId);
    v("lockTrapList", s.lockTrapList);
    v("levelMark", s.levelMark);
    v("overall_hpGrowth", s.overall_hpGrowth);
    v("overall_speedGrowth", s.overall_speedGrowth);
    v("waveGold", s.waveGold);
    v("waveNum", s.waveNum);
    v("waveInfoList", s.waveInfoList);
    v("dropList", s.dropList);
    v("awardBoxId", s.awardBoxId);
    v("defaultBoxId", s.defaultBoxId);
    v("boxNumberRevise", s.boxNumberRevise);
    v("waveGoldAward", s.waveGoldAward);
    v("type", s.type);
    v("goldPercent", s.goldPercent);
    v("startTrapList", s.startTrapList);
    v("levelHp", s.levelHp);
    v("waveTimeList", s.waveTimeList);
    v("waveTabList", s.waveTabList);
    v("enemyNumberList", s.enemyNumberList);
    v("newTrapInfoList", s.newTrapInfoList);
    v("wayPointNum", s.wayPointNum);
    v("awardTrapBoxList", s.awardTrapBoxList);
    v("recommendCardLevel", s.recommendCardLevel);
  }
};

}  // namespace game
