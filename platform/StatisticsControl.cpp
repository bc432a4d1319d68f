/*
 * Turns game events into analytics records and, when a link is set, sends them by HTTP GET. A
 * catalogue method maps its arguments to system, subsystem and event numbers plus a JSON object;
 * Send turns that object into text, and DoStatistics_Normal adds identity, device and timing,
 * picks the link and starts the transfer. The records share a counter, region, link choice and
 * start time; DoStatistics_Start sets the last three, so records made before it carry the
 * defaults. Focus and quit callbacks drive LogIn and LogOut, which hand the foreground length from
 * one period to the next through the settings store.
 */
#include "platform/StatisticsControl.h"

#include <array>
#include <chrono>
#include <climits>
#include <cmath>
#include <random>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/SettingsStore.h"
#include "engine/WallClock.h"
#include "engine/WebClient.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/services/CommonParameter.h"
#include "platform/AnalyticsRecord.h"
#include "platform/AnalyticsSettings.h"
#include "platform/ComponentSlot.h"
#include "platform/PercentEncoding.h"

namespace game {

namespace {

// Seconds without a byte from the log service after which a record's request is dropped.
constexpr double kNoProgressSeconds = 30.0;

// The version of the configuration bundles in use, carried as "assets_id". The manager is only
// looked up, never created here: its own creation asks this service for the A/B group. A record
// made before it exists carries 0.
int AssetsVersionId(engine::World& world) {
  const ConfigAssetsMgr* mgr = ConfigAssetsMgr::Find(world);
  return mgr ? mgr->versionId : 0;
}

// A fresh random (version 4) identifier as 32 lower-case hex digits. Drawn from the system's
// entropy, not the game's seeded source, which would hand every fresh install the same id.
std::string NewGuidHex() {
  std::array<unsigned char, 16> bytes{};
  try {
    std::random_device rd;
    // Four draws fill the 16 bytes, each split lowest byte first: 0x11223344 is stored as 44 33 22
    // 11.
    for (size_t i = 0; i < bytes.size(); i += 4) {
      unsigned int v = rd();
      for (size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<unsigned char>(v >> (8 * k));
    }
  } catch (const std::exception&) {
    // random_device may throw where no entropy source can be opened. The clock then seeds a
    // generator and the low byte of each output is kept; the loop rewrites all 16 bytes, so a
    // partly filled array does no harm.
    std::mt19937_64 gen(static_cast<uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    for (auto& b : bytes) b = static_cast<unsigned char>(gen());
  }
  // The high half of byte 6 holds the version and the top two bits of byte 8 the variant, so 0xAB
  // becomes 0x4B and 0xFF becomes 0xBF. In the text, digit 13 is therefore 4 and digit 17 is one
  // of 8, 9, a or b.
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned char b : bytes) {
    out.push_back(kHex[b >> 4]);
    out.push_back(kHex[b & 0x0F]);
  }
  return out;
}

// Nearest integer, halves to the even neighbour, held within the int range.
int RoundHalfEven(double seconds) {
  if (!(seconds > 0.0)) return 0;  // also NaN
  // Must come before the cast: converting a double outside the int range is undefined behaviour.
  // Infinity ends here too.
  if (seconds >= static_cast<double>(INT_MAX)) return INT_MAX;
  double floor = std::floor(seconds);
  double frac = seconds - floor;
  double r = floor;
  // 2.5 has the even floor 2 and stays 2, 3.5 has the odd floor 3 and becomes 4, and 2.6 becomes
  // 3. Adding one cannot overflow, because seconds is below INT_MAX here.
  if (frac > 0.5 || (frac == 0.5 && std::fmod(floor, 2.0) != 0.0)) r = floor + 1.0;
  return static_cast<int>(r);
}

nlohmann::ordered_json IntArray(const std::vector<int>& ids) {
  // Starting from an explicit array makes an empty list come out as [] and not as null.
  nlohmann::ordered_json a = nlohmann::ordered_json::array();
  for (int id : ids) a.push_back(id);
  return a;
}

}  // namespace

StatisticsControl& StatisticsControl::Instance() { return Instance(engine::World::Current()); }

StatisticsControl& StatisticsControl::Instance(engine::World& world) {
  auto& slot = world.Get<ComponentSlot<StatisticsControl>>();
  // The slot belongs to the world, so two worlds have separate services. An object is created only
  // while the slot has no live instance to return.
  if (StatisticsControl* s = slot.instance.Get()) return *s;
  engine::GameObject* go = world.CreateObject(kObjectName);
  world.DontDestroyOnLoad(go);
  auto* made = go->AddComponent<StatisticsControl>();
  slot.instance = made;
  return *made;
}

// Unscaled time keeps the foreground count in real seconds even when the game's time scale is
// changed. Only LogIn sets the count back to zero.
void StatisticsControl::Update() { logTime_ += world().time().unscaledDeltaTime; }

// Looks in memory first, then in the settings, and creates an id only when both are empty. The new
// id is stored at once, so later runs find the same one. The returned reference is to the member
// and lives as long as this service.
const std::string& StatisticsControl::RoleId() {
  if (!roleId_.empty()) return roleId_;
  auto& store = world().settings();
  std::string stored = store.GetString(Key_Wickmere_Role);
  if (!stored.empty()) {
    roleId_ = std::move(stored);
  } else {
    roleId_ = NewGuidHex();
    store.SetString(Key_Wickmere_Role, roleId_);
  }
  return roleId_;
}

int StatisticsControl::GetAbTestId() {
  auto& store = world().settings();
  // 0 stands for "no group stored", so a real group must never be 0.
  int stored = store.GetInt(Key_Wickmere_ABTestId, 0);
  if (stored != 0) {
    abTestId_ = stored;
  } else {
    // Second 37 gives group 2 and second 0 gives group 1; storing the result keeps the player in
    // that group on later calls and runs.
    abTestId_ = world().clock().Now().second % 2 == 1 ? 2 : 1;
    store.SetInt(Key_Wickmere_ABTestId, abTestId_);
  }
  return abTestId_;
}

std::string StatisticsControl::ShowSomeString() {
  // Reads the remembered group and does not draw one, so the text ends in "__0" until GetAbTestId
  // has run, which also happens with each record. With region 100, version 1.2.0 and group 2 it is
  // "100__1.2.0__2".
  return std::to_string(regionId_) + "__" +
         world().Get<engine::Platform>().device().appVersion() + "__" + std::to_string(abTestId_);
}

void StatisticsControl::DoStatistics_Normal(int systemId, int subsystemId, int eventId,
                                            const std::string& eventData, bool isWatched) {
  engine::World& w = world();
  // Raised before the link is checked, so a record that is not sent still uses up a number.
  ++statisticsId_;
  engine::DeviceInfo& device = w.Get<engine::Platform>().device();
  // One clock reading serves both the client time and the game time, so the two fields of a record
  // agree.
  engine::DateTime now = w.clock().Now();

  AnalyticsRecord r;
  r.osVersion = device.operatingSystem();
  r.deviceNo = device.deviceId();
  if (r.deviceNo.empty()) r.deviceNo = "none";
  // The advertising id is answered at once on this platform; a phone without one reports "none".
  r.deviceId = device.advertisingId();
  if (r.deviceId.empty()) r.deviceId = "none";
  r.deviceModel = device.model();
  r.appVersion = device.appVersion();
  r.networkType = AnalyticsRecord::NetworkType(device.networkReachable());
  r.clientTime = AnalyticsRecord::FormatClientTime(now);
  // RoleId and GetAbTestId may write to the settings. Both run before the link check, so even a
  // build that sends nothing gets its role id and group stored by the first record.
  r.roleId = RoleId();
  r.regionId = std::to_string(regionId_);
  // Records sent before the log-in record (the loading scene's) have no session yet: 0 s, not
  // the seconds since the year 1.
  const bool loggedIn = roleLogInTime_.TotalSeconds() != engine::DateTime::MinValue().TotalSeconds();
  r.gameTime = std::to_string(loggedIn ? AnalyticsRecord::GameSeconds(now, roleLogInTime_) : 0);
  r.no = statisticsId_;
  r.abId = GetAbTestId();
  r.systemId = systemId;
  r.subSystemId = subsystemId;
  r.eventId = eventId;
  r.assetsId = AssetsVersionId(w);
  r.eventData = eventData;

  // The build's links, unless an account installed in the world replaces them.
  const AnalyticsSettings* account = w.TryGet<AnalyticsSettings>();
  std::string link = account ? account->Link(linkEnum_)
                             : w.Get<CommonParameter>().StatisticsLink(static_cast<int>(linkEnum_));
  // An installed account is final: if its link is empty, the build's link is not tried. A link
  // must already contain its "?" and a first parameter, because the record is appended with
  // "&data=".
  if (link.empty()) {
    // A build without a log-service account (and a test world) stays off the network.
    engine::Log::Debug("StatisticsControl: no log-service link set; record " +
                       std::to_string(statisticsId_) + " not sent");
    return;
  }
  // The record goes in as one query value: encoded whole, so "&", "+", "#", "=" or "%" inside
  // the JSON cannot split or corrupt it.
  std::string url = link + "&data=" + PercentEncode(r.ToJson());
  // A stalled endpoint must not hold transfers (and watches) open for the rest of the run.
  engine::WebRequestOptions options;
  options.noProgressSeconds = kNoProgressSeconds;
  auto& web = w.Get<engine::WebClient>();
  // Watch runs as a routine of this component, so it is started only while the scene object exists
  // and is active. Otherwise the record still goes out, but without Watch to log a failure.
  if (isWatched && gameObject() && gameObject()->activeInHierarchy()) {
    StartRoutine(Watch(web.Get(std::move(url), options)));
  } else {
    web.GetAndForget(std::move(url), options);
  }
}

// The shared pointer is taken by value so that the coroutine keeps its own share of the request
// while suspended; a reference could dangle once StartRoutine returns to the caller.
engine::Routine StatisticsControl::Watch(std::shared_ptr<engine::WebRequest> request) {
  co_await request;
  // The answer is not used: a record that did not arrive is lost by design.
  if (!request->Succeeded())
    engine::Log::Debug("StatisticsControl: record not delivered: " + request->error());
}

void StatisticsControl::Send(int systemId, int subsystemId, int eventId,
                             const nlohmann::ordered_json& data, bool isWatched) {
  // The event fields travel as text inside the record's JSON, not as a nested object. A list that
  // a catalogue method has already written with WriteJson is thus text within text, and a reader
  // has to parse once per level.
  DoStatistics_Normal(systemId, subsystemId, eventId, AnalyticsRecord::WriteJson(data), isWatched);
}

void StatisticsControl::DoStatistics_Start(RegionEnum regionEnum, URLEnum _linkId) {
  // Link, region and start time must be set before the record is built, since DoStatistics_Normal
  // reads all three. Calling this again restarts the game time of later records.
  linkEnum_ = _linkId;
  regionId_ = static_cast<int>(regionEnum);
  roleLogInTime_ = world().clock().Now();
  // Goes past Send because the event data here is the bare word none, not a JSON object.
  DoStatistics_Normal(10, 1, 1, "none", true);
}

void StatisticsControl::LogIn() {
  int last = world().settings().GetInt(Key_Wickmere_LogInTime, 0);
  // The earlier length stays visible through logTime() while the record is made; the count
  // restarts from zero only afterwards. Without a stored length, as on a first run, 0 is reported.
  logTime_ = last;
  DoStatistics_LogIn(1, last, 1);
  logTime_ = 0.0;
}

// The whole number that is sent is also the one stored, so the next login record repeats it
// exactly: a count of 42.5 s is sent and stored as 42. The count itself runs on, so a quit that
// follows a focus loss reports the total since the same LogIn.
void StatisticsControl::LogOut() {
  int seconds = RoundHalfEven(logTime_);
  DoStatistics_LogIn(2, seconds, 1);
  world().settings().SetInt(Key_Wickmere_LogInTime, seconds);
}

void StatisticsControl::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) LogIn();
  else LogOut();
}

