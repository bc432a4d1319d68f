/*
 * Loads a set of table texts, then tests the rows against the rules of their own table and the ids
 * of the other tables. Loading imports each text into tables_ and keeps the parsed file in files_;
 * Check then runs the table checks in turn. Faults do not stop the run but gather in issues_,
 * where Add uses files_ to turn a row number into a line and a column name. Loading must come
 * before Check, and map names, picture lists and enemy templates must be known by then, because
 * the checks that need them are skipped otherwise.
 */
#include "core/config/ContentChecker.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <system_error>

#include "core/config/EnemyTemplateCheck.h"

#include "core/config/ReferencedIds.h"

namespace game {

namespace {

// Column numbers of the level table used by the checks.
enum LevelCol {
  // Positions count from 0, and the numbers left out (6, 10, 16, 18, 22) are columns on which no
  // level check reports. They serve only to name the cell in an issue, so a column moved in the
  // table must be moved here too, or messages point at the wrong cell.
  kLvIndex = 0,
  kLvMode = 1,
  kLvModelId = 2,
  kLvChapter = 3,
  kLvCheckpoint = 4,
  kLvLock = 5,
  kLvMapName = 7,
  kLvUnlockTraps = 8,
  kLvLockTraps = 9,
  kLvHpGrowth = 11,
  kLvSpeedGrowth = 12,
  kLvWaveGold = 13,
  kLvWaveNum = 14,
  kLvWaves = 15,
  kLvDropQuality = 17,
  kLvAwardBox = 19,
  kLvDefaultBox = 20,
  kLvBoxRevise = 21,
  kLvType = 23,
  kLvGoldPercent = 24,
  kLvStartTraps = 25,
  kLvHp = 26,
  kLvWaveTimes = 27,
  kLvWaveTabs = 28,
  kLvEnemyNumbers = 29,
  kLvBeltTraps = 30,
  kLvWayPoints = 31,
  kLvStageBox = 32,
};

size_t ColumnCountOf(std::string_view asset) {
  if (asset.starts_with("LevelConfig")) return LevelInfo::kColumns;
  if (asset.starts_with("TrapConfig")) return TrapInfo::kColumns;
  if (asset == "EnemyConfig") return EnemyInfo::kColumns;
  if (asset == "WaveSelectConfig") return WaveSelectInfo::kColumns;
  if (asset == "BatchConfig") return BatchInfo::kColumns;
  if (asset == "DeBuffConfig") return DeBuffInfo::kColumns;
  if (asset == "TrapSkillConfig") return TrapSkillInfo::kColumns;
  if (asset == "TaskConfig") return TaskInfo::kColumns;
  if (asset == "DayTaskConfig") return DayAwardInfo::kColumns;
  if (asset == "SignInTaskConfig") return SignInAwardInfo::kColumns;
  if (asset == "ChestConfig") return ChestInfo::kColumns;
  if (asset == "AdvertiseGiftConfig") return AdvertiseGiftInfo::kColumns;
  if (asset == "SpecialAwardConfig") return SpecialAwardInfo::kColumns;
  // An unknown name gets 0, which no header width can fall below, so Import's width test then
  // passes.
  return 0;
}

std::string Str(int v) { return std::to_string(v); }

}  // namespace

std::string ContentChecker::FileName(std::string_view assetName) {
  return std::string(assetName) + ".tsv";
}

void ContentChecker::SetMapNames(std::vector<std::string> names) {
  mapNames_ = std::move(names);
  // Set even when names is empty: the map check then reports every level, while never calling this
  // method leaves the check off.
  checkMaps_ = true;
}

void ContentChecker::SetPictureLists(PictureLists lists) { pictures_ = std::move(lists); }

// A failure is kept in pictureIssue_ and not added to issues_, because LoadTexts clears that list;
// Check appends it at its end. The picture file can therefore be loaded before or after the
// tables. After a failure pictures_ is empty, which makes CheckPictures do nothing, so one
// unreadable file does not add a fault for each picture name.
bool ContentChecker::LoadPictureFile(const std::string& path) {
  std::string error;
  pictures_ = PictureLists::Load(path, error);
  picturesFailed_ = !pictures_;
  if (picturesFailed_) pictureIssue_ = {PictureLists::kFile, 0, -1, "", error};
  return !picturesFailed_;
}

void ContentChecker::Add(std::string_view asset, int row, int column, std::string message) {
  ContentIssue issue;
  issue.file = FileName(asset);
  issue.column = column;
  issue.message = std::move(message);
  auto it = files_.find(asset);
  if (it != files_.end()) {
    issue.line = row >= 0 ? it->second.LineOf(row) : 0;
    issue.columnName = it->second.ColumnName(column);
  }
  issues_.push_back(std::move(issue));
}

bool ContentChecker::Import(std::string_view assetName, const TsvFile& file) {
  files_[std::string(assetName)] = file;
  if (file.header.size() < ColumnCountOf(assetName)) {
    ContentIssue issue{FileName(assetName), 1, -1, "",
                       "the header has " + Str(static_cast<int>(file.header.size())) +
                           " columns, the table needs " +
                           Str(static_cast<int>(ColumnCountOf(assetName)))};
    issues_.push_back(std::move(issue));
    return false;
  }
  AbstractConfig* table = tables_.Find(assetName);
  ImportResult result = table->reset(file.rows);
  for (const ImportIssue& e : result.errors) Add(assetName, e.row, e.column, e.message);
  // The import tolerates these (it logs them), but the game then runs on a shortened list.
  for (const ImportIssue& w : result.warnings) Add(assetName, w.row, w.column, w.message);
  if (!result.ok()) importFailed_ = true;
  // The result is false for warnings as well, yet only errors set importFailed_. A table with
  // warnings thus fails the load but still goes through Check.
  return result.ok() && result.warnings.empty();
}

bool ContentChecker::LoadTexts(const std::map<std::string, std::string, std::less<>>& texts) {
  // The results of an earlier load are dropped, while map names, picture lists and the enemy
  // template folder stay and serve the next tables too.
  issues_.clear();
  files_.clear();
  tables_ = ConfigTables();
  importFailed_ = false;
  bool ok = true;
  for (std::string_view asset : ConfigTables::AssetNames()) {
    auto it = texts.find(asset);
    if (it == texts.end()) {
      issues_.push_back({FileName(asset), 0, -1, "", "the table file is missing"});
      importFailed_ = true;
      ok = false;
      continue;
    }
    // Import stands first in the condition so that it runs for each table present; with ok in
    // front, the first failure would skip the import of all later tables and hide their faults.
    ok = Import(asset, TsvFile::Parse(it->second)) && ok;
  }
  // Tolerated faults (warnings) leave usable tables, so the checks still run on them; a failed
  // import leaves a table empty and would only produce follow-on faults.
  loaded_ = !importFailed_;
  return ok;
}

// Read faults wait in readIssues because LoadTexts empties issues_ at its start. A file that
// exists but cannot be read never reaches texts, so it is listed twice: once as missing by
// LoadTexts, and once with its path.
bool ContentChecker::LoadFolder(const std::string& tablesDir) {
  std::map<std::string, std::string, std::less<>> texts;
  std::vector<ContentIssue> readIssues;
  for (std::string_view asset : ConfigTables::AssetNames()) {
    std::string path = (std::filesystem::path(tablesDir) / FileName(asset)).string();
    if (!std::filesystem::exists(path)) continue;  // reported as missing by LoadTexts
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Only the input stream is tested. An empty file makes the insertion set the fail bit of text,
    // not of in, so it goes on as an empty text and is left to the import.
    if (!in || in.bad()) {
      readIssues.push_back({FileName(asset), 0, -1, "", "cannot read " + path});
      continue;
    }
    texts.emplace(std::string(asset), text.str());
  }
  bool ok = LoadTexts(texts);
  issues_.insert(issues_.end(), readIssues.begin(), readIssues.end());
  // The content folder holds the tables and the templates side by side.
  std::error_code ec;
  // With tablesDir content/tables the path is content/tables/.. plus the template folder, which
  // lexically_normal shortens to that folder under content without asking the disk.
  const auto templates = (std::filesystem::path(tablesDir) / ".." / EnemyTemplateCheck::kFolder).lexically_normal();
  // A folder that was set earlier is kept. The form of is_directory with an error code reports a
  // file system fault without throwing, and an absent folder only leaves the template check off.
  if (enemyTemplatesDir_.empty() && std::filesystem::is_directory(templates, ec))
    enemyTemplatesDir_ = templates.string();
  if (!readIssues.empty()) loaded_ = false;
  return ok && readIssues.empty();
}

bool ContentChecker::HasChest(int id) const { return tables_.chestConfig->GetInfo(id) != nullptr; }

bool ContentChecker::HasTrap(const TrapConfig& traps, int id) const {
  return traps.MaxLevel(id) > 0;
}

bool ContentChecker::Check() {
  if (!loaded_) return false;
  // Only faults found from here on decide the result. Warnings of the load are already in issues_
  // and do not make it false, so a caller needs the results of both steps.
  const size_t before = issues_.size();
  CheckLevels("LevelConfig", *tables_.levelConfig, false);
  CheckLevels("LevelConfig_B", *tables_.levelConfig_B, false);
  CheckLevels("LevelConfig_C", *tables_.levelConfig_C, false);
  CheckLevels("LevelConfigPro", *tables_.levelConfigPro, true);
  CheckTraps("TrapConfig", *tables_.trapConfig);
  CheckTraps("TrapConfigPro", *tables_.trapConfigPro);
  CheckEnemies();
  CheckEnemyTemplates();
  CheckWaveSelect();
  CheckBatches();
  CheckDeBuffs();
  CheckSkills();
  CheckTasks();
  CheckDayTasks();
  CheckSignIn();
  CheckChests();
  CheckGifts();
  CheckSpecialAwards();
  CheckReferencedIds();
  CheckPictures();
  if (picturesFailed_) issues_.push_back(pictureIssue_);
  return issues_.size() == before;
}

namespace {

// Report every row whose key repeats an earlier row's key.
template <class Row, class Key, class Fn>
void UniqueKeys(const std::vector<Row>& rows, Fn key, const std::function<void(int, int)>& dup) {
  // Holds the first row of each key, and emplace leaves that entry alone, so later repeats all
  // point to it. Keys 5, 7, 5, 5 give dup(2, 0) and dup(3, 0).
  std::map<Key, int> first;
  for (size_t i = 0; i < rows.size(); ++i) {
    auto [it, inserted] = first.emplace(key(rows[i]), static_cast<int>(i));
    if (!inserted) dup(static_cast<int>(i), it->second);
  }
}

// Check that within each group the values are exactly 1, 2, ..., n; report the first row that
// breaks the run (a repeat or a gap).
template <class Row, class Group, class GroupFn, class ValueFn>
void Runs(const std::vector<Row>& rows, GroupFn group, ValueFn value,
          const std::function<void(int, std::string)>& report) {
  // The row number travels with each value, as sorting would otherwise lose the row to report.
  // Values 1, 2, 4 report the row of 4, as 3 comes next; values 1, 2, 2, 4 report the second 2 as
  // a repeat and say nothing about 4.
  std::map<Group, std::vector<std::pair<int, int>>> groups;  // value, row
  for (size_t i = 0; i < rows.size(); ++i)
    groups[group(rows[i])].emplace_back(value(rows[i]), static_cast<int>(i));
  for (auto& [g, list] : groups) {
    // A stable sort keeps equal values in file order, so the later row of a pair is the one
    // reported as the repeat.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    int expect = 1;
    for (auto [v, row] : list) {
      if (v == expect) {
        ++expect;
        continue;
      }
      if (v < expect)
        report(row, "repeats " + Str(v));
      else
        report(row, "is " + Str(v) + " where " + Str(expect) + " comes next (a gap)");
      // One report ends the group, because after a break the further values would seem wrong too.
      break;
    }
  }
}

}  // namespace

// Serves the normal tables and, with special set, the special one. Chests, enemies and batches
// come from the same tables in both cases; special changes, among other rules, the unlock test,
// the table of the start traps and the way waves describe their enemies.
void ContentChecker::CheckLevels(std::string_view asset, const LevelConfig& levels, bool special) {
  const auto& rows = levels._list;
  auto add = [&](int row, int col, std::string msg) { Add(asset, row, col, std::move(msg)); };
  UniqueKeys<LevelInfo, int>(
      rows, [](const LevelInfo& l) { return l.index; },
      [&](int r, int first) {
        add(r, kLvIndex,
            "level id " + Str(rows[r].index) + " repeats the row of line " +
                Str(files_[std::string(asset)].LineOf(first)));
      });
  Runs<LevelInfo, int>(
      rows, [](const LevelInfo& l) { return l.modelDifficulty; },
      [](const LevelInfo& l) { return l.modelId; },
      [&](int r, std::string msg) {
        add(r, kLvModelId, "the level number of mode " + Str(rows[r].modelDifficulty) + " " + msg);
      });
  // Stage numbers start again at 1 in each chapter of each mode, hence the pair as group: mode 1
  // chapter 2 and mode 2 chapter 2 are counted apart.
  Runs<LevelInfo, std::pair<int, int>>(
      rows, [](const LevelInfo& l) { return std::make_pair(l.modelDifficulty, l.chapterId); },
      [](const LevelInfo& l) { return l.checkpointId; },
      [&](int r, std::string msg) {
        add(r, kLvCheckpoint,
            "the stage of mode " + Str(rows[r].modelDifficulty) + " chapter " +
                Str(rows[r].chapterId) + " " + msg);
      });

  // The main normal table is used for the unlock ids of special levels; LevelConfig_B and
  // LevelConfig_C look up their unlock ids in themselves.
  const LevelConfig& normal = *tables_.levelConfig;
  bool hasEndlessCandidate = false;
  const int mode1Count = levels.GetLevelCountByDifficulty(1);
  for (size_t i = 0; i < rows.size(); ++i) {
    const LevelInfo& l = rows[i];
    const int r = static_cast<int>(i);
    if (l.modelDifficulty < 1 || (special && l.modelDifficulty != 1))
      add(r, kLvMode, special ? "special levels use mode 1" : "the mode must be 1 or more");
    if (l.type < LevelType::Normal || l.type > LevelType::Gold)
      add(r, kLvType, "unknown level type " + Str(static_cast<int>(l.type)));
    // Collected over the whole loop and judged after it. The id must lie between 6 and the number
    // of mode 1 levels, both included: with 20 such levels ids 6 to 20 qualify, with 5 none can.
    if (!special && l.modelDifficulty == 1 && l.type == LevelType::Normal && l.index >= 6 &&
        l.index <= mode1Count)
      hasEndlessCandidate = true;

    // Unlock chain: normal and hard levels name a level of their own table, special levels a
    // normal level (and 0 there means "never open").
    if (special) {
      if (l.stageLockMes <= 0 || !normal.GetInfo(l.stageLockMes))
        add(r, kLvLock, "a special level must name the normal level that unlocks it");
    } else if (l.stageLockMes > 0) {
      if (!levels.GetInfo(l.stageLockMes)) {
        add(r, kLvLock, "unlock level " + Str(l.stageLockMes) + " is not in the table");
      } else {
        // Follow the chain; it must end, not come back to this level.
        int steps = 0;
        // A chain that ends visits a row once at most, so more steps than rows prove a loop. With
        // 3 rows where levels 2 and 3 need each other, the walk stops after 4 steps with an unlock
        // id still set. A level that merely leads into the loop is reported too. An id found
        // nowhere makes at null and ends the walk quietly, because the row naming that id gets its
        // own report.
        const LevelInfo* at = &l;
        while (at && at->stageLockMes > 0 && steps <= static_cast<int>(rows.size())) {
          at = levels.GetInfo(at->stageLockMes);
          ++steps;
        }
        if (at && at->stageLockMes > 0) add(r, kLvLock, "the unlock chain of this level loops");
      }
    }
    if (!special && l.modelDifficulty == 1 && l.modelId == 1 && l.stageLockMes > 0)
      add(r, kLvLock, "the first normal level cannot need another level");

    if (checkMaps_ && std::find(mapNames_.begin(), mapNames_.end(), l.levelName) == mapNames_.end())
      add(r, kLvMapName, "level map \"" + l.levelName + "\" does not exist");

    if (l.waveNum <= 0) add(r, kLvWaveNum, "a level needs at least one wave");
    // The starting gold takes one entry of its own, so 10 waves need 11; a longer list is
    // accepted.
    if (static_cast<int>(l.waveGold.size()) < l.waveNum + 1)
      add(r, kLvWaveGold,
          "needs the starting gold and one entry per wave: " + Str(l.waveNum + 1) +
              " entries, found " + Str(static_cast<int>(l.waveGold.size())));
    if (l.type != LevelType::Gold && l.levelHp <= 0) add(r, kLvHp, "the house needs hit points");
    if (l.overall_hpGrowth <= 0)
      add(r, kLvHpGrowth, "the hit-point growth is a percentage above 0");
    if (l.overall_speedGrowth <= 0)
      add(r, kLvSpeedGrowth, "the speed growth is a percentage above 0");
    if (l.boxNumberRevise <= 0) add(r, kLvBoxRevise, "the amount multiplier must be above 0");
    if (l.goldPercent < 0) add(r, kLvGoldPercent, "the gold share cannot be negative");
    if (l.defaultBoxId != 0 && !HasChest(l.defaultBoxId))
      add(r, kLvDefaultBox, "chest " + Str(l.defaultBoxId) + " is not in ChestConfig.tsv");
    if (l.awardBoxId != 0 && !HasChest(l.awardBoxId))
      add(r, kLvAwardBox, "chest " + Str(l.awardBoxId) + " is not in ChestConfig.tsv");

    // Only the start traps depend on this choice. The unlock, lock and stage box lists of a
    // special level also name cards of the normal TrapConfig, so they are checked against that
    // table in both cases.
    const TrapConfig& traps = special ? *tables_.trapConfigPro : *tables_.trapConfig;
    for (const TrapBoxInfo& t : l.unLockTrapId)
      if (t.trapId != 0 && !HasTrap(*tables_.trapConfig, t.trapId))
        add(r, kLvUnlockTraps, "trap " + Str(t.trapId) + " is not in TrapConfig.tsv");
    for (TrapEnum t : l.lockTrapList)
      if (!HasTrap(*tables_.trapConfig, static_cast<int>(t)))
        add(r, kLvLockTraps, "trap " + Str(static_cast<int>(t)) + " is not in TrapConfig.tsv");
    // A stage box pays gold (1), diamonds (2), stamina (3) or shards of a trap card (above 10).
    for (const TrapBoxInfo& t : l.awardTrapBoxList)
      if (t.trapId < 1 || (t.trapId > 3 && !HasTrap(*tables_.trapConfig, t.trapId)))
        add(r, kLvStageBox,
            "reward " + Str(t.trapId) + " is neither 1, 2, 3 nor a trap of TrapConfig.tsv");
    for (const StartTrapInfo& s : l.startTrapList) {
      if (!IsKnownDirectionType(static_cast<int>(s.direction)))
        add(r, kLvStartTraps, "unknown direction " + Str(static_cast<int>(s.direction)));
      if (!HasTrap(traps, static_cast<int>(s.trapEnum)))
        add(r, kLvStartTraps,
            "trap " + Str(static_cast<int>(s.trapEnum)) + " is not in " +
                (special ? "TrapConfigPro.tsv" : "TrapConfig.tsv"));
    }
    for (const TrapDropInfo& d : l.dropList)
      if (!IsKnownTrapQuality(static_cast<int>(d.quality)))
        add(r, kLvDropQuality, "unknown card quality " + Str(static_cast<int>(d.quality)));

    // Waves: batches must exist, and every enemy a level releases needs a row of its mode.
    std::set<int> reportedEnemies;
    // The enemy must have a row for the mode of this level, not just for some mode. The set
    // belongs to one level: an enemy that comes in five waves gives one issue, under the column
    // where it was first met, but another level reports it again.
    auto needEnemy = [&](int enemyId, int col) {
      if (tables_.enemyConfig->GetInfo(l.modelDifficulty, enemyId)) return;
      if (reportedEnemies.insert(enemyId).second)
        add(r, col,
            "EnemyConfig.tsv has no row for mode " + Str(l.modelDifficulty) + " and enemy " +
                Str(enemyId));
    };
    for (size_t w = 0; w < l.waveInfoList.size(); ++w) {
      const WaveInfo& wave = l.waveInfoList[w];
      if (wave.endTime < wave.startTime)
        add(r, kLvWaves, "wave " + Str(static_cast<int>(w) + 1) + " ends before it starts");
      if (!special && wave.batchList.empty())
        add(r, kLvWaves, "wave " + Str(static_cast<int>(w) + 1) + " has no batch");
      for (int id : wave.batchList) {
        // A batch id must exist in both kinds of level, but only for a normal one are its enemies
        // looked up here. Special levels take theirs from enemyNumberList and may leave the
        // batches empty.
        const BatchInfo* b = tables_.batchConfig->GetInfo(id);
        if (!b) {
          add(r, kLvWaves, "batch " + Str(id) + " is not in BatchConfig.tsv");
          continue;
        }
        if (!special)
          for (const BatchItemInfo& item : b->itemInfoList) needEnemy(item.enemyId, kLvWaves);
      }
    }

    if (special) {
      // The number of entries here sets the wave count of a special level. The lists compared with
      // it may be longer but not shorter; the times are later read by the same position.
      const size_t waves = l.enemyNumberList.size();
      if (waves == 0) add(r, kLvEnemyNumbers, "a special level needs the enemies of each wave");
      if (l.waveInfoList.size() < waves)
        add(r, kLvWaves,
            "needs a wave for each of the " + Str(static_cast<int>(waves)) +
                " waves of enemy counts");
      if (l.waveTimeList.size() < waves)
        add(r, kLvWaveTimes,
            "needs a wave time for each of the " + Str(static_cast<int>(waves)) + " waves");
      if (l.waveTabList.size() < waves)
        add(r, kLvWaveTabs,
            "needs a mark for each of the " + Str(static_cast<int>(waves)) + " waves");
      const int paths = l.wayPointNum.empty() ? 0 : l.wayPointNum[0];
      if (paths < 1) add(r, kLvWayPoints, "element 0 must give the number of paths (1 or more)");
      // Chapter 1 belts carry bombs (kinds 1 to 4); the other chapters carry special traps.
      int beltCards = 0;
      for (TrapBoxInfo t : l.newTrapInfoList) {
        // Negative numbers count as 0 so that they cannot cancel real cards: 3 and -3 give 3
        // cards, not 0.
        beltCards += std::max(0, t.number);
        // The same id is read in two ways: in chapter 1 a 3 is a bomb kind and needs no row, in
        // other chapters it must be a trap of TrapConfigPro.
        if (l.chapterId == 1 ? (t.trapId < 1 || t.trapId > 4)
                             : !HasTrap(*tables_.trapConfigPro, t.trapId))
          add(r, kLvBeltTraps,
              l.chapterId == 1 ? "a bomb belt card is 1 to 4, not " + Str(t.trapId)
                               : "trap " + Str(t.trapId) + " is not in TrapConfigPro.tsv");
      }
      if (beltCards < 1) add(r, kLvBeltTraps, "the conveyor belt needs at least one card");
      for (size_t w = 0; w < waves; ++w) {
        int count = 0;
        for (const EnemyNumberInfo& e : l.enemyNumberList[w].numberList) {
          needEnemy(e.enemyId, kLvEnemyNumbers);
          if (e.number < 0) add(r, kLvEnemyNumbers, "an enemy count cannot be negative");
          count += std::max(0, e.number);
        }
        if (w < l.waveTimeList.size()) {
          // A path is taken to have one release slot per 2 seconds, in whole numbers: 15 seconds
          // on 3 paths give 3 * 7 = 21 slots, so 21 enemies pass and 22 are reported. Times under
          // 2 seconds would give no slot and get their own message. Without a valid path count the
          // comparison is skipped, as that fault is already reported.
          const int total = l.waveTimeList[w].totalTime;
          if (total < 2) {
            add(r, kLvWaveTimes,
                "wave " + Str(static_cast<int>(w) + 1) + " must last at least 2 seconds");
          } else if (paths >= 1 && count > paths * (total / 2)) {
            add(r, kLvEnemyNumbers,
                "wave " + Str(static_cast<int>(w) + 1) + " holds " + Str(count) +
                    " enemies but has only " + Str(paths * (total / 2)) + " release slots");
          }
        }
      }
    }
  }
  // Judged for each normal table on its own, so LevelConfig_B and LevelConfig_C need such a level
  // too.
  if (!special && !hasEndlessCandidate)
    Add(asset, -1, -1,
        "the endless mode needs a Normal-type level of mode 1 with an id from 6 up to the "
        "number of mode-1 levels");
}

// Called for both trap tables. The column numbers are plain positions from 0 in the trap table, as
// in the checks that follow; only the level table has names for them.
void ContentChecker::CheckTraps(std::string_view asset, const TrapConfig& traps) {
  const auto& rows = traps.listTrapInfo;
  auto add = [&](int row, int col, std::string msg) { Add(asset, row, col, std::move(msg)); };
  UniqueKeys<TrapInfo, int>(
      rows, [](const TrapInfo& t) { return t.index; },
      [&](int r, int) { add(r, 0, "row id " + Str(rows[r].index) + " repeats"); });
  Runs<TrapInfo, int>(
      rows, [](const TrapInfo& t) { return static_cast<int>(t.trapEnum); },
      [](const TrapInfo& t) { return t.level; },
      [&](int r, std::string msg) {
        add(r, 6, "the card level of trap " + Str(static_cast<int>(rows[r].trapEnum)) + " " + msg);
      });
  for (size_t i = 0; i < rows.size(); ++i) {
    const TrapInfo& t = rows[i];
    const int r = static_cast<int>(i);
    if (!IsKnownTrapEnum(static_cast<int>(t.trapEnum)))
      add(r, 1, "unknown trap id " + Str(static_cast<int>(t.trapEnum)));
    if (t.prefabName.empty()) add(r, 4, "the model name is empty");
    if (!IsKnownTrapQuality(static_cast<int>(t.trapQuality)))
      add(r, 7, "unknown card quality " + Str(static_cast<int>(t.trapQuality)));
    if (!IsKnownTrapFunctionType(static_cast<int>(t.functionType)))
      add(r, 8, "unknown function type " + Str(static_cast<int>(t.functionType)));
    if (!IsKnownTrapType(static_cast<int>(t.trapType)))
      add(r, 9, "unknown trap type " + Str(static_cast<int>(t.trapType)));
    if (t.value < 0) add(r, 13, "the price cannot be negative");
    if (t.limitNum < 0) add(r, 14, "the placement limit cannot be negative");
    if (t.cd < 0) add(r, 16, "the cooldown cannot be negative");
  }
}

// Two keys must be unique: the row id, and the pair of mode and enemy id. The pair is what
// CheckLevels uses to look an enemy up, so a second row for it would leave two candidates, while
// the same enemy in two modes is accepted.
void ContentChecker::CheckEnemies() {
  const auto& rows = tables_.enemyConfig->_list;
  auto add = [&](int row, int col, std::string msg) {
    Add("EnemyConfig", row, col, std::move(msg));
  };
  UniqueKeys<EnemyInfo, int>(
      rows, [](const EnemyInfo& e) { return e.index; },
      [&](int r, int) { add(r, 0, "row id " + Str(rows[r].index) + " repeats"); });
  UniqueKeys<EnemyInfo, std::pair<int, int>>(
      rows, [](const EnemyInfo& e) { return std::make_pair(e.modeDifficultyId, e.enemyId); },
      [&](int r, int first) {
        add(r, 2,
            "mode " + Str(rows[r].modeDifficultyId) + " and enemy " + Str(rows[r].enemyId) +
                " repeat the row of line " + Str(files_["EnemyConfig"].LineOf(first)));
      });
  for (size_t i = 0; i < rows.size(); ++i) {
    const EnemyInfo& e = rows[i];
    const int r = static_cast<int>(i);
    if (e.enemyName.empty()) add(r, 3, "the model name is empty");
    int type = static_cast<int>(e.enemyType);
    // The known numbers are not adjacent, so they are listed one by one; a range from 1 to 100
    // would let 2 pass.
    if (type != 1 && type != 10 && type != 100) add(r, 12, "unknown enemy type " + Str(type));
    int state = static_cast<int>(e.normalState);
    if (state != 0 && state != 1 && state != 100) add(r, 13, "unknown height state " + Str(state));
  }
}

void ContentChecker::CheckEnemyTemplates() {
  if (enemyTemplatesDir_.empty()) return;
  for (EnemyTemplateCheck::Fault& f : EnemyTemplateCheck::Check(*tables_.enemyConfig, enemyTemplatesDir_)) {
    // Faults with a row belong to EnemyConfig and go through Add, which finds their line. The
    // others name a file of their own and are stored directly, as Add would derive the file name
    // from a table.
    if (f.row >= 0)
      Add("EnemyConfig", f.row, f.column, std::move(f.message));
    else
      issues_.push_back({std::move(f.file), 0, -1, "", std::move(f.message)});
  }
}

void ContentChecker::CheckWaveSelect() {
  const WaveSelectConfig& table = *tables_.waveSelectConfig;
  const auto& rows = table._list;
  auto add = [&](int row, int col, std::string msg) {
    Add("WaveSelectConfig", row, col, std::move(msg));
  };
  UniqueKeys<WaveSelectInfo, int>(
      rows, [](const WaveSelectInfo& w) { return w.index; },
      [&](int r, int) { add(r, 0, "id " + Str(rows[r].index) + " repeats"); });
  // Levelled boosts: each chain runs 1, 2, 3 ... (stand-alone rows are not levelled).
  std::vector<WaveSelectInfo> chained;
  // Runs numbers its rows by their place in the filtered list, so this list leads back to the
  // table. If row 1 of rows 0, 1, 2 stands alone, chainedRow is 0, 2, and a fault at place 1
  // belongs to row 2.
  std::vector<int> chainedRow;
  // A limitNum of 0 marks the stand-alone rows.
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].limitNum != 0) {
      chained.push_back(rows[i]);
      chainedRow.push_back(static_cast<int>(i));
    }
  Runs<WaveSelectInfo, int>(
      chained, [](const WaveSelectInfo& w) { return w.buffClassId; },
      [](const WaveSelectInfo& w) { return w.buffLevel; },
      [&](int r, std::string msg) {
        add(chainedRow[static_cast<size_t>(r)], 2,
            "the level of boost class " + Str(chained[r].buffClassId) + " " + msg);
      });
  for (size_t i = 0; i < rows.size(); ++i) {
    const WaveSelectInfo& w = rows[i];
    const int r = static_cast<int>(i);
    int q = static_cast<int>(w.quality), type = static_cast<int>(w.type);
    int up = static_cast<int>(w.upType);
    if (q < 1 || q > 3) add(r, 3, "unknown quality " + Str(q));
    // Values 1 to 8 and 100 are known; 100 is the one that the start buff looks for further down.
    if (up < 1 || (up > 8 && up != 100)) add(r, 6, "unknown raised value " + Str(up));
    // additionId changes its meaning with the target kind: a 3 can be the class of all traps, a
    // trap id or the number of a whole-battle boost. Each kind therefore has its own range or
    // lookup, and an unknown kind leaves additionId untested.
    switch (w.type) {
      case AdditionType::ClassOfTrap:
        if (w.additionId < 1 || w.additionId > 3)
          add(r, 5, "a trap class is 1 (floor), 2 (wall) or 3 (all)");
        break;
      case AdditionType::AloneTrap:
        if (!HasTrap(*tables_.trapConfig, w.additionId))
          add(r, 5, "trap " + Str(w.additionId) + " is not in TrapConfig.tsv");
        break;
      case AdditionType::OverAllBuff:
        if (w.additionId < 1 || w.additionId > 14)
          add(r, 5, "a whole-battle boost id runs from 1 to 14");
        break;
      default:
        add(r, 4, "unknown target kind " + Str(type));
    }
    if (w.useId == 0 && w.weight <= 0) add(r, 13, "a row of the between-wave draw needs a weight");
  }
  // Rows the battle interface asks for by id or by target.
  for (int id : {16, 17, 98})
    if (!table.GetInfo(id))
      Add("WaveSelectConfig", -1, -1,
          "row " + Str(id) + " is required (tutorial offers and the fallback)");
  if (!table.GetInfo(AdditionType::OverAllBuff, 7))
    Add("WaveSelectConfig", -1, -1, "the start buff needs the OverAllBuff 7 row (damage raise)");
  // One boost row is needed for each card in the list except those of SpecialCard quality, so
  // adding an ordinary card to TrapConfig also calls for a row in WaveSelectConfig.
  for (int card : tables_.trapConfig->GetCardList())
    if (tables_.trapConfig->GetTrapQualityByCardId(card) != TrapQuality::SpecialCard &&
        !table.GetInfo(AdditionType::AloneTrap, card, UpType::Other))
      Add("WaveSelectConfig", -1, -1,
          "the start buff needs an AloneTrap row with upType 100 for card " + Str(card));
}

