#pragma once
// Ad gifts: time-limited gift icons of five kinds. Per kind whether its timer runs and the
// seconds left (counted on real time, so pauses and slow motion do not stop it), the counters of
// the events that make gifts appear, the end-of-timer event, and the gift table row that fits
// the player's progress. Everything is stored at each change so a killed process loses nothing.
#include "core/config/AdvertiseGiftInfo.h"
#include "core/data/OrderedMap.h"
#include "engine/Event.h"
#include "engine/World.h"

namespace game {

/// Whether a gift's timer runs.
enum class GiftState { Idle = 0, Run = 1 };

/// One gift kind's record.
struct AdvertiseGiftData {
  AdvertiseGiftEnum giftEnum = AdvertiseGiftEnum::PassLevel;
  GiftState state = GiftState::Idle;
  float surplusTime = 0;
  int openTimes = 0;
};

class AdvertiseGiftMgr {
 public:
  static constexpr const char* Key_Wickmere_AdvertiseGiftData = "Key_Wickmere_AdvertiseGiftData";
  static constexpr const char* Key_Wickmere_AdvertiseGiftOtherData =
      "Key_Wickmere_AdvertiseGiftOtherData";

  explicit AdvertiseGiftMgr(engine::World& world);
  /// Shutting down stores the seconds left, as disabling the manager does.
  ~AdvertiseGiftMgr();
  AdvertiseGiftMgr(const AdvertiseGiftMgr&) = delete;
  AdvertiseGiftMgr& operator=(const AdvertiseGiftMgr&) = delete;

  /// Return the manager of the current world.
  static AdvertiseGiftMgr& Instance();

  /// Return the kind's record, adding (and storing) an idle one when missing.
  AdvertiseGiftData GetGiftData(AdvertiseGiftEnum kind);
  /// Start a kind's timer with seconds left (a new record replaces the old); stores.
  void SetGiftById(AdvertiseGiftEnum kind, float seconds);
  /// Set a kind's state (a missing record is first added with openTimes 1); stores.
  void SetGiftState(AdvertiseGiftEnum kind, GiftState state);
  /// Return a kind's seconds left; 0 without a record.
  float GetSurplusTime(AdvertiseGiftEnum kind) const;
  /// Count one opening of an existing kind's tip; stores.
  void AddOpenTimes(AdvertiseGiftEnum kind);
  /// Return the table row for the player's progress: the last row whose level is passed, else
  /// the first; nullptr for a kind without rows.
  const AdvertiseGiftInfo* GetAdvertiseGiftInfo(AdvertiseGiftEnum kind) const;
  /// True when the kind has a record.
  bool HasGiftData(AdvertiseGiftEnum kind) const { return _giftDic.Contains(kind); }

  /// Return the level most recently won for the first time (0 once a gift took it).
  int FirstPassLevelIndex() const { return firstPassLevelIndex; }
  /// Return the battles lost since the last Help gift.
  int LevelDefeatedNumber() const { return levelDefeatedNumber; }
  /// Return the battles prepared since the last gift of each kind.
  int ChallengeNumber_Gold() const { return challengeNumber_Gold; }
  int ChallengeNumber_Diamond() const { return challengeNumber_Diamond; }
  int ChallengeNumber_Free() const { return challengeNumber_Free; }
  /// Set a trigger counter; each setter stores the five counters.
  void SetFirstPassLevelIndex(int v);
  void SetLevelDefeatedNumber(int v);
  void SetChallengeNumber_Gold(int v);
  void SetChallengeNumber_Diamond(int v);
  void SetChallengeNumber_Free(int v);

  /// The application was paused (true) or resumed: a pause stores the seconds left.
  void OnApplicationPause(bool pause);
  /// The per-frame timer step (called by the world once per frame).
  void Update();

  /// Raised with the kind when a running gift's time runs out.
  engine::Event<AdvertiseGiftEnum> OnTimeResultClick;

 private:
  void Load();
  void SaveGiftData();
  void SaveOtherData();

  engine::World& world_;
  engine::HookId hook_ = 0;
  OrderedMap<AdvertiseGiftEnum, AdvertiseGiftData> _giftDic;
  int firstPassLevelIndex = 0;
  int levelDefeatedNumber = 0;
  int challengeNumber_Gold = 0;
  int challengeNumber_Diamond = 0;
  int challengeNumber_Free = 0;
};

}  // namespace game