void StatisticsControl::OnApplicationQuit() { LogOut(); }

// ---- the event catalogue ----

void StatisticsControl::DoStatistics_Guide(int guideId, int seconds) {
  // A braced list whose elements are all pairs led by a string becomes a JSON object, and
  // ordered_json keeps the keys in the order written. Guide 3 with 12 seconds gives guide_id 3,
  // then guide_second 12.
  Send(20, 1, 1, {{"guide_id", guideId}, {"guide_second", seconds}});
}

void StatisticsControl::DoStatistics_LoadAssetsBundle(const std::string& fileName, int time,
                                                      int resultId) {
  Send(30, 1, 1, {{"file_name", fileName}, {"time", time}, {"result_id", resultId}});
}

void StatisticsControl::DoStatistics_RoleLogon(const std::string& roleId,
                                               const std::string& showId,
                                               const std::string& userId) {
  Send(100, 1, 1, {{"role_id", roleId}, {"show_id", showId}, {"user_id", userId}});
}

void StatisticsControl::DoStatistics_RoleInfo(const std::string& exp, const std::string& roleLv) {
  Send(101, 1, 1, {{"exp", exp}, {"role_lv", roleLv}});
}

void StatisticsControl::DoStatistics_LogIn(int eventId, int lastUpTime, int logType) {
  nlohmann::ordered_json data = {{"last_uptime", lastUpTime}};
  // Only a login carries log_type; the value LogOut passes for it is dropped.
  if (eventId == 1) data["log_type"] = logType;
  // Unwatched, so delivery does not hang on a routine of this object, which may be going away when
  // LogOut runs at quit.
  Send(102, 1, eventId, data, false);
}