void ContentChecker::CheckBatches() {
  const auto& rows = tables_.batchConfig->_list;
  auto add = [&](int row, int col, std::string msg) {
    Add("BatchConfig", row, col, std::move(msg));
  };
  UniqueKeys<BatchInfo, int>(
      rows, [](const BatchInfo& b) { return b.index; },
      [&](int r, int) { add(r, 0, "batch id " + Str(rows[r].index) + " repeats"); });
  for (size_t i = 0; i < rows.size(); ++i) {
    const BatchInfo& b = rows[i];
    const int r = static_cast<int>(i);
    if (b.bornId < 0) add(r, 2, "the spawn point cannot be negative");
    if (b.wayId < 0) add(r, 3, "the path cannot be negative");
    if (b.itemInfoList.empty()) add(r, 4, "a batch needs at least one enemy");
    for (const BatchItemInfo& item : b.itemInfoList) {
      // A row in any mode is enough, because a batch does not know which mode will use it. Whether
      // the enemy exists in the mode of a level is tested in CheckLevels, for normal levels that
      // name the batch.
      bool any = std::any_of(tables_.enemyConfig->_list.begin(), tables_.enemyConfig->_list.end(),
                             [&](const EnemyInfo& e) { return e.enemyId == item.enemyId; });
      if (!any) add(r, 4, "enemy " + Str(item.enemyId) + " is not in EnemyConfig.tsv");
      if (item.waitTime < 0) add(r, 5, "a wait cannot be negative");
    }
  }
}

