/*
 * Holds trap skill levels and a shuffle bag of qualities, both loaded from the settings store at
 * construction. Levels are kept as stored and limited to the table only when read, so the level
 * getters and both sums go through GetTrapSkillLevel. Raising a skill or drawing a quality saves
 * its own entry at once.
 */
#include "core/data/TrapSkillDataMgr.h"

#include <algorithm>

#include "core/config/TrapSkillConfig.h"
#include "core/data/DataTables.h"
#include "core/data/DataText.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"

namespace game {

TrapSkillDataMgr::TrapSkillDataMgr(engine::World& world) : world_(world) { Load(); }

TrapSkillDataMgr& TrapSkillDataMgr::Instance() {
  return engine::World::Current().Get<TrapSkillDataMgr>();
}

const TrapSkillConfig& TrapSkillDataMgr::config() const {
  return world_.Get<DataTables>().trapSkillConfig();
}

// The number of rows serves as the top level, so a skill's rows must cover levels 1 to that count
// without gaps. A skill without rows has top level 0.
int TrapSkillDataMgr::TopLevel(TrapSkillEnum skillEnum) const {
  return static_cast<int>(config().GetInfoList(skillEnum).size());
}

void TrapSkillDataMgr::Load() {
  auto& store = world_.settings();
  std::string text = store.GetString(Key_Wickmere_TrapSkillData22, "");
  // Each skill reads "id,level" closed by '/': "4,2/" is skill 4 at level 2. A level below 1 is
  // skipped, since a skill not learnt has no entry.
  for (std::string_view piece : DataText::Split(text, '/')) {
    auto parts = DataText::Split(piece, ',');
    std::optional<int> skill, level;
    if (parts.size() >= 2) {
      skill = DataText::ParseInt(parts[0]);
      level = DataText::ParseInt(parts[1]);
    }
    if (!skill || !level || *level < 1) {
      DataText::LogRepair(Key_Wickmere_TrapSkillData22,
                          "skipped an unreadable skill: \"" + std::string(piece) + "\"");
      continue;
    }
    if (!dataDic.Add(*skill, *level))
      DataText::LogRepair(Key_Wickmere_TrapSkillData22, "a repeated skill keeps its first level");
  }
  std::string bag = store.GetString(Key_Wickmere_TrapSkillData333, "");
  for (int q : DataText::ParseIntList(bag, ',', Key_Wickmere_TrapSkillData333)) {
    // These values are cast straight to TrapSkillQuality when drawn, so others must not get in.
    if (q >= 1 && q <= 3) qualityList.push_back(q);
    else DataText::LogRepair(Key_Wickmere_TrapSkillData333, "dropped a quality outside 1..3");
  }
}

void TrapSkillDataMgr::SaveLevels() {
  std::string s;
  for (const auto& [skill, level] : dataDic)
    s += std::to_string(skill) + "," + std::to_string(level) + "/";
  world_.settings().SetString(Key_Wickmere_TrapSkillData22, s);
}

void TrapSkillDataMgr::SaveBag() {
  std::string s;
  for (int q : qualityList) s += std::to_string(q) + ",";
  world_.settings().SetString(Key_Wickmere_TrapSkillData333, s);
}

int TrapSkillDataMgr::GetTrapSkillLevel(TrapSkillEnum skillEnum) const {
  const int* level = dataDic.Find(static_cast<int>(skillEnum));
  // A stored 7 with a top level of 5 reads as 5, while the map keeps 7.
  return level ? std::min(*level, TopLevel(skillEnum)) : 0;
}

void TrapSkillDataMgr::TrapSkillLevelUp(TrapSkillEnum skillEnum) {
  if (int* level = dataDic.Find(static_cast<int>(skillEnum))) {
    // A stored level above the top of the table in use is kept as it is: the table may be an
    // older built-in one, and lowering the level here would lose it for good.
    if (*level < TopLevel(skillEnum)) *level += 1;
  } else {
    // The table is not asked here: a skill it lacks is stored at level 1 but still reads as level
    // 0.
    dataDic.Add(static_cast<int>(skillEnum), 1);
  }
  SaveLevels();
}

bool TrapSkillDataMgr::IsFullLevel(TrapSkillEnum skillEnum) const {
  const int* level = dataDic.Find(static_cast<int>(skillEnum));
  // Compares the stored level, so one above the top counts as full too.
  return level && *level >= TopLevel(skillEnum);
}

const TrapSkillInfo* TrapSkillDataMgr::GetTrapSkillInfo(TrapSkillEnum skillEnum) const {
  int level = GetTrapSkillLevel(skillEnum);
  return level > 0 ? config().GetInfo(skillEnum, level) : nullptr;
}

const TrapSkillInfo* TrapSkillDataMgr::GetTrapSkillInfo(TrapSkillEnum skillEnum, int level) const {
  return config().GetInfo(skillEnum, level);
}

int TrapSkillDataMgr::GetTrapSkillNaturalLevel(TrapSkillEnum skillEnum) const {
  const TrapSkillInfo* row = GetTrapSkillInfo(skillEnum);
  return row ? row->skillLevel : 0;
}

int TrapSkillDataMgr::GetTotalLevelTimes() const {
  int sum = 0;
  // Adds the limited levels, not the stored ones, so a skill the table lacks adds 0.
  for (const auto& [skill, level] : dataDic)
    sum = DataText::AddClamped(sum, GetTrapSkillLevel(static_cast<TrapSkillEnum>(skill)));
  return sum;
}

int TrapSkillDataMgr::GetTotalLevelTimes(TrapSkillQuality quality) const {
  int sum = 0;
  for (const auto& [skill, level] : dataDic) {
    auto id = static_cast<TrapSkillEnum>(skill);
    const TrapSkillInfo* row = GetTrapSkillInfo(id);
    if (row && row->skillQuality == quality)
      sum = DataText::AddClamped(sum, GetTrapSkillLevel(id));
  }
  return sum;
}

// A full bag has 16 entries, so Purple comes up exactly once in 16 draws. The bag is saved after
// each removal, and a restart continues it.
TrapSkillQuality TrapSkillDataMgr::GetRandomSkillQuality() {
  if (qualityList.empty())
    for (int q = 1; q <= 3; ++q)
      qualityList.insert(qualityList.end(), static_cast<size_t>(cardNumArray[q - 1]), q);
  int pos = world_.random().Range(0, static_cast<int>(qualityList.size()));
  int q = qualityList[static_cast<size_t>(pos)];
  qualityList.erase(qualityList.begin() + pos);
  SaveBag();
  return static_cast<TrapSkillQuality>(q);
}

void TrapSkillDataMgr::LevelUpMaxTest() {
  // Nothing is saved here, but the next TrapSkillLevelUp writes the whole map, these levels
  // included.
  for (TrapSkillEnum skill : config().GetAllTrapSkillEnums())
    dataDic.Set(static_cast<int>(skill), TopLevel(skill));
}

}  // namespace game