void StatisticsControl::DoStatistics_CurrencyChange(int type, int oldValue, int newValue,
                                                    int sceneId) {
  // For the three known types the subsystem is type plus one: Gold 0 gives 1, Diamond 1 gives 2,
  // Coupon 2 gives 3. Any other value also ends up as 1, among the Gold changes.
  int sub = type == 2 ? 3 : (type == 1 ? 2 : 1);
  Send(103, sub, 1, {{"old_val", oldValue}, {"new_val", newValue}, {"scene_id", sceneId}});
}

void StatisticsControl::DoStatistics_Skill(int skillId, int oldValue, int newValue) {
  Send(104, 1, 1, {{"skill_id", skillId}, {"old_val", oldValue}, {"new_val", newValue}});
}

void StatisticsControl::DoStatistics_NormalLevelStart(int chapterId, const std::string& fightId,
                                                      int levelId, int levelType, int userLv,
                                                      int skillNum, int initInCoin, int usePow,
                                                      int gold, int diamond, int powNum,
                                                      const std::vector<TrapCarryInfo>& cardInfo) {
  // Made an array up front so that a battle without cards reports an empty list instead of null.
  nlohmann::ordered_json cards = nlohmann::ordered_json::array();
  for (const auto& c : cardInfo) cards.push_back({{"card_id", c.card_id}, {"lv", c.lv}, {"num", c.num}});
  // The keys differ from the parameter names: levelId goes out as map_id, usePow as use_stamina
  // and powNum as stamina. Normal battles use subsystem 1, with event 1 for the start, 2 for a
  // wave choice and 3 for the result.
  Send(105, 1, 1,
       {{"chapter_id", chapterId},
        {"fight_id", fightId},
        {"map_id", levelId},
        {"type", levelType},
        {"lv", userLv},
        {"skill_num", skillNum},
        {"init_incoin", initInCoin},
        {"use_stamina", usePow},
        {"gold", gold},
        {"diamond", diamond},
        {"stamina", powNum},
        {"cards", AnalyticsRecord::WriteJson(cards)}});
}