void ContentChecker::CheckDeBuffs() {
  const auto& rows = tables_.deBuffConfig->_list;
  auto add = [&](int row, int col, std::string msg) {
    Add("DeBuffConfig", row, col, std::move(msg));
  };
  UniqueKeys<DeBuffInfo, int>(
      rows, [](const DeBuffInfo& d) { return d.index; },
      [&](int r, int) { add(r, 0, "debuff id " + Str(rows[r].index) + " repeats"); });
  for (size_t i = 0; i < rows.size(); ++i) {
    const DeBuffInfo& d = rows[i];
    const int r = static_cast<int>(i);
    int q = static_cast<int>(d.quality), f = static_cast<int>(d.functionType);
    if (q < 1 || q > 3) add(r, 1, "unknown quality " + Str(q));
    if (f < 1 || f > 2) add(r, 2, "unknown function type " + Str(f));
    if (!IsKnownDeBuffEnum(static_cast<int>(d.buffEnum)))
      add(r, 3, "unknown debuff kind " + Str(static_cast<int>(d.buffEnum)));
    // The endless screens show the description as it stands: a placeholder stays on screen.
    for (size_t k = 0; k < d.destribe.size(); ++k) {
      // A place past the end counts as no letter. The cast is needed because isalpha is undefined
      // for negative values other than EOF, which a char beyond ASCII can have.
      const auto letter = [&](size_t at) {
        return at < d.destribe.size() && std::isalpha(static_cast<unsigned char>(d.destribe[at]));
      };
      // An X is a placeholder only when no letter touches it: "Lose X% gold" is reported, "XP" and
      // "MAX" are not. The test k == 0 comes first so that k - 1 cannot wrap round below 0. One
      // report per description is enough.
      if (d.destribe[k] == 'X' && !letter(k + 1) && (k == 0 || !letter(k - 1))) {
        add(r, 5, "the description is shown as written: put the amount in place of X");
        break;
      }
    }
    // These kinds read the value as a percentage (of gold taken, or a chance per wave).
    const auto kind = d.buffEnum;
    // Both ends are valid, so 1 and 100 pass while 0 and 101 are reported. For other kinds the
    // value has no limit here.
    if ((kind == DeBuffEnum::ClearMoneyOnWaveStart || kind == DeBuffEnum::DeatroyOneTrap ||
         kind == DeBuffEnum::BoomChickenIsNull) &&
        (d.value < 1 || d.value > 100))
      add(r, 6, "the value is a percentage from 1 to 100");
  }
}

