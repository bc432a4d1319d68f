/*
 * Keeps the player's level progress in memory and mirrors it to six text values in the settings
 * store. Construction runs one Load method per value; damaged items are logged and skipped or
 * replaced, so the rest of a value survives. Queries then answer from the members, while the
 * methods here that change progress rewrite the whole affected value through its Save method.
 * Special levels have their own config table, but their locks are tested against passes of the
 * normal table. The endless part rolls a level and debuffs to suit the rank and stores all three
 * together.
 */
#include "core/data/LevelDataMgr.h"

#include <algorithm>

#include "core/data/DataTables.h"
#include "core/data/DataText.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"

namespace game {

namespace {

// Read one "{id}-{value}" item. The writer never puts a sign before the value, so a value that
// carries one ("3--20") is damage and reads as 0, where a plain split on "-" would lose the sign.
bool ParseDashItem(std::string_view item, int& id, int& value, bool& negative) {
  // Dashes before the id are skipped, so "-3-20" reads as id 3 with value 20 and is not flagged;
  // only a sign on the value sets negative.
  size_t start = item.find_first_not_of('-');
  if (start == std::string_view::npos) return false;
  size_t dash = item.find('-', start);
  if (dash == std::string_view::npos) return false;
  auto first = DataText::ParseInt(item.substr(start, dash - start));
  std::string_view rest = item.substr(dash + 1);
  negative = !rest.empty() && rest.front() == '-';
  // For "3--20" rest is "-20": negative is set, the digits must still parse, and the value becomes
  // 0. For "3-20-7" the number ends at the next dash, giving 20.
  size_t vstart = rest.find_first_not_of('-');
  if (!first || vstart == std::string_view::npos) return false;
  rest = rest.substr(vstart);
  auto second = DataText::ParseInt(rest.substr(0, rest.find('-')));
  if (!second) return false;
  // id and value are written only once both numbers have parsed; negative may already be set when
  // the item is refused.
  id = *first;
  value = negative ? 0 : *second;
  return true;
}

// Keeps the first position of a repeated number. The Record methods check before they append, so a
// list holds each level once whether it was loaded or grown in play.
void AppendUnique(std::vector<int>& list, int v) {
  if (std::find(list.begin(), list.end(), v) == list.end()) list.push_back(v);
}

// Each number is followed by a comma, the last one too: 4 and 7 become "4,7,", and an empty list
// becomes an empty string.
std::string WriteList(const std::vector<int>& list) {
  std::string s;
  for (int v : list) s += std::to_string(v) + ",";
  return s;
}

}  // namespace

// LoadEndless may roll a level and save at once, so the world's settings, random source and tables
// must be usable while this constructor runs. The endlessLevel of 1 set here is what remains if
// the stored level is unreadable and no candidate can be rolled.
LevelDataMgr::LevelDataMgr(engine::World& world) : world_(world) {
  endlessRank = 1;
  endlessLevel = 1;
  LoadLevelData();
  LoadUsedLevels();
  LoadLevelAwards();
  LoadLevelDataPro();
  LoadStarData();
  LoadEndless();
}

LevelDataMgr& LevelDataMgr::Instance() { return engine::World::Current().Get<LevelDataMgr>(); }

// Asks the world on each call and keeps no reference in a member; both level tables and the debuff
// table are reached through here.
const DataTables& LevelDataMgr::tables() const { return world_.Get<DataTables>(); }
const LevelConfig& LevelDataMgr::levelConfig() const { return tables().levelConfig(); }
const LevelConfig& LevelDataMgr::levelConfigPro() const { return tables().levelConfigPro(); }

// ---------------------------------------------------------------- loading

bool LevelDataMgr::ParseLevelItems(std::string_view text, OrderedMap<int, int>& out,
                                   std::string_view key) {
  // One bad item never stops the others: "1-50,x,2-0" still fills levels 1 and 2. The result turns
  // false on any repair, and the callers here go on with whatever was read.
  bool clean = true;
  for (std::string_view item : DataText::Split(text, ',')) {
    int id = 0, value = 0;
    bool negative = false;
    if (!ParseDashItem(item, id, value, negative)) {
      DataText::LogRepair(key, "skipped an unreadable item: \"" + std::string(item) + "\"");
      clean = false;
      continue;
    }
    if (negative) {
      DataText::LogRepair(key, "a negative value reads as 0");
      clean = false;
    }
    if (!out.Add(id, value)) {
      DataText::LogRepair(key, "a repeated level keeps its first entry");
      clean = false;
    }
  }
  return clean;
}

// The value is the current level, a slash, then the entries. The two parts are repaired
// separately, so an unreadable current level does not cost the player the recorded results.
void LevelDataMgr::LoadLevelData() {
  std::string text = world_.settings().GetString(Key_Wickmere_LevelData, kDefaultLevelData);
  auto pieces = DataText::Split(text, '/');
  auto cur = pieces.empty() ? std::nullopt : DataText::ParseInt(pieces[0]);
  if (!cur || *cur < 1) {
    DataText::LogRepair(Key_Wickmere_LevelData, "unreadable current level reads as 1");
    cur = 1;
  }
  // Only the lower bound is checked. An id the table lacks stays current, and AddLevel copes with
  // it by not advancing.
  curLevel = *cur;
  if (pieces.size() >= 2) ParseLevelItems(pieces[1], levelDataDic, Key_Wickmere_LevelData);
  if (levelDataDic.Empty()) {
    // The writer always holds at least level 1; without any entry nothing could be played.
    DataText::LogRepair(Key_Wickmere_LevelData, "no level entry: level 1 is selectable");
    // An entry of 0 means open but not won: IsFullSelectLevel asks only for the entry, IsPassLevel
    // for a value above 0.
    levelDataDic.Add(1, 0);
  }
}

// Repeats are dropped in memory only; the stored text keeps them until RecordUsedLevel next saves.
void LevelDataMgr::LoadUsedLevels() {
  std::string text = world_.settings().GetString(Key_Wickmere_UsedLevel, "");
  for (int v : DataText::ParseIntList(text, ',', Key_Wickmere_UsedLevel))
    AppendUnique(usedLevelList, v);
}

void LevelDataMgr::LoadLevelAwards() {
  std::string text = world_.settings().GetString(Key_Wickmere_LevelAwardData, "");
  for (int v : DataText::ParseIntList(text, ',', Key_Wickmere_LevelAwardData))
    AppendUnique(awardLevelList, v);
}

void LevelDataMgr::LoadLevelDataPro() {
  std::string text =
      world_.settings().GetString(Key_Wickmere_LevelDataPro, kDefaultLevelDataPro);
  auto pieces = DataText::Split(text, '/');
  // Fewer than two pieces (the default "1" among them) yield no entries and current 0.
  if (pieces.size() < 2) return;
  // When the first field cannot be read, curLevelPro keeps its initial 0 and the entries after the
  // slash are still loaded.
  if (auto cur = DataText::ParseInt(pieces[0])) {
    curLevelPro = *cur;
  } else {
    DataText::LogRepair(Key_Wickmere_LevelDataPro, "unreadable current special level reads as 0");
  }
  ParseLevelItems(pieces[1], levelDataDicPro, Key_Wickmere_LevelDataPro);
  // star is a reference into the map, so a stored 7 is held as 3 from here on. The stored text
  // follows at the next SaveLevelDataPro.
  for (auto& [id, star] : levelDataDicPro) {
    if (star < 0 || star > 3) {
      DataText::LogRepair(Key_Wickmere_LevelDataPro, "stars held within 0..3");
      star = DataText::Clamp(star, 0, 3);
    }
  }
}

// Here the slash separates items and the comma splits chapter from stars, so "1,9/2,6" gives
// chapter 1 a target of 9 and chapter 2 a target of 6.
void LevelDataMgr::LoadStarData() {
  std::string text = world_.settings().GetString(Key_Wickmere_SpecialStarData, "");
  for (std::string_view piece : DataText::Split(text, '/')) {
    auto parts = DataText::Split(piece, ',');
    std::optional<int> chapter, stars;
    if (parts.size() >= 2) {
      chapter = DataText::ParseInt(parts[0]);
      stars = DataText::ParseInt(parts[1]);
    }
    if (!chapter || !stars) {
      DataText::LogRepair(Key_Wickmere_SpecialStarData,
                          "skipped an unreadable item: \"" + std::string(piece) + "\"");
      continue;
    }
    if (*stars < 0) {
      DataText::LogRepair(Key_Wickmere_SpecialStarData, "a negative star target reads as 0");
      stars = 0;
    }
    if (!starDataDic.Add(*chapter, *stars))
      DataText::LogRepair(Key_Wickmere_SpecialStarData, "a repeated chapter keeps its first entry");
  }
}

// Reads "rank,level/debuffs": "12,30/4,9," is rank 12 on level 30 with debuffs 4 and 9. A lost
// rank restarts the mode, while a lost level alone keeps the rank and rolls again, which also
// replaces the stored debuffs.
void LevelDataMgr::LoadEndless() {
  std::string text =
      world_.settings().GetString(Key_Wickmere_EndlessLevelData, kDefaultEndlessLevelData);
  bool levelReadable = true;
  auto pieces = DataText::Split(text, '/');
  if (!pieces.empty()) {
    auto head = DataText::Split(pieces[0], ',');
    std::optional<int> rank, level;
    // Both fields must be present before either is read, so a lone "15" counts as an unreadable
    // rank and starts anew.
    if (head.size() >= 2) {
      rank = DataText::ParseInt(head[0]);
      level = DataText::ParseInt(head[1]);
    }
    if (!rank) {
      DataText::LogRepair(Key_Wickmere_EndlessLevelData, "unreadable rank: the rank starts anew");
      endlessRank = 0;
    } else {
      endlessRank = *rank;
    }
    if (level) endlessLevel = *level;
    else levelReadable = false;
    if (pieces.size() >= 2)
      deBuffList = DataText::ParseIntList(pieces[1], ',', Key_Wickmere_EndlessLevelData);
  } else {
    DataText::LogRepair(Key_Wickmere_EndlessLevelData, "empty value: the rank starts anew");
    endlessRank = 0;
  }
  isLevelUpRank = false;
  // The fresh-install value "0,0" also has a rank below 1, but that is the normal first start and
  // is not logged as a repair.
  if (endlessRank < 1 && text != kDefaultEndlessLevelData)
    DataText::LogRepair(Key_Wickmere_EndlessLevelData, "a rank below 1 starts anew");
  if (endlessRank < 1) {
    // The rank has to be set before the roll, because RandomNewDeBuff picks number and quality of
    // the debuffs from endlessRank and then saves it.
    endlessRank = 1;
    isLevelUpRank = true;
    RandomNewEndlessLevel();
  } else if (!levelReadable) {
    DataText::LogRepair(Key_Wickmere_EndlessLevelData, "unreadable level: a new one is rolled");
    RandomNewEndlessLevel();
  }
}

// ---------------------------------------------------------------- saving

void LevelDataMgr::SaveLevelData() {
  // Current level 3 with results 80, 55 and 0 is written as "3/1-80,2-55,3-0,". Values stay at 0
  // or above, since loading turns negatives into 0 and AddLevel only raises, so the dash is never
  // mistaken for a sign.
  std::string s = std::to_string(curLevel) + "/";
  for (const auto& [id, hp] : levelDataDic) s += std::to_string(id) + "-" + std::to_string(hp) + ",";
  world_.settings().SetString(Key_Wickmere_LevelData, s);
}

void LevelDataMgr::SaveUsedLevels() {
  world_.settings().SetString(Key_Wickmere_UsedLevel, WriteList(usedLevelList));
}

void LevelDataMgr::SaveLevelAwards() {
  world_.settings().SetString(Key_Wickmere_LevelAwardData, WriteList(awardLevelList));
}

void LevelDataMgr::SaveLevelDataPro() {
  std::string s = std::to_string(curLevelPro) + "/";
  for (const auto& [id, star] : levelDataDicPro)
    s += std::to_string(id) + "-" + std::to_string(star) + ",";
  world_.settings().SetString(Key_Wickmere_LevelDataPro, s);
}

void LevelDataMgr::SaveStarData() {
  std::string s;
  for (const auto& [chapter, stars] : starDataDic)
    s += std::to_string(chapter) + "," + std::to_string(stars) + "/";
  world_.settings().SetString(Key_Wickmere_SpecialStarData, s);
}

// Writes the full deBuffList, including ids that GetDebuffList leaves out. isLevelUpRank is not
// stored, so after a restart it is false unless LoadEndless starts the rank anew.
void LevelDataMgr::SaveEndless() {
  world_.settings().SetString(Key_Wickmere_EndlessLevelData, std::to_string(endlessRank) + "," +
                                                                 std::to_string(endlessLevel) +
                                                                 "/" + WriteList(deBuffList));
}

// ---------------------------------------------------------------- normal and hard modes

bool LevelDataMgr::IsPassLevel(int level) const {
  // Both a missing entry and an entry of 0 count as not passed; GetLevelPassData returns 0 for
  // either.
  const int* hp = levelDataDic.Find(level);
  return hp && *hp > 0;
}

int LevelDataMgr::GetLevelPassData(int level) const {
  const int* hp = levelDataDic.Find(level);
  return hp ? *hp : 0;
}

bool LevelDataMgr::IsFullSelectLevel(int level) const { return levelDataDic.Contains(level); }

// With isTest the level gets an entry if it has none, and a result it already holds stays. Without
// isTest a level that has no entry leaves curLevel as it was, though the value is still saved.
void LevelDataMgr::SelectLevel(int level, bool isTest) {
  if (isTest) {
    curLevel = level;
    levelDataDic.Add(level, 0);
  } else if (levelDataDic.Contains(level)) {
    curLevel = level;
  }
  SaveLevelData();
}

void LevelDataMgr::AddLevel(int hpNum) {
  // Only a better result is stored: after 40, a win with 25 left changes nothing. This must come
  // before the advance, because the next level's lock may depend on the pass recorded here.
  if (int* best = levelDataDic.Find(curLevel); best && *best < hpNum) *best = hpNum;
  // A current level the table lacks (tables of an older bundle) is recorded but never advanced.
  if (const LevelInfo* row = GetLevelInfo(curLevel)) {
    // modelId counts levels within the mode, so at the mode's last level the test fails and
    // curLevel + 1 does not run into another mode. This relies on a mode's ids being consecutive.
    if (row->modelId < levelConfig().GetLevelCountByDifficulty(row->modelDifficulty) &&
        IsUnLockedByLevel(curLevel + 1)) {
      curLevel += 1;
      levelDataDic.Add(curLevel, 0);
    }
  }
  SaveLevelData();
}

void LevelDataMgr::OpenAllLevel() {
  int count = MaxLevel();
  // Set replaces what is there, so a best result of 80 also becomes 1. curLevel is left alone.
  for (int id = 1; id <= count; ++id) levelDataDic.Set(id, 1);
  SaveLevelData();
}

const LevelInfo* LevelDataMgr::GetLevelInfo(int index) const {
  return levelConfig().GetInfo(index);
}

int LevelDataMgr::MaxLevel() const { return levelConfig().GetLevelCount(); }

int LevelDataMgr::MaxLevelByDifficulty(int difficulty) const {
  return levelConfig().GetLevelCountByDifficulty(difficulty);
}

std::vector<TrapEnum> LevelDataMgr::GetLockedTrapCardList(int level) const {
  return levelConfig().GetUnLockedTrapList(level);
}

int LevelDataMgr::GetModelIdByDifficulty(int difficulty) const {
  const LevelInfo* best = GetMaxUnlockedLevel(difficulty);
  return best ? best->modelId : 1;
}

int LevelDataMgr::GetMaxPassLevelByDifficulty(int difficulty) const {
  const LevelInfo* row = levelConfig().GetInfo(difficulty, GetModelIdByDifficulty(difficulty));
  if (!row) return 1;
  // The furthest reached level counts if it is passed; otherwise the id before it is taken without
  // a test of its own. Reached but unpassed level 12 gives 11, and for level 1 the resulting 0 is
  // lifted to 1.
  int level = IsPassLevel(row->index) ? row->index : row->index - 1;
  return std::max(level, 1);
}

// Walks the player's entries, not the table, since having an entry is what makes a level reached.
// Entries whose id has no row are ignored.
const LevelInfo* LevelDataMgr::GetMaxUnlockedLevel(int difficulty) const {
  const LevelInfo* best = nullptr;
  for (const auto& [id, hp] : levelDataDic) {
    const LevelInfo* row = GetLevelInfo(id);
    if (row && row->modelDifficulty == difficulty && (!best || row->modelId > best->modelId))
      best = row;
  }
  return best;
}

namespace {
// Looks back from the last level but one for the latest pass and returns the id after it. For
// levels 11 to 15, a pass of 13 gives 14, a pass of 14 gives 15, and no pass gives 11. Gaps before
// the latest pass do not matter, and a list of one level returns that level.
int ProgressOf(const std::vector<const LevelInfo*>& list, const LevelDataMgr& mgr, int fallback) {
  if (list.empty()) {
    engine::Log::Error("chapter progress asked of a mode or chapter without levels");
    return fallback;
  }
  // The last level itself is never tested, so the result is at most the last level's id.
  for (size_t i = list.size() - 1; i-- > 0;)
    if (mgr.IsPassLevel(list[i]->index)) return list[i]->index + 1;
  return list.front()->index;
}
}  // namespace

int LevelDataMgr::GetChapterProgress(int difficulty, int chapter) const {
  return ProgressOf(levelConfig().GetInfoList(difficulty, chapter), *this, curLevel);
}

int LevelDataMgr::GetChapterProgress(int difficulty) const {
  return ProgressOf(levelConfig().GetInfoList(difficulty), *this, curLevel);
}

// Starts from the mode's first level and climbs to the entry with the highest modelId. Without an
// entry for the first level, one is added and no further search is made. A mode that has no first
// level leaves curLevel and the store untouched.
void LevelDataMgr::SetModelDifficulty(int difficulty) {
  const LevelInfo* first = levelConfig().GetInfo(difficulty, 1);
  if (!first) {
    engine::Log::Error("mode switch to a mode without a first level");
    return;
  }
  curLevel = first->index;
  if (!levelDataDic.Contains(curLevel)) {
    levelDataDic.Add(curLevel, 0);
  } else {
    for (const auto& [id, hp] : levelDataDic) {
      const LevelInfo* row = GetLevelInfo(id);
      // Read again on each pass because curLevel moves while the loop runs; each candidate has to
      // beat the best one found so far.
      const LevelInfo* cur = GetLevelInfo(curLevel);
      if (row && cur && row->modelDifficulty == difficulty && row->modelId > cur->modelId)
        curLevel = id;
    }
  }
  SaveLevelData();
}

// Mode 1 levels are open as soon as they have a row. In higher modes stageLockMes names the level
// that must be passed first, so 20 waits for a pass of level 20, and 0 or less means no lock.
bool LevelDataMgr::IsUnLockedByLevel(int level) const {
  if (level > MaxLevel()) return false;
  const LevelInfo* row = GetLevelInfo(level);
  if (!row) return false;
  if (row->modelDifficulty <= 1) return true;
  return row->stageLockMes <= 0 || IsPassLevel(row->stageLockMes);
}

// A higher mode is as open as its first level; without such a row it stays closed.
bool LevelDataMgr::IsUnLockedByDifficulty(int difficulty) const {
  if (difficulty <= 1) return true;
  const LevelInfo* first = levelConfig().GetInfo(difficulty, 1);
  return first && IsUnLockedByLevel(first->index);
}

// Depends on GetInfoList giving the rows in stage order, so that back() is the previous chapter's
// last level. If that chapter has no rows, this one stays locked.
bool LevelDataMgr::IsUnLockedByChapter(int difficulty, int chapter) const {
  if (chapter <= 1) return true;
  auto list = levelConfig().GetInfoList(difficulty, chapter - 1);
  return !list.empty() && IsPassLevel(list.back()->index);
}

// Takes the first row in table order that lists the trap and is not yet passed; chapter 2,
// checkpoint 5 gives "2-5Unlocked". Rows already passed are skipped, so a trap whose rows are all
// passed gets the same text as one that no row lists.
std::string LevelDataMgr::GetUnLockedMes(int trapId) const {
  for (const LevelInfo& row : levelConfig()._list) {
    bool unlocks = std::any_of(row.lockTrapList.begin(), row.lockTrapList.end(),
                               [trapId](TrapEnum t) { return static_cast<int>(t) == trapId; });
    if (unlocks && !IsPassLevel(row.index))
      return std::to_string(row.chapterId) + "-" + std::to_string(row.checkpointId) + "Unlocked";
  }
  return "Treasure Chest Unlocked";
}

int LevelDataMgr::ConvertLevel(int level) const {
  const LevelInfo* row = GetLevelInfo(level);
  if (!row) return 10000;
  // Mode 2 with level number 7 becomes "2" and "0007", so 20007. Padding only fills up to four
  // digits; a longer number is kept whole.
  std::string number = std::to_string(row->modelId);
  if (row->modelId >= 0 && number.size() < 4) number.insert(0, 4 - number.size(), '0');
  // Odd table values (a negative or huge level number) give no number; the default then stands.
  auto value = DataText::ParseInt(std::to_string(row->modelDifficulty) + number);
  return value ? *value : 10000;
}

void LevelDataMgr::RecordUsedLevel(int level) {
  // The early return keeps the list free of repeats and avoids a settings write each time a level
  // is played again.
  if (GetUsedLevel(level)) return;
  usedLevelList.push_back(level);
  SaveUsedLevels();
}

bool LevelDataMgr::GetUsedLevel(int level) const {
  return std::find(usedLevelList.begin(), usedLevelList.end(), level) != usedLevelList.end();
}

void LevelDataMgr::RecordLevelAward(int level) {
  // Same pattern as RecordUsedLevel, on the separate award list: only the first claim is appended
  // and saved.
  if (GetLevelAward(level)) return;
  awardLevelList.push_back(level);
  SaveLevelAwards();
}

bool LevelDataMgr::GetLevelAward(int level) const {
  return std::find(awardLevelList.begin(), awardLevelList.end(), level) != awardLevelList.end();
}

// ---------------------------------------------------------------- special levels

const LevelInfo* LevelDataMgr::GetLevelInfoPro(int level) const {
  return levelConfigPro().GetInfo(level);
}

const LevelInfo* LevelDataMgr::GetLevelInfoPro(int chapterId, int checkPointId) const {
  // The special table is asked with a fixed first argument of 1. GetLevelInfoList has to use the
  // same one, as GetLastLevelByChapter combines the stage count of one with the rows of the other.
  return levelConfigPro().GetInfo(1, chapterId, checkPointId);
}

std::vector<const LevelInfo*> LevelDataMgr::GetLevelInfoList(int chapterId) const {
  return levelConfigPro().GetInfoList(1, chapterId);
}

bool LevelDataMgr::IsUnlockedChapterPro(int chapterId) const {
  const LevelInfo* first = GetLevelInfoPro(chapterId, 1);
  // stageLockMes of a special row is an id of the normal table, hence IsPassLevel and not
  // IsPassLevelPro.
  return first && IsPassLevel(first->stageLockMes);
}

bool LevelDataMgr::IsUnlockedLevelPro(int level) const {
  const LevelInfo* row = GetLevelInfoPro(level);
  // A lock of 0 keeps a special level closed, the opposite of IsUnLockedByLevel, where 0 means no
  // lock.
  return row && row->stageLockMes != 0 && IsPassLevel(row->stageLockMes);
}

int LevelDataMgr::GetLevelProStar(int level) const {
  const int* stars = levelDataDicPro.Find(level);
  return stars ? *stars : 0;
}

bool LevelDataMgr::IsPassLevelPro(int level) const { return GetLevelProStar(level) > 0; }

bool LevelDataMgr::IsPlayLevelPro(int chapterId, int /*checkPointId*/) const {
  // An entry is enough, whatever its stars: PassLevelPro also adds one for a lost battle with 0
  // stars.
  for (const LevelInfo* row : GetLevelInfoList(chapterId))
    if (levelDataDicPro.Contains(row->index)) return true;
  return false;
}

// Walks the stages in order and stops at the first one without stars, at a locked or missing one,
// or at the chapter's last. With stage 1 starred and stage 2 open but unstarred, stage 2 is
// returned. If stage 1 is locked or missing, the result is 1.
int LevelDataMgr::GetLastLevelByChapter(int chapterId) const {
  int result = 1;
  int count = static_cast<int>(GetLevelInfoList(chapterId).size());
  for (int stage = 1;; ++stage) {
    const LevelInfo* row = GetLevelInfoPro(chapterId, stage);
    if (!row || !IsUnlockedLevelPro(row->index)) break;
    result = row->index;
    if (!(stage < count && GetLevelProStar(result) > 0)) break;
  }
  return result;
}

int LevelDataMgr::GetTotalChapterIdStarNum(int chapterId) const {
  int sum = 0;
  for (const LevelInfo* row : GetLevelInfoList(chapterId))
    if (const int* stars = levelDataDicPro.Find(row->index)) sum = DataText::AddClamped(sum, *stars);
  return sum;
}

void LevelDataMgr::PassLevelPro(int level, int star) {
  // Clamped first so that the entry keeps to the 0 to 3 range that loading enforces too. Only a
  // higher count replaces the old one: 3 stays after a later 1.
  star = DataText::Clamp(star, 0, 3);
  if (int* best = levelDataDicPro.Find(level)) {
    if (*best < star) *best = star;
  } else {
    levelDataDicPro.Add(level, star);
  }
  SaveLevelDataPro();
}

// Not a plain getter: asking about an unknown chapter adds an entry of 0 and writes the store.
int LevelDataMgr::GetStarNumByChapterId(int chapterId) {
  if (const int* stars = starDataDic.Find(chapterId)) return *stars;
  starDataDic.Add(chapterId, 0);
  SaveStarData();
  return 0;
}

void LevelDataMgr::SetStarNumData(int chapterId, int starNum) {
  // Set replaces the old target even when the new one is lower; a negative number is stored as 0.
  starDataDic.Set(chapterId, std::max(starNum, 0));
  SaveStarData();
}

// ---------------------------------------------------------------- endless mode

std::vector<int> LevelDataMgr::GetDebuffList() {
  // An empty list is rolled and saved here, so the call can change state. The returned list may be
  // shorter than the stored one, or empty.
  if (deBuffList.empty()) RandomNewDeBuff();
  // Ids the debuff table in use lacks are left out here but kept in the store: the tables may
  // be the built-in ones after a failed download, and the next good load knows them again.
  const DeBuffConfig& config = tables().deBuffConfig();
  std::vector<int> known;
  for (int id : deBuffList) {
    if (config.GetInfo(id)) known.push_back(id);
    else DataText::LogRepair(Key_Wickmere_EndlessLevelData, "a debuff the table lacks is left out");
  }
  return known;
}

// The rank is raised before the roll because it decides the debuffs: going from 9 to 10 moves from
// one Low pick to a Middle pick plus one extra. Nothing is saved here directly; the roll ends in
// SaveEndless.
void LevelDataMgr::AddEndlessRank() {
  isLevelUpRank = true;
  endlessRank = DataText::AddClamped(endlessRank, 1);
  RandomNewEndlessLevel();
}

void LevelDataMgr::RandomNewEndlessLevel() {
  std::vector<int> candidates;
  int count = levelConfig().GetLevelCountByDifficulty(1);
  // The count of mode 1 levels serves as the highest id, which relies on that mode's ids running
  // from 1. Level 6 is the lowest candidate.
  for (int id = kFirstEndlessLevel; id <= count; ++id) {
    const LevelInfo* row = GetLevelInfo(id);
    if (row && row->modelDifficulty == 1 && row->type == LevelType::Normal)
      candidates.push_back(row->index);
  }
  if (candidates.empty()) {
    engine::Log::Error("no Normal level from id 6 on: the endless level stays as it was");
  } else {
    endlessLevel = candidates[world_.random().Range(0, static_cast<int>(candidates.size()))];
  }
  // Runs even when no level could be chosen, and it is also the step that saves the new level.
  RandomNewDeBuff();
}

void LevelDataMgr::RandomNewDeBuff() {
  // Each rank band has guaranteed qualities and a total. Rank 30, for example, guarantees one High
  // debuff out of 3, which leaves two extras to chance.
  deBuffList.clear();
  std::vector<DeBuffQuality> fixed;
  int total = 1;
  if (endlessRank < 10) {
    fixed = {DeBuffQuality::Low};
    total = 1;
  } else if (endlessRank < 25) {
    fixed = {DeBuffQuality::Middle};
    total = 2;
  } else if (endlessRank < 40) {
    fixed = {DeBuffQuality::High};
    total = 3;
  } else if (endlessRank < 70) {
    fixed = {DeBuffQuality::Middle, DeBuffQuality::High};
    total = 4;
  } else {
    fixed = {DeBuffQuality::Middle, DeBuffQuality::High, DeBuffQuality::High};
    total = 5;
  }
  const DeBuffConfig& config = tables().deBuffConfig();
  // The pools are filled afresh for each roll, because RandomDebuffId removes entries from them as
  // it picks.
  lowList = config.GetDeBuffList(DeBuffQuality::Low);
  middleList = config.GetDeBuffList(DeBuffQuality::Middle);
  highList = config.GetDeBuffList(DeBuffQuality::High);

  for (DeBuffQuality q : fixed) RandomDebuffId(q);  // a failed fixed pick is not retried

  auto& rnd = world_.random();
  int extras = total - static_cast<int>(fixed.size());
  int failures = 0;
  for (int i = 0; i < extras; ++i) {
    for (;;) {
      // The second draw happens only when the first misses High. With thresholds 10 and 30 and
      // even draws from 0 to 99, High comes up 10% of the time, Middle 27% (30% of the remaining
      // 90%) and Low 63%.
      DeBuffQuality q;
      if (rnd.Range(0, 100) < debuffPercent[0]) q = DeBuffQuality::High;
      else q = rnd.Range(0, 100) < debuffPercent[1] ? DeBuffQuality::Middle : DeBuffQuality::Low;
      if (RandomDebuffId(q)) {
        failures = 0;
        break;
      }
      // A pick fails when its pool is empty. Giving up an extra after 100 failures in a row keeps
      // the loop from running forever once all pools are used up, so the list can end shorter than
      // total.
      if (++failures >= 100) {
        engine::Log::Error("警告！！！随机次数过百......");
        failures = 0;
        break;
      }
    }
  }
  SaveEndless();
}

// Returns false only when the pool of that quality is empty, which tells the extras loop to draw
// another quality.
bool LevelDataMgr::RandomDebuffId(DeBuffQuality quality) {
  std::vector<int>* pool = nullptr;
  const char* shortage = "";
  switch (quality) {
    case DeBuffQuality::Low: pool = &lowList; shortage = "低级DeBuff不足！"; break;
    case DeBuffQuality::Middle: pool = &middleList; shortage = "中级DeBuff不足！"; break;
    case DeBuffQuality::High: pool = &highList; shortage = "高级DeBuff不足！"; break;
  }
  if (!pool) return true;
  if (pool->empty()) {
    engine::Log::Error(shortage);
    return false;
  }
  const DeBuffConfig& config = tables().deBuffConfig();
  int chosenId = (*pool)[world_.random().Range(0, static_cast<int>(pool->size()))];
  deBuffList.push_back(chosenId);
  const DeBuffInfo* chosen = config.GetInfo(chosenId);
  // One rank never holds two debuffs of one kind or one exclusion group.
  for (std::vector<int>* list : {&lowList, &middleList, &highList}) {
    // Runs backwards so that an erase does not shift entries still to be visited. All three pools
    // are searched, since a kind or group may occur in several qualities. Entries without a row go
    // too, and if the chosen id has no row, each pool is emptied.
    for (size_t i = list->size(); i-- > 0;) {
      const DeBuffInfo* row = config.GetInfo((*list)[i]);
      if ((*list)[i] == chosenId || !row || !chosen || row->buffEnum == chosen->buffEnum ||
          row->differenctTab == chosen->differenctTab)
        list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  return true;
}

int LevelDataMgr::GetValueByDebuffEnum(DeBuffEnum buffEnum) const {
  const DeBuffConfig& config = tables().deBuffConfig();
  int sum = 0;
  // Works on the stored list and never rolls, unlike GetDebuffList. Ids the table lacks add
  // nothing.
  for (int id : deBuffList)
    if (const DeBuffInfo* row = config.GetInfo(id); row && row->buffEnum == buffEnum)
      sum = DataText::AddClamped(sum, row->value);
  return sum;
}

int LevelDataMgr::GetDebuffId(DeBuffEnum buffEnum) const {
  const DeBuffConfig& config = tables().deBuffConfig();
  // First means first in roll order, which the store preserves; the guaranteed picks stand before
  // the extras.
  for (int id : deBuffList)
    if (const DeBuffInfo* row = config.GetInfo(id); row && row->buffEnum == buffEnum) return id;
  return 1;
}

}  // namespace game