void StatisticsControl::DoStatistics_WaveSelect(int chapterId, const std::string& fightId,
                                                int levelId, int levelType, int curWave,
                                                const std::vector<int>& showBuffId,
                                                const std::vector<int>& selectBuffId,
                                                int extraBuff) {
  // Both buff lists are written as text, so offered ids 3 and 7 arrive as a string holding the
  // array, not as an array.
  Send(105, 1, 2,
       {{"chapter_id", chapterId},
        {"fight_id", fightId},
        {"map_id", levelId},
        {"type", levelType},
        {"now_wave", curWave},
        {"show_buff_list", AnalyticsRecord::WriteJson(IntArray(showBuffId))},
        {"select_buff_list", AnalyticsRecord::WriteJson(IntArray(selectBuffId))},
        {"extra_buff", extraBuff}});
}

// Nearly all parameters are ints, so the compiler accepts swapped arguments; callers must keep
// this exact order. The three chicken counts go out as get_incoin (total), use_incoin (used) and
// incoin (surplus).
void StatisticsControl::DoStatistics_NormalLevelResult(
    int chapterId, const std::string& fightId, int levelId, int levelType, int userLv,
    int skillNum, int resultId, int gameTimes, int useSkillNum, int specialKill,
    int specialTrapQua, int failWave, int passWave, int perfectPassId, int adNum,
    int totalChickenNum, int useChickenNum, int surplusChickenNum, int skillTotalLevel,
    const std::vector<TrapCarryInfoTwo>& cardInfo) {
  nlohmann::ordered_json cards = nlohmann::ordered_json::array();
  for (const auto& c : cardInfo)
    cards.push_back(
        {{"card_id", c.card_id}, {"lv", c.lv}, {"uses", c.uses}, {"extra_hit", c.extra_hit}});
  Send(105, 1, 3,
       {{"chapter_id", chapterId},
        {"fight_id", fightId},
        {"map_id", levelId},
        {"type", levelType},
        {"lv", userLv},
        {"skill_num", skillNum},
        {"result", resultId},
        {"times", gameTimes},
        {"skills", useSkillNum},
        {"special_kill", specialKill},
        {"is_special_trap", specialTrapQua},
        {"fail_wave", failWave},
        {"pass_wave", passWave},
        {"is_perfect", perfectPassId},
        {"ad_num", adNum},
        {"get_incoin", totalChickenNum},
        {"use_incoin", useChickenNum},
        {"incoin", surplusChickenNum},
        {"total_level", skillTotalLevel},
        {"cards", AnalyticsRecord::WriteJson(cards)}});
}