void ContentChecker::CheckSkills() {
  const auto& rows = tables_.trapSkillConfig->_list;
  auto add = [&](int row, int col, std::string msg) {
    Add("TrapSkillConfig", row, col, std::move(msg));
  };
  UniqueKeys<TrapSkillInfo, int>(
      rows, [](const TrapSkillInfo& t) { return t.index; },
      [&](int r, int) { add(r, 0, "row id " + Str(rows[r].index) + " repeats"); });
  Runs<TrapSkillInfo, int>(
      rows, [](const TrapSkillInfo& t) { return static_cast<int>(t.skillId); },
      [](const TrapSkillInfo& t) { return t.skillLevel; },
      [&](int r, std::string msg) {
        add(r, 4, "the level of skill " + Str(static_cast<int>(rows[r].skillId)) + " " + msg);
      });
  for (size_t i = 0; i < rows.size(); ++i) {
    const TrapSkillInfo& t = rows[i];
    const int r = static_cast<int>(i);
    if (!IsKnownTrapSkillEnum(static_cast<int>(t.skillId)))
      add(r, 1, "unknown skill " + Str(static_cast<int>(t.skillId)));
    int q = static_cast<int>(t.skillQuality);
    if (q < 1 || q > 3) add(r, 5, "unknown quality " + Str(q));
  }
}

