#pragma once
// The analytics service. Every event operation builds a small JSON object of event fields, wraps
// it into one record with the device, player, timing and build identifiers, and sends it at once
// with one HTTP GET to the log service's web-tracking link (no queue, no retry: a record that does
// not arrive is lost). It also keeps the player's role id and A/B group (both persisted), measures
// the foreground time, and holds the invite code the ads SDK delivers.
//
// The link is the build's (CommonParameter's test or online link, by the start record's choice)
// unless an AnalyticsSettings installed in the world replaces it; without a link nothing is sent.
//
// A scene singleton: the first Instance() of a world creates the object "StatisticsControl",
// kept across scene loads; only that copy is ever the instance.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/World.h"
#include "platform/StatisticsEnums.h"

namespace engine {
class WebRequest;
}

namespace game {

class StatisticsControl : public engine::Behaviour<StatisticsControl> {
 public:
  /// An analytics point of the record format; it carries nothing.
  struct StatisticsPoint {};
  /// A carried card of the level-start record.
  struct TrapCarryInfo {
    int card_id = 0;
    int lv = 0;
    int num = 0;
    TrapCarryInfo() = default;
    TrapCarryInfo(int cardId, int level, int number) : card_id(cardId), lv(level), num(number) {}
  };
  /// A carried card of the battle report.
  struct TrapCarryInfoTwo {
    int card_id = 0;
    int lv = 0;
    int uses = 0;
    int extra_hit = 0;
    TrapCarryInfoTwo() = default;
    TrapCarryInfoTwo(int cardId, int level, int usesNum, int extraHit)
        : card_id(cardId), lv(level), uses(usesNum), extra_hit(extraHit) {}
  };
  /// A card of the pass-level record.
  struct TrapInfoThree {
    int card_id = 0;
    int lv = 0;
    TrapInfoThree() = default;
    TrapInfoThree(int cardId, int level) : card_id(cardId), lv(level) {}
  };
  /// One item of an opened chest.
  struct BoxPropInfo {
    int object_id = 0;
    int num = 0;
    BoxPropInfo() = default;
    BoxPropInfo(int objectId, int number) : object_id(objectId), num(number) {}
  };

  /// The name of the singleton's scene object.
  static constexpr const char* kObjectName = "StatisticsControl";
  /// The settings key of the role id.
  static constexpr const char* Key_Wickmere_Role = "Key_Wickmere_Role";
  /// The settings key of the A/B group.
  static constexpr const char* Key_Wickmere_ABTestId = "Key_Wickmere_ABTestId";
  /// The settings key of the last foreground period's length in seconds.
  static constexpr const char* Key_Wickmere_LogInTime = "Key_Wickmere_LogInTime";

  /// Return the service of the current world, creating it on first use.
  static StatisticsControl& Instance();
  /// Return the service of world, creating it on first use.
  static StatisticsControl& Instance(engine::World& world);

  // ---- the common path ----
  /// Build one record around eventData and send it; watched requests are followed to their end.
  void DoStatistics_Normal(int systemId, int subsystemId, int eventId, const std::string& eventData,
                           bool isWatched);
  /// Set the endpoint link and region, stamp the start time, and send the start record.
  void DoStatistics_Start(RegionEnum regionEnum, URLEnum _linkId);
  /// Send the login record with the stored length of the last foreground period; restart the count.
  void LogIn();
  /// Send the logout record with this foreground period's length and store that length.
  void LogOut();
  /// Log in when the application regains the input focus, log out when it loses it.
  void OnApplicationFocus(bool hasFocus);
  /// Log out when the application quits.
  void OnApplicationQuit();

  /// Return the role id, loaded or created (32 lower-case hex digits) on first use.
  const std::string& RoleId();
  /// Return the A/B group: the stored one, else drawn from the clock's second (odd 2, even 1) and
  /// stored.
  int GetAbTestId();
  /// Return region "__" application version "__" A/B group, for the settings tip.
  std::string ShowSomeString();

  /// The invite code the ads SDK delivered ("" until then); the settings tip shows it.
  std::string inviteCode;