void StatisticsControl::DoStatistics_SpecialLevelStart(int chapterId, const std::string& fightId,
                                                       int levelId, int levelType, int userLv,
                                                       int conpounNum, int gold, int diamond,
                                                       int powNum) {
  // Special levels share system 105 but use subsystem 2, and they report no cards. conpounNum goes
  // out as ticket.
  Send(105, 2, 1,
       {{"chapter_id", chapterId},
        {"fight_id", fightId},
        {"map_id", levelId},
        {"type", levelType},
        {"lv", userLv},
        {"ticket", conpounNum},
        {"gold", gold},
        {"diamond", diamond},
        {"stamina", powNum}});
}

void StatisticsControl::DoStatistics_SpecialLevelResult(int chapterId, const std::string& fightId,
                                                        int levelId, int levelType, int userLv,
                                                        int resultStar, int gameTimes,
                                                        int failWave, int adNum) {
  // Event 2 is the result here but a wave choice under subsystem 1, so the event number means
  // nothing without its subsystem. The star count takes the key result, which the normal battle
  // report fills with resultId.
  Send(105, 2, 2,
       {{"chapter_id", chapterId},
        {"fight_id", fightId},
        {"map_id", levelId},
        {"type", levelType},
        {"lv", userLv},
        {"result", resultStar},
        {"times", gameTimes},
        {"fail_wave", failWave},
        {"ad_num", adNum}});
}

void StatisticsControl::DoStatistics_AdLoadingEnd(const std::string& adID,
                                                  const std::string& adPlatform,
                                                  const std::string& errorCode,
                                                  float loadSeconds) {
  // Widening 0.1f directly to double would put 0.10000000149011612 in the record, so the load time
  // goes through ShortestDouble first.
  Send(106, 1, 1,
       {{"ad_id", adID},
        {"ad_revenue_platform_id", adPlatform},
        {"err_code", errorCode},
        {"load_seconds", AnalyticsRecord::ShortestDouble(loadSeconds)}});
}

void StatisticsControl::DoStatistics_AdClick(int adID, const std::string& adPlatform, int cbId,
                                             int adType, int adLocation) {
  // ad_id is a JSON number here and in the success and show records, but text in the load and stop
  // records. The outcome cbId goes out as is_success.
  Send(106, 1, 2,
       {{"ad_id", adID},
        {"ad_revenue_platform_id", adPlatform},
        {"is_success", cbId},
        {"type", adType},
        {"site", adLocation}});
}