void ContentChecker::CheckTasks() {
  const auto& rows = tables_.taskConfig->_list;
  auto add = [&](int row, int col, std::string msg) {
    Add("TaskConfig", row, col, std::move(msg));
  };
  UniqueKeys<TaskInfo, int>(
      rows, [](const TaskInfo& t) { return t.index; },
      [&](int r, int) { add(r, 0, "row id " + Str(rows[r].index) + " repeats"); });
  // The first row of a task type sets the record type for all rows of that type, as emplace keeps
  // the first entry. With record types 1, 1, 2 for one task type, this test reports only the third
  // row.
  std::map<int, RecordType> recordOfType;
  for (size_t i = 0; i < rows.size(); ++i) {
    const TaskInfo& t = rows[i];
    const int r = static_cast<int>(i);
    int type = static_cast<int>(t.taskType);
    if (type < 1 || type > 11) add(r, 1, "unknown task type " + Str(type));
    int rec = static_cast<int>(t.recordType);
    if (rec < 1 || rec > 2) add(r, 2, "unknown record type " + Str(rec));
    auto [it, inserted] = recordOfType.emplace(type, t.recordType);
    if (!inserted && it->second != t.recordType)
      add(r, 2, "tasks of one type share the record type of its first task");
    // A counter fed one unit per event never reaches a target when it keeps only the highest
    // report, and one fed the reached value overshoots when it adds.
    const RecordType fed = ReferencedIds::RecordOf(t.taskType);
    // The number ranges come first, so an unknown task or record type, already reported above,
    // does not bring a second message about how it is fed.
    if (type >= 1 && type <= 11 && (rec == 1 || rec == 2) && t.recordType != fed)
      add(r, 2,
          "task type " + Str(type) + " is reported " +
              (fed == RecordType::Add ? "one unit at a time: its record type must be 1 (add)"
                                      : "as the value reached: its record type must be 2 (keep "
                                        "the highest)"));
    if (t.targetNumber <= 0) add(r, 3, "the target must be above 0");
    const bool levelTask =
        t.taskType == TaskType::PassLevel || t.taskType == TaskType::PerfectPassLevel ||
        t.taskType == TaskType::PassLevel_2 || t.taskType == TaskType::PerfectPassLevel_2;
    // For these task types the target is a level id and not a count, so a positive number alone is
    // not enough.
    if (levelTask && !tables_.levelConfig->GetInfo(t.targetNumber))
      add(r, 3, "level " + Str(t.targetNumber) + " is not in LevelConfig.tsv");
    int award = static_cast<int>(t.awardInfo.awardType);
    if (award < 1 || award > 4) add(r, 4, "unknown award type " + Str(award));
    // For a Box award the number is a chest id, for the other types an amount. A chest that is not
    // found takes the first branch, so the amount message does not come on top of it.
    if (t.awardInfo.awardType == TaskAwardType::Box && !HasChest(t.awardInfo.number))
      add(r, 4, "chest " + Str(t.awardInfo.number) + " is not in ChestConfig.tsv");
    else if (t.awardInfo.number <= 0)
      add(r, 4, "the award amount must be above 0");
  }
}