  // ---- the event catalogue ----
  /// Record the end of a tutorial step.
  void DoStatistics_Guide(int guideId, int seconds);
  /// Record one bundle download: 0 when it completed and was stored, 1 when it had not.
  void DoStatistics_LoadAssetsBundle(const std::string& fileName, int time, int resultId);
  /// Record a role logon.
  void DoStatistics_RoleLogon(const std::string& roleId, const std::string& showId,
                              const std::string& userId);
  /// Record role information.
  void DoStatistics_RoleInfo(const std::string& exp, const std::string& roleLv);
  /// Record a login (eventId 1, with its log type) or a logout (2); not watched.
  void DoStatistics_LogIn(int eventId, int lastUpTime, int logType);
  /// Record a change of a balance (type: Gold 0, Diamond 1, Coupon 2).
  void DoStatistics_CurrencyChange(int type, int oldValue, int newValue, int sceneId);
  /// Record a skill level-up.
  void DoStatistics_Skill(int skillId, int oldValue, int newValue);
  /// Record the start of a normal battle with its carried cards.
  void DoStatistics_NormalLevelStart(int chapterId, const std::string& fightId, int levelId,
                                     int levelType, int userLv, int skillNum, int initInCoin,
                                     int usePow, int gold, int diamond, int powNum,
                                     const std::vector<TrapCarryInfo>& cardInfo);
  /// Record one wave choice: the offered and the chosen buff ids.
  void DoStatistics_WaveSelect(int chapterId, const std::string& fightId, int levelId,
                               int levelType, int curWave, const std::vector<int>& showBuffId,
                               const std::vector<int>& selectBuffId, int extraBuff);
  /// Record the report of a normal or endless battle.
  void DoStatistics_NormalLevelResult(int chapterId, const std::string& fightId, int levelId,
                                      int levelType, int userLv, int skillNum, int resultId,
                                      int gameTimes, int useSkillNum, int specialKill,
                                      int specialTrapQua, int failWave, int passWave,
                                      int perfectPassId, int adNum, int totalChickenNum,
                                      int useChickenNum, int surplusChickenNum,
                                      int skillTotalLevel,
                                      const std::vector<TrapCarryInfoTwo>& cardInfo);
  /// Record the start of a special level.
  void DoStatistics_SpecialLevelStart(int chapterId, const std::string& fightId, int levelId,
                                      int levelType, int userLv, int conpounNum, int gold,
                                      int diamond, int powNum);
  /// Record the result of a special level.
  void DoStatistics_SpecialLevelResult(int chapterId, const std::string& fightId, int levelId,
                                       int levelType, int userLv, int resultStar, int gameTimes,
                                       int failWave, int adNum);
  /// Record the end of an ad load.
  void DoStatistics_AdLoadingEnd(const std::string& adID, const std::string& adPlatform,
                                 const std::string& errorCode, float loadSeconds);
  /// Record a video request.
  void DoStatistics_AdClick(int adID, const std::string& adPlatform, int cbId, int adType,
                            int adLocation);
  /// Record a video stopped.
  void DoStatistics_AdStop(const std::string& adID, const std::string& adPlatform, int adType,
                           int stopType, int showSeconds, int adLocation);
  /// Record a video reward.
  void DoStatistics_AdSuccess(int adID, const std::string& adPlatform, int adType,
                              const std::string& adLocation);
  /// Record a video button shown (adID: its ad location).
  void DoStatistics_AdShow(int adID);
  /// Record the shop: tab opened (subsystemId 1) or item bought (2).
  void DoStatistics_Shop(int subsystemId, int userLv, int gold, int diamond, int powNum, int level,
                         const std::string& propId);
  /// Record the cards of a passed level.
  void DoStatistics_PassLevelCard(int level, const std::vector<TrapInfoThree>& cardInfo);
  /// Record an achievement task reward.
  void DoStatistics_TaskAchievent(int level, int achievementId);
  /// Record a new day task drawn into a slot.
  void DoStatistics_TaskDay_Refresh(int taskId);
  /// Record a day task started.
  void DoStatistics_TaskDay_Get(int taskId);
  /// Record a day-task reward (isAd 1 when doubled by a video).
  void DoStatistics_TaskDay_Finish(int taskId, int isAd);
  /// Record a new-day task event: item (1) or dialog (2).
  void DoStatistics_NewTaskDay(int eventId, int taskId);
  /// Record a chest obtained.
  void DoStatistics_BoxGet(int boxId, const std::string& boxFlowId, int getType, int useType,
                           int useNum);
  /// Record a chest opened with its contents.
  void DoStatistics_BoxOpen(int boxId, const std::string& boxFlowId, int getType,
                            const std::vector<BoxPropInfo>& boxInfo);
  /// Record a tap on a marked button.
  void DoStatistics_PointClick(const std::string& pointId);
  /// Record a marked button shown.
  void DoStatistics_ShowClick(const std::string& showId);

  // ---- state, read-only ----
  /// Return the record counter of this run (raised before each record; the first carries 2).
  int statisticsId() const { return statisticsId_; }
  /// Return the region code of the start record (100 before it).
  int regionId() const { return regionId_; }
  /// Return the endpoint choice (Test before the start record).
  URLEnum linkEnum() const { return linkEnum_; }
  /// Return the local time of the start record (the zero date before it).
  const engine::DateTime& roleLogInTime() const { return roleLogInTime_; }
  /// Return the last A/B group read (0 before the first).
  int abTestId() const { return abTestId_; }
  /// Return the seconds of the current foreground period.
  double logTime() const { return logTime_; }

 protected:
  void Update() override;

 private:
  void Send(int systemId, int subsystemId, int eventId, const nlohmann::ordered_json& data,
            bool isWatched = true);
  engine::Routine Watch(std::shared_ptr<engine::WebRequest> request);

  int statisticsId_ = 1;
  std::string roleId_;
  engine::DateTime roleLogInTime_ = engine::DateTime::MinValue();
  int abTestId_ = 0;
  int regionId_ = static_cast<int>(RegionEnum::Development);
  URLEnum linkEnum_ = URLEnum::Test;
  double logTime_ = 0.0;
};

}  // namespace game
