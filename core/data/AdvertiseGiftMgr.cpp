/*
 * Keeps the countdowns and trigger counters of the ad gifts in memory and mirrors them to the
 * settings store as text. The constructor loads both texts and hooks Update into the early frame
 * phase; Update runs the timers down and raises OnTimeResultClick for those that end. Changes made
 * through the setters are stored at once, but the seconds ticking away are not: they reach the
 * store with the next gift save, such as the one on a pause or at shutdown.
 */
#include "core/data/AdvertiseGiftMgr.h"

#include <cmath>
#include <limits>
#include <vector>

#include "core/data/DataTables.h"
#include "core/data/DataText.h"
#include "core/data/LevelDataMgr.h"
#include "engine/SettingsStore.h"

namespace game {

namespace {
// Whole seconds left, as stored (125.7 s is stored as 125).
int WholeSeconds(float s) {
  // Casting NaN or a float outside the range of int is undefined behaviour, so those cases are
  // settled before the cast. The largest int becomes 2147483648 as a float, which no longer fits,
  // hence >= and not >.
  if (std::isnan(s)) return 0;
  if (s >= static_cast<float>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  if (s <= static_cast<float>(std::numeric_limits<int>::min()))
    return std::numeric_limits<int>::min();
  return static_cast<int>(s);
}
}  // namespace

AdvertiseGiftMgr::AdvertiseGiftMgr(engine::World& world) : world_(world) {
  Load();
  hook_ = world_.AddHook(engine::FramePhase::Early, [this] { Update(); });
}

AdvertiseGiftMgr::~AdvertiseGiftMgr() {
  // The hook's callback holds this, so it is removed before anything else is wound up.
  world_.RemoveHook(hook_);
  SaveGiftData();
  SaveOtherData();
}

AdvertiseGiftMgr& AdvertiseGiftMgr::Instance() {
  return engine::World::Current().Get<AdvertiseGiftMgr>();
}

// Gifts are stored as kind,state,seconds,opened: "1,1,125,2;" is kind 1, running, 125 s left,
// opened twice. A bad record is skipped alone and the rest still load. Repairs stay in memory
// until the next save rewrites the text.
void AdvertiseGiftMgr::Load() {
  auto& store = world_.settings();
  std::string text = store.GetString(Key_Wickmere_AdvertiseGiftData, "");
  for (std::string_view piece : DataText::Split(text, ';')) {
    auto parts = DataText::Split(piece, ',');
    std::optional<int> kind, state, seconds, opened;
    if (parts.size() >= 4) {
      kind = DataText::ParseInt(parts[0]);
      state = DataText::ParseInt(parts[1]);
      seconds = DataText::ParseInt(parts[2]);
      opened = DataText::ParseInt(parts[3]);
    }
    // The range test comes before the cast to AdvertiseGiftEnum, so no number outside 1 to 5
    // becomes a key.
    if (!kind || !state || !seconds || !opened || *kind < 1 || *kind > 5) {
      DataText::LogRepair(Key_Wickmere_AdvertiseGiftData,
                          "skipped an unreadable gift: \"" + std::string(piece) + "\"");
      continue;
    }
    if (*state != 0 && *state != 1) {
      // An unknown state never makes a gift claimable.
      DataText::LogRepair(Key_Wickmere_AdvertiseGiftData, "an unknown state reads as idle");
      state = 0;
    }
    auto giftEnum = static_cast<AdvertiseGiftEnum>(*kind);
    AdvertiseGiftData data{giftEnum, static_cast<GiftState>(*state),
                           static_cast<float>(*seconds), std::max(*opened, 0)};
    if (!_giftDic.Add(giftEnum, data))
      DataText::LogRepair(Key_Wickmere_AdvertiseGiftData, "a repeated kind keeps its first record");
  }

  std::string other = store.GetString(Key_Wickmere_AdvertiseGiftOtherData, "");
  auto pieces = DataText::Split(other, ',');
  // Counters go by position, in the order SaveOtherData writes them. A short text leaves all five
  // at their initial 0; pieces after the fifth are ignored.
  if (pieces.size() < 5) {
    if (!other.empty())
      DataText::LogRepair(Key_Wickmere_AdvertiseGiftOtherData, "fewer than five counters: all 0");
    return;
  }
  int* counters[5] = {&firstPassLevelIndex, &levelDefeatedNumber, &challengeNumber_Gold,
                      &challengeNumber_Diamond, &challengeNumber_Free};
  for (size_t i = 0; i < 5; ++i) {
    auto v = DataText::ParseInt(pieces[i]);
    if (!v || *v < 0)
      DataText::LogRepair(Key_Wickmere_AdvertiseGiftOtherData, "an unreadable counter reads as 0");
    *counters[i] = v ? std::max(*v, 0) : 0;
  }
}

void AdvertiseGiftMgr::SaveGiftData() {
  std::string s;
  for (const auto& [kind, d] : _giftDic)
    s += std::to_string(static_cast<int>(kind)) + "," + std::to_string(static_cast<int>(d.state)) +
         "," + std::to_string(WholeSeconds(d.surplusTime)) + "," + std::to_string(d.openTimes) +
         ";";
  world_.settings().SetString(Key_Wickmere_AdvertiseGiftData, s);
}

void AdvertiseGiftMgr::SaveOtherData() {
  world_.settings().SetString(
      Key_Wickmere_AdvertiseGiftOtherData,
      std::to_string(firstPassLevelIndex) + "," + std::to_string(levelDefeatedNumber) + "," +
          std::to_string(challengeNumber_Gold) + "," + std::to_string(challengeNumber_Diamond) +
          "," + std::to_string(challengeNumber_Free));
}

// Returns a copy: editing it leaves the stored record as it was.
AdvertiseGiftData AdvertiseGiftMgr::GetGiftData(AdvertiseGiftEnum kind) {
  if (const AdvertiseGiftData* d = _giftDic.Find(kind)) return *d;
  AdvertiseGiftData made{kind, GiftState::Idle, 0, 0};
  _giftDic.Add(kind, made);
  SaveGiftData();
  return made;
}

void AdvertiseGiftMgr::SetGiftById(AdvertiseGiftEnum kind, float seconds) {
  // The opening count restarts at 0. With 0 seconds or less the timer ends in the next Update,
  // event included.
  _giftDic.Set(kind, AdvertiseGiftData{kind, GiftState::Run, seconds, 0});
  SaveGiftData();
}

void AdvertiseGiftMgr::SetGiftState(AdvertiseGiftEnum kind, GiftState state) {
  // The seconds left stay untouched, so setting Run on an idle gift goes on from what remained.
  _giftDic.GetOrAdd(kind, AdvertiseGiftData{kind, GiftState::Idle, 0, 1}).state = state;
  SaveGiftData();
}

float AdvertiseGiftMgr::GetSurplusTime(AdvertiseGiftEnum kind) const {
  const AdvertiseGiftData* d = _giftDic.Find(kind);
  return d ? d->surplusTime : 0.0f;
}

void AdvertiseGiftMgr::AddOpenTimes(AdvertiseGiftEnum kind) {
  AdvertiseGiftData* d = _giftDic.Find(kind);
  if (!d) return;
  d->openTimes = DataText::AddClamped(d->openTimes, 1);
  SaveGiftData();
}

const AdvertiseGiftInfo* AdvertiseGiftMgr::GetAdvertiseGiftInfo(AdvertiseGiftEnum kind) const {
  const auto& rows = world_.Get<DataTables>().advertiseGiftConfig().GetInfoList(kind);
  if (rows.empty()) return nullptr;
  const auto& levels = world_.Get<LevelDataMgr>();
  // The test i-- > 0 compares before it decrements, so the unsigned index stops after row 0. With
  // rows for levels 5, 10 and 15, and 5 and 10 passed, the row of level 10 is returned.
  for (size_t i = rows.size(); i-- > 0;)
    if (levels.IsPassLevel(rows[i]->levelId)) return rows[i];
  return rows.front();
}

void AdvertiseGiftMgr::SetFirstPassLevelIndex(int v) {
  firstPassLevelIndex = v;
  SaveOtherData();
}
void AdvertiseGiftMgr::SetLevelDefeatedNumber(int v) {
  levelDefeatedNumber = v;
  SaveOtherData();
}
void AdvertiseGiftMgr::SetChallengeNumber_Gold(int v) {
  challengeNumber_Gold = v;
  SaveOtherData();
}
void AdvertiseGiftMgr::SetChallengeNumber_Diamond(int v) {
  challengeNumber_Diamond = v;
  SaveOtherData();
}
void AdvertiseGiftMgr::SetChallengeNumber_Free(int v) {
  challengeNumber_Free = v;
  SaveOtherData();
}

void AdvertiseGiftMgr::OnApplicationPause(bool pause) {
  // The counters need no save here, since their setters store them.
  if (pause) SaveGiftData();
}

void AdvertiseGiftMgr::Update() {
  if (_giftDic.Empty()) return;
  float dt = world_.time().unscaledDeltaTime;
  // Ended kinds are collected during the pass and announced after it: a handler may change the
  // records, which must not happen while they are walked.
  std::vector<AdvertiseGiftEnum> ended;
  for (auto& [kind, d] : _giftDic) {
    if (d.state != GiftState::Run) continue;
    d.surplusTime -= dt;
    if (d.surplusTime <= 0) {
      d.state = GiftState::Idle;
      ended.push_back(kind);
    }
  }
  if (ended.empty()) return;
  // Stored before the event, so a handler that restarts the gift has its newer record written
  // last.
  SaveGiftData();
  for (AdvertiseGiftEnum kind : ended) OnTimeResultClick.Raise(kind);
}

}  // namespace game