void ContentChecker::CheckDayTasks() {
  const auto& rows = tables_.dayTaskConfig->_list;
  auto add = [&](int row, int col, std::string msg) {
    Add("DayTaskConfig", row, col, std::move(msg));
  };
  UniqueKeys<DayAwardInfo, int>(
      rows, [](const DayAwardInfo& d) { return d.index; },
      [&](int r, int) { add(r, 0, "day task id " + Str(rows[r].index) + " repeats"); });
  for (size_t i = 0; i < rows.size(); ++i) {
    const DayAwardInfo& d = rows[i];
    const int r = static_cast<int>(i);
    if (d.star < 1 || d.star > 5) add(r, 2, "stars run from 1 to 5");
    int a = static_cast<int>(d.awardType);
    if (a < 1 || a > 2) add(r, 3, "unknown award type " + Str(a));
    if (d.awardNum <= 0) add(r, 4, "the award must be above 0");
    if (d.timeSeconds <= 0) add(r, 5, "the duration must be above 0");
  }
  // The day-task draw asks for every star rating with both award kinds.
  for (int star = 1; star <= 5; ++star)
    for (DayAwardType kind : {DayAwardType::Gold, DayAwardType::Diamond})
      if (tables_.dayTaskConfig->GetInfoList(star, kind).empty())
        Add("DayTaskConfig", -1, 2,
            "no day task of star " + Str(star) + " with award type " +
                Str(static_cast<int>(kind)) + " (the draw asks for every star with both kinds)");
}