void StatisticsControl::DoStatistics_AdStop(const std::string& adID, const std::string& adPlatform,
                                            int adType, int stopType, int showSeconds,
                                            int adLocation) {
  Send(106, 1, 3,
       {{"ad_id", adID},
        {"ad_revenue_platform_id", adPlatform},
        {"type", adType},
        {"stop_type", stopType},
        {"show_seconds", showSeconds},
        {"site", adLocation}});
}

void StatisticsControl::DoStatistics_AdSuccess(int adID, const std::string& adPlatform, int adType,
                                               const std::string& adLocation) {
  // site is text in this record, while the click and stop records write it as a number.
  Send(106, 1, 4,
       {{"ad_id", adID},
        {"ad_revenue_platform_id", adPlatform},
        {"type", adType},
        {"site", adLocation}});
}

void StatisticsControl::DoStatistics_AdShow(int adID) { Send(106, 1, 5, {{"ad_id", adID}}); }

void StatisticsControl::DoStatistics_Shop(int subsystemId, int userLv, int gold, int diamond,
                                          int powNum, int level, const std::string& propId) {
  // The caller's subsystem separates opening a tab from buying an item; the event number stays 1
  // for both.
  Send(107, subsystemId, 1,
       {{"lv", userLv},
        {"gold", gold},
        {"diamond", diamond},
        {"stamina", powNum},
        {"map_id", level},
        {"item_id", propId}});
}

void StatisticsControl::DoStatistics_PassLevelCard(int level,
                                                   const std::vector<TrapInfoThree>& cardInfo) {
  nlohmann::ordered_json cards = nlohmann::ordered_json::array();
  for (const auto& c : cardInfo) cards.push_back({{"card_id", c.card_id}, {"lv", c.lv}});
  // The outer card_id holds the whole card list as text, and each entry in that list has a card_id
  // of its own.
  Send(108, 1, 3, {{"map_id", level}, {"card_id", AnalyticsRecord::WriteJson(cards)}});
}

void StatisticsControl::DoStatistics_TaskAchievent(int level, int achievementId) {
  Send(109, 1, 1, {{"map_id", level}, {"id", achievementId}});
}

void StatisticsControl::DoStatistics_TaskDay_Refresh(int taskId) {
  // This record names the task under the key task; the started and finished records use id.
  Send(109, 2, 1, {{"task", taskId}});
}

void StatisticsControl::DoStatistics_TaskDay_Get(int taskId) { Send(109, 2, 2, {{"id", taskId}}); }

void StatisticsControl::DoStatistics_TaskDay_Finish(int taskId, int isAd) {
  Send(109, 2, 3, {{"id", taskId}, {"is_ad", isAd}});
}

void StatisticsControl::DoStatistics_NewTaskDay(int eventId, int taskId) {
  // The event number is passed on unchecked, so the caller must supply 1 or 2.
  Send(109, 3, eventId, {{"id", taskId}});
}

void StatisticsControl::DoStatistics_BoxGet(int boxId, const std::string& boxFlowId, int getType,
                                            int useType, int useNum) {
  Send(110, 1, 1,
       {{"object_id", boxId},
        {"object_flow_id", boxFlowId},
        {"type", getType},
        {"use_type", useType},
        {"use", useNum}});
}

void StatisticsControl::DoStatistics_BoxOpen(int boxId, const std::string& boxFlowId, int getType,
                                             const std::vector<BoxPropInfo>& boxInfo) {
  nlohmann::ordered_json items = nlohmann::ordered_json::array();
  for (const auto& b : boxInfo) items.push_back({{"object_id", b.object_id}, {"num", b.num}});
  // object_id appears at two levels: the outer one is the chest, those inside items are its
  // contents. Chest 5 holding two of item 9 gives object_id 5 outside and object_id 9 with num 2
  // inside.
  Send(110, 1, 2,
       {{"object_id", boxId},
        {"object_flow_id", boxFlowId},
        {"type", getType},
        {"items", AnalyticsRecord::WriteJson(items)}});
}

void StatisticsControl::DoStatistics_PointClick(const std::string& pointId) {
  Send(150, 1, 1, {{"item_id", pointId}});
}

void StatisticsControl::DoStatistics_ShowClick(const std::string& showId) {
  // Uses the same item_id key as a tap; only system 160 instead of 150 marks it as a display.
  Send(160, 1, 1, {{"item_id", showId}});
}

}  // namespace game
