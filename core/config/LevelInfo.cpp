/*
 * Parses the text cells of one level row into a LevelInfo, splitting list cells by nested
 * separators. Row parsing reports bad cells through the RowReader and carries on, so one pass can
 * collect several faults. The standalone parsers have no reader and return nullopt at the first
 * bad item instead. The wave list is built from two cells and checked against a third, so the wave
 * count has to be read first.
 */
#include "core/config/LevelInfo.h"

#include "core/config/CellText.h"

namespace game {

namespace {

// Parse "a<sep>b..." into at least `need` integers; records an error naming what was expected.
std::vector<int> NumberGroup(RowReader& cells, size_t column, std::string_view text,
                             std::string_view sep, size_t need, const char* what) {
  std::vector<int> nums;
  for (std::string_view piece : CellText::Split(text, sep))
    nums.push_back(cells.PieceInt(column, piece));
  // Padding with zeros lets callers index the first `need` values without a check, even after an
  // error: "4" with need 2 gives 4 and 0. Extra numbers are kept, and callers ignore them.
  if (nums.size() < need) {
    cells.Error(column, "\"" + std::string(text) + "\" is not " + what);
    nums.resize(need, 0);
  }
  return nums;
}

// Joins two cells by position. Times "0/30_1/2,30/60_3" give a wave from 0 to 30 with batches 1
// and 2, then one from 30 to 60 with batch 3; growth "10/5,20/8" then fills their hp and speed
// growth in the same order.
std::vector<WaveInfo> ParseWaves(RowReader& cells, int waveNum) {
  const size_t kTimes = 15, kGrowth = 16;
  std::vector<WaveInfo> waves;
  for (std::string_view item : CellText::Split(cells.Text(kTimes), ",")) {
    auto parts = CellText::Split(item, "_");
    WaveInfo w;
    auto times = NumberGroup(cells, kTimes, parts.empty() ? item : parts[0], "/", 2,
                             "a wave (start/end_batch/batch...)");
    w.startTime = static_cast<float>(times[0]);
    w.endTime = static_cast<float>(times[1]);
    // The batch part is optional; a wave without "_" keeps an empty batch list.
    if (parts.size() > 1)
      for (std::string_view id : CellText::Split(parts[1], "/"))
        w.batchList.push_back(cells.PieceInt(kTimes, id));
    waves.push_back(std::move(w));
  }
  size_t growthCount = 0;
  for (std::string_view item : CellText::Split(cells.Text(kGrowth), ",")) {
    auto g = NumberGroup(cells, kGrowth, item, "/", 2, "a wave growth (hp/speed)");
    // Growth items beyond the last wave are not stored but still counted, so the check below sees
    // the surplus.
    if (growthCount < waves.size()) {
      waves[growthCount].hpGrowth = g[0];
      waves[growthCount].speedGrowth = g[1];
    }
    ++growthCount;
  }
  // Waves are kept only if both cells hold exactly waveNum items. Otherwise the whole list is
  // dropped, so no wave is left with missing or misplaced growth.
  if (waveNum <= 0 || waves.size() != static_cast<size_t>(waveNum) ||
      growthCount != static_cast<size_t>(waveNum))
    waves.clear();
  return waves;
}

}  // namespace

std::optional<ListIntC> ListIntC::Parse(std::string_view data) {
  auto nums = CellText::ParseIntList(data, ",");
  if (!nums) return std::nullopt;
  return ListIntC{std::move(*nums)};
}

LevelInfo LevelInfo::Parse(RowReader& cells) {
  LevelInfo l;
  // When the column check fails, the row comes back with its default values and no cell is parsed.
  if (!cells.Require(kColumns)) return l;
  l.index = cells.Int(0);
  l.modelDifficulty = cells.Int(1);
  l.modelId = cells.Int(2);
  l.chapterId = cells.Int(3);
  l.checkpointId = cells.Int(4);
  l.stageLockMes = cells.Int(5);
  l.chapterName = cells.Text(6);
  l.levelName = cells.Text(7);
  l.unLockTrapId = TrapBoxInfo::ParseList(cells, 8);
  for (int id : cells.IntList(9, "/", true)) l.lockTrapList.push_back(static_cast<TrapEnum>(id));
  l.levelMark = cells.Int(10);
  l.overall_hpGrowth = cells.Int(11);
  l.overall_speedGrowth = cells.Int(12);
  l.waveGold = cells.IntList(13, ",");
  l.waveNum = cells.Int(14);
  l.waveInfoList = ParseWaves(cells, l.waveNum);
  // A rejected wave list is empty, so a row stating 3 waves compares 0 with 3 and gets the
  // warning.
  if (static_cast<int>(l.waveInfoList.size()) != l.waveNum)
    cells.Warn(14, std::string(kWaveMismatch) + std::to_string(l.index));

  // Two parallel cells with different separators: "1_2" and "0.5/0.25" pair quality 1 with 0.5 and
  // 2 with 0.25. If the counts differ, no pair can be trusted and the drop list stays empty.
  auto qualities = cells.IntList(17, "_");
  auto percents = cells.FloatList(18, "/");
  if (qualities.size() == percents.size()) {
    for (size_t i = 0; i < qualities.size(); ++i)
      l.dropList.push_back({static_cast<TrapQuality>(qualities[i]), percents[i]});
  } else {
    cells.Warn(18, "drop qualities and percentages differ in count", false);
  }

  l.awardBoxId = cells.Int(19);
  l.defaultBoxId = cells.Int(20);
  l.boxNumberRevise = cells.Float(21);
  l.waveGoldAward = cells.Int(22);
  l.type = cells.Enum<LevelType>(23);
  l.goldPercent = cells.Float(24);

  const std::string& startTraps = cells.Text(25);
  // The none marker has to be caught before splitting, as a lone "0" would be reported as a group
  // with too few numbers.
  if (!CellText::IsNone(startTraps)) {
    for (std::string_view item : CellText::Split(startTraps, "/")) {
      auto n = NumberGroup(cells, 25, item, ",", 4, "a start trap (x,y,direction,trap id)");
      l.startTrapList.push_back(
          {engine::Vector2(static_cast<float>(n[0]), static_cast<float>(n[1])),
           static_cast<DirectionType>(n[2]), static_cast<TrapEnum>(n[3])});
    }
  }
  l.levelHp = cells.Int(26);

  const std::string& waveTimes = cells.Text(27);
  if (!CellText::IsNone(waveTimes)) {
    for (std::string_view item : CellText::Split(waveTimes, "/")) {
      auto n = NumberGroup(cells, 27, item, ",", 2, "a wave time (interval,total)");
      l.waveTimeList.push_back({n[0], n[1]});
    }
  }
  l.waveTabList = cells.IntList(28, "/");

  const std::string& enemyNumbers = cells.Text(29);
  if (!CellText::IsNone(enemyNumbers)) {
    // Three levels of separators: "1,5_2,3/4,1" means five of enemy 1 and three of enemy 2 in the
    // first wave, then one of enemy 4 in the second.
    for (std::string_view wave : CellText::Split(enemyNumbers, "/")) {
      EnemyNumberListInfo list;
      for (std::string_view entry : CellText::Split(wave, "_")) {
        auto n = NumberGroup(cells, 29, entry, ",", 2, "an enemy count (enemy id,count)");
        list.numberList.push_back({n[0], n[1]});
      }
      l.enemyNumberList.push_back(std::move(list));
    }
  }
  l.newTrapInfoList = TrapBoxInfo::ParseList(cells, 30);
  l.wayPointNum = cells.IntList(31, ",");
  l.awardTrapBoxList = TrapBoxInfo::ParseList(cells, 32);
  l.recommendCardLevel = cells.Int(33);
  return l;
}

std::optional<std::vector<TrapBoxInfoListC>> LevelInfo::ParseTrapConfigureList(
    std::string_view data) {
  std::vector<TrapBoxInfoListC> out;
  // None gives an empty list, which callers can tell apart from the nullopt of a malformed group.
  if (CellText::IsNone(data)) return out;
  for (std::string_view group : CellText::Split(data, "#")) {
    auto list = TrapBoxInfo::ParseList(group);
    if (!list) return std::nullopt;
    out.push_back(TrapBoxInfoListC::Parse(std::move(*list)));
  }
  return out;
}

std::optional<std::vector<ListIntC>> LevelInfo::ParsePassCondition(std::string_view data) {
  std::vector<ListIntC> out;
  if (CellText::IsNone(data)) return out;
  for (std::string_view item : CellText::Split(data, "/")) {
    auto list = ListIntC::Parse(item);
    // One bad item discards the items already parsed, so a caller gets the full list or nothing;
    // "1,2/3" gives the lists 1,2 and 3.
    if (!list) return std::nullopt;
    out.push_back(std::move(*list));
  }
  return out;
}

}  // namespace game