void ContentChecker::CheckSignIn() {
  const auto& rows = tables_.signInTaskConfig->_list;
  auto add = [&](int row, int col, std::string msg) {
    Add("SignInTaskConfig", row, col, std::move(msg));
  };
  // The index is the day number here, so a repeated index would leave two rows for one day.
  UniqueKeys<SignInAwardInfo, int>(
      rows, [](const SignInAwardInfo& s) { return s.index; },
      [&](int r, int) { add(r, 0, "day " + Str(rows[r].index) + " repeats"); });
  // The dialog pays the row of the claim's day number: 1 to 7, then 8 for every claim after
  // the seventh.
  for (int day = 1; day <= ReferencedIds::kSignInDays; ++day)
    if (!tables_.signInTaskConfig->GetInfo(day))
      Add("SignInTaskConfig", -1, -1,
          "day " + Str(day) + " is missing: the sign-in dialog pays days 1 to " +
              Str(ReferencedIds::kSignInDays) + " (day " + Str(ReferencedIds::kSignInDays) +
              " for every claim after the seventh)");
  for (size_t i = 0; i < rows.size(); ++i) {
    const SignInAwardInfo& s = rows[i];
    const int r = static_cast<int>(i);
    int a = static_cast<int>(s.awardType);
    if (a < 1 || a > 3) add(r, 1, "unknown award type " + Str(a));
    // trapId is looked up only for a card award; for the other types its value does not matter.
    if (s.awardType == SignInAwardType::TrapCard && !HasTrap(*tables_.trapConfig, s.trapId))
      add(r, 2, "trap " + Str(s.trapId) + " is not in TrapConfig.tsv");
    if (s.awardNum <= 0) add(r, 3, "the award must be above 0");
    for (int id : s.unLockedList)
      if (id != 0 && !HasTrap(*tables_.trapConfig, id))
        add(r, 5, "trap " + Str(id) + " is not in TrapConfig.tsv");
  }
}

void ContentChecker::CheckChests() {
  const auto& rows = tables_.chestConfig->listInfo;
  auto add = [&](int row, int col, std::string msg) {
    Add("ChestConfig", row, col, std::move(msg));
  };
  UniqueKeys<ChestInfo, int>(
      rows, [](const ChestInfo& c) { return c.index; },
      [&](int r, int) { add(r, 0, "row number " + Str(rows[r].index) + " repeats"); });
  // Levels, tasks and gifts name a chest by id and not by row number, so both keys are checked,
  // each on its own.
  UniqueKeys<ChestInfo, int>(
      rows, [](const ChestInfo& c) { return c.id; },
      [&](int r, int first) {
        add(r, 1,
            "chest id " + Str(rows[r].id) + " repeats the row of line " +
                Str(files_["ChestConfig"].LineOf(first)) + " (the later row would win)");
      });
  for (size_t i = 0; i < rows.size(); ++i) {
    const ChestInfo& c = rows[i];
    const int r = static_cast<int>(i);
    int type = static_cast<int>(c.chestType);
    if (type < 201 || type > 206) add(r, 2, "unknown chest quality " + Str(type));
    // The loop below runs over all slots and not just the first num, so entries in slots beyond
    // num are checked as well.
    if (c.num < 0 || c.num > ChestInfo::kSlots) add(r, 3, "a chest has 0 to 6 slots");
    for (int s = 0; s < ChestInfo::kSlots; ++s) {
      // Each slot takes two columns from column 4 on: the first slot has 4 and 5, the third (s =
      // 2) has 8 and 9, the sixth has 14 and 15.
      const int typeCol = 4 + 2 * s, entryCol = typeCol + 1;
      const auto& items = c.Slot(s);
      // Slots count from 0 in the code and from 1 in the message. With num 2, the slots s = 0 and
      // s = 1 must hold items, while later ones may be empty.
      if (s < c.num && items.empty())
        add(r, typeCol, "slot " + Str(s + 1) + " is within num (" + Str(c.num) + ") but empty");
      for (const ChestItemStruct& item : items) {
        if (!IsKnownPropsType(static_cast<int>(item.type)))
          add(r, typeCol, "unknown item type " + Str(static_cast<int>(item.type)));
        if (item.type == ChestItemStruct::PropsType::None) continue;
        if (item.probability < 0 || item.probability > 1)
          add(r, entryCol, "a chance runs from 0 to 1");
        // A fixed amount is given as min equal to max, say 5 and 5; a min of 5 with a max of 3 is
        // reported, and so is a negative min.
        if (item.minNum < 0 || item.maxNum < item.minNum)
          add(r, entryCol, "the amount range needs 0 <= min <= max");
      }
    }
  }
}

void ContentChecker::CheckGifts() {
  const auto& rows = tables_.advertiseGiftConfig->_list;
  auto add = [&](int row, int col, std::string msg) {
    Add("AdvertiseGiftConfig", row, col, std::move(msg));
  };
  UniqueKeys<AdvertiseGiftInfo, int>(
      rows, [](const AdvertiseGiftInfo& a) { return a.index; },
      [&](int r, int) { add(r, 0, "row id " + Str(rows[r].index) + " repeats"); });
  // Kinds 1 to 5 each need at least one row, and a kind without one is a fault of the table, so it
  // carries no line. Kinds outside that range are caught row by row below.
  for (int kind = 1; kind <= 5; ++kind)
    if (tables_.advertiseGiftConfig->GetInfoList(static_cast<AdvertiseGiftEnum>(kind)).empty())
      Add("AdvertiseGiftConfig", -1, -1, "gift kind " + Str(kind) + " has no row");
  for (size_t i = 0; i < rows.size(); ++i) {
    const AdvertiseGiftInfo& a = rows[i];
    const int r = static_cast<int>(i);
    int kind = static_cast<int>(a.giftEnum);
    if (kind < 1 || kind > 5) add(r, 1, "unknown gift kind " + Str(kind));
    // An id of 0 or less means that the gift has no chest to look up.
    if (a.boxId > 0 && !HasChest(a.boxId))
      add(r, 5, "chest " + Str(a.boxId) + " is not in ChestConfig.tsv");
    // The pass-level gift starts when its row's level is the level just won for the first
    // time, and its trigger reads 0 after a claim: a row of a level that is never a first win
    // (0, 1, or none at all) never starts, or starts again after every claim.
    if (a.giftEnum == AdvertiseGiftEnum::PassLevel &&
        (a.levelId < ReferencedIds::kFirstGiftLevel || !tables_.levelConfig->GetInfo(a.levelId)))
      add(r, 2,
          "a pass-level gift row needs a level of LevelConfig.tsv from " +
              Str(ReferencedIds::kFirstGiftLevel) + " on (" + Str(a.levelId) +
              " is never a first win, so the gift never starts or restarts after every claim)");
    if (a.levelId < 0) add(r, 2, "the level cannot be negative");
    for (const TrapBoxInfo& t : a.trapList)
      if (!HasTrap(*tables_.trapConfig, t.trapId))
        add(r, 6, "trap " + Str(t.trapId) + " is not in TrapConfig.tsv");
  }
}

// These ids are fixed in code, so it may be that no row refers to them and no other check notices
// when they are absent. The lists in ReferencedIds have to grow with each new fixed id for this
// check to cover it.
void ContentChecker::CheckReferencedIds() {
  // Chests the screens open by a fixed id: a missing one opens empty.
  for (const ReferencedIds::Chest& c : ReferencedIds::kChests)
    if (!HasChest(c.id))
      Add("ChestConfig", -1, 1,
          "chest " + Str(c.id) + " is missing: " + c.user + " opens it");
  // Cards the tutorial, the chest draw and the skills name by id.
  for (const ReferencedIds::Trap& t : ReferencedIds::kTraps)
    if (!HasTrap(*tables_.trapConfig, t.id))
      Add("TrapConfig", -1, 1, "trap " + Str(t.id) + " is missing: " + t.user + " names it");
}

void ContentChecker::CheckPictures() {
  // Without lists there is nothing to compare with: none were supplied, or the file failed to
  // load, which Check reports by itself.
  if (!pictures_) return;
  const std::string file = std::string(" of ") + PictureLists::kFile;
  // member is the name of a picture list given as text, so the compiler does not notice a misspelt
  // one.
  auto need = [&](std::string_view asset, int row, int col, const char* member,
                  const std::string& name) {
    if (!pictures_->Holds(member, name))
      Add(asset, row, col, "no picture \"" + name + "\" in " + member + file);
  };
  auto traps = [&](std::string_view asset, const TrapConfig& table) {
    for (size_t i = 0; i < table.listTrapInfo.size(); ++i)
      need(asset, static_cast<int>(i), 4, "_trapCardSpriteListConfig",
           table.listTrapInfo[i].prefabName);
  };
  traps("TrapConfig", *tables_.trapConfig);
  traps("TrapConfigPro", *tables_.trapConfigPro);
  const auto& enemies = tables_.enemyConfig->_list;
  for (size_t i = 0; i < enemies.size(); ++i) {
    // One icon name must be present in two lists, so a single missing icon can give two issues on
    // the same row.
    need("EnemyConfig", static_cast<int>(i), 4, "_enemySpriteListConfig", enemies[i].iconName);
    need("EnemyConfig", static_cast<int>(i), 4, "_enemyNewSpriteListConfig", enemies[i].iconName);
  }
  const auto& skills = tables_.trapSkillConfig->_list;
  for (size_t i = 0; i < skills.size(); ++i)
    need("TrapSkillConfig", static_cast<int>(i), 3, "_trapSkillSpriteListConfig",
         skills[i].iconNmae);
  const auto& waves = tables_.waveSelectConfig->_list;
  for (size_t i = 0; i < waves.size(); ++i)
    need("WaveSelectConfig", static_cast<int>(i), 9, "_waveSelectListConfig", waves[i].iconName);
}

void ContentChecker::CheckSpecialAwards() {
  const auto& rows = tables_.specialAwardConfig->_list;
  auto add = [&](int row, int col, std::string msg) {
    Add("SpecialAwardConfig", row, col, std::move(msg));
  };
  UniqueKeys<SpecialAwardInfo, int>(
      rows, [](const SpecialAwardInfo& s) { return s.index; },
      [&](int r, int) { add(r, 0, "row id " + Str(rows[r].index) + " repeats"); });
  for (size_t i = 0; i < rows.size(); ++i) {
    const SpecialAwardInfo& s = rows[i];
    const int r = static_cast<int>(i);
    // The chapter is looked up in mode 1 of LevelConfigPro, the only mode that CheckLevels accepts
    // for special levels.
    if (tables_.levelConfigPro->GetInfoList(1, s.chapterId).empty())
      add(r, 1, "special chapter " + Str(s.chapterId) + " has no level in LevelConfigPro.tsv");
    if (s.targetStarNum <= 0) add(r, 2, "the star target must be above 0");
    // Unlike the chest ids of a level, 0 is not exempt here: each special award needs a chest that
    // exists.
    if (!HasChest(s.boxId)) add(r, 3, "chest " + Str(s.boxId) + " is not in ChestConfig.tsv");
    if (s.mul <= 0) add(r, 4, "the multiplier must be above 0");
  }
}

}  // namespace game
