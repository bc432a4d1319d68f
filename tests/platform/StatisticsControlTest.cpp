// The analytics service against a real log endpoint on 127.0.0.1: what arrives is decoded from
// the query, exactly as the log service would read it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/config/ConfigAssetsMgr.h"
#include "core/services/CommonParameter.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/SettingsStore.h"
#include "engine/WallClock.h"
#include "engine/WebClient.h"
#include "engine/World.h"
#include "platform/ComponentSlot.h"
#include "platform/StatisticsControl.h"
#include "tools/server/LocalHttpServer.h"

namespace {

using game::RegionEnum;
using game::StatisticsControl;
using game::URLEnum;
using Json = nlohmann::ordered_json;

// Sends records through StatisticsControl over real HTTP to a server on the loopback address and
// checks the path, the query and the decoded JSON. The fixture writes a settings file naming the
// endpoint, and StartGame builds a World with a manual clock, a scripted device and a settings
// store. Tests send records, step frames in WaitFor until the expected total has arrived, then
// read the records sorted by number. The endpoint outlives each StartGame, so its records add up
// over several runs within one test.
constexpr double kDt = 1.0 / 32;
// The network is real, so loops run until the records arrive; this bound only stops a hang.
constexpr int kMaxFrames = 4000;
// The store names in these two paths repeat those that SetUp writes into the settings file. Change
// them together, or the requests find no route.
constexpr const char* kTestPath = "/logstores/hens-test/track";
constexpr const char* kFormalPath = "/logstores/hens-online/track";

// One record as the endpoint received it.
struct Received {
  std::string path;
  std::string apiVersion;
  std::string data;  // the decoded "data" value: the record's JSON text
  Json record;       // parsed; discarded when the text is not JSON
  // `event_data` is a string that itself holds JSON, so it takes a second parse. That parse throws
  // for the start record, whose data is the bare word none.
  Json eventData() const { return Json::parse(record["event_data"].get<std::string>()); }
};

// Collects what the endpoint receives (the server answers on its own threads).
class LogEndpoint {
 public:
  LogEndpoint() {
    std::string error;
    // Port 0 lets the system choose a free port. A constructor cannot use a fatal assertion, so
    // the result is kept for SetUp to check.
    started_ = server_.Start(0, &error);
    for (const char* path : {kTestPath, kFormalPath})
      server_.SetRoute(path, [this](const tools::HttpRequestInfo& req) {
        Received r{req.path, "", "", Json()};
        for (const auto& [k, v] : req.params) {
          if (k == "APIVersion") r.apiVersion = v;
          if (k == "data") r.data = v;
        }
        // Text that is not JSON gives a discarded value instead of throwing on a server thread; a
        // test can then print `data` to show what came.
        r.record = Json::parse(r.data, nullptr, false);
        // Parsing is done before the lock is taken, so the lock covers only the append. The test
        // thread takes the same mutex in count() and records().
        std::lock_guard<std::mutex> lock(mutex_);
        received_.push_back(std::move(r));
        return tools::HttpReply{200, "", "text/plain", {}};
      });
  }
  bool started() const { return started_; }
  // "http://127.0.0.1:port", without the path's slash.
  std::string host() const {
    // The port is known only once the server has started, so this is read after construction.
    std::string url = server_.Url("");
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
  }
  // The server's thread writes what it receives: stop it before that goes.
  ~LogEndpoint() { server_.Stop(); }
  // The route handlers captured `this`, so a copy would have routes that still write into the
  // first object.
  LogEndpoint(const LogEndpoint&) = delete;
  LogEndpoint& operator=(const LogEndpoint&) = delete;
  tools::LocalHttpServer& server() { return server_; }
  size_t count() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_.size();
  }
  // Every record so far, in the order of "no" (arrival order is not defined).
  std::vector<Received> records() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Copied under the lock, so a test can read its list while the server goes on receiving.
    auto out = received_;
    // Stable, so records with equal numbers, such as the first ones of two runs, keep their order
    // of arrival.
    std::stable_sort(out.begin(), out.end(), [](const Received& a, const Received& b) {
      return a.record.value("no", 0) < b.record.value("no", 0);
    });
    return out;
  }

 private:
  // Being declared first, it is destroyed after the mutex and the list, which is why the
  // destructor stops it explicitly.
  tools::LocalHttpServer server_;
  bool started_ = false;
  // Mutable so that the const readers can lock it.
  mutable std::mutex mutex_;
  std::vector<Received> received_;
};

class StatisticsControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Fatal, because the settings file written below needs the address of a running server.
    ASSERT_TRUE(endpoint.started());
    // The build's link settings: one resources folder naming the test endpoint, one with none.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "linked");
    std::filesystem::create_directories(dir / "unlinked");
    // The stream is a temporary: it is flushed and closed at the end of this statement, before
    // StartGame builds a World that reads the folder.
    std::ofstream(dir / "linked" / game::CommonParameter::kSettingsFile)
        << Json{{"LogServiceHost", endpoint.host()},
                {"LogStore_Test", "hens-test"},
                {"LogStore_Formal", "hens-online"}}.dump();
    StartGame(engine::MakeMemorySettingsStore());
  }
  void TearDown() override {
    // The World goes before the folder, since a SQLite settings store it owns has its file in
    // there.
    world.reset();
    std::filesystem::remove_all(dir);
  }

  // A fresh World is a fresh run of the game.
  void StartGame(std::unique_ptr<engine::SettingsStore> store, bool linked = true) {
    // Reset first, so that two Worlds never exist side by side; a plain assignment would build the
    // new one before destroying the old.
    world.reset();
    world = std::make_unique<engine::World>();
    world->paths().resources = (dir / (linked ? "linked" : "unlinked")).string();
    world->SetSettings(std::move(store));
    auto clock = std::make_unique<engine::ManualClock>(engine::DateTime{2026, 3, 5, 7, 8, 9});
    // Taken before ownership moves to the World. The pointer dies with that World, and the next
    // StartGame sets it anew.
    clock_ = clock.get();
    world->SetClock(std::move(clock));
    device = &engine::Platform::InstallScripted(*world).device;
    // In a record, "dev-42" comes out as `device_no` and "ad-7f" as `device_id`. The last value
    // says that the network is reachable.
    device->values = {"Android OS 13 / API-33", "dev-42", "ad-7f", "Pixel 7", "1.0.5", true};
  }

  // Looked up on each call, so it follows StartGame to the new World; a reference kept across a
  // StartGame would dangle.
  StatisticsControl& stats() { return StatisticsControl::Instance(*world); }

  // Step frames until the endpoint holds count records in all.
  std::vector<Received> WaitFor(size_t count) {
    auto& web = world->Get<engine::WebClient>();
    // The count is the total since the endpoint was created, not since the last call: a test that
    // waits for 1, restarts and sends one more has to ask for 2.
    for (int i = 0; i < kMaxFrames && endpoint.count() < count; ++i) {
      world->Step(kDt);
      web.WaitForActivity(10);
    }
    // Not fatal, because a fatal assertion cannot be used in a function that returns a value.
    // Callers therefore assert the size before they index the result.
    EXPECT_EQ(endpoint.count(), count);
    return endpoint.records();
  }

  // The process id in the name keeps test processes that run at the same time out of each other's
  // folder.
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("stats-test-" + std::to_string(::getpid()));
  LogEndpoint endpoint;
  std::unique_ptr<engine::World> world;
  // Owned by the current World, like `device` below.
  engine::ManualClock* clock_ = nullptr;
  engine::ScriptedDeviceInfo* device = nullptr;
};

TEST_F(StatisticsControlTest, RecordCarriesEveryMemberInOrder) {
  stats().DoStatistics_PointClick("LevelAwardGet");
  auto got = WaitFor(1);
  ASSERT_EQ(got.size(), 1u);
  const Received& r = got[0];
  EXPECT_EQ(r.path, kTestPath);
  EXPECT_EQ(r.apiVersion, "0.6.0");
  ASSERT_TRUE(r.record.is_object()) << r.data;

  std::vector<std::string> keys;
  // `ordered_json` keeps the order of the received text, so this compares the member order as it
  // was sent.
  for (const auto& [k, v] : r.record.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "os_version", "os", "device_no", "device_id", "device_model",
                      "app_version", "network_type", "carrier", "client_time", "role_id",
                      "region_id", "game_time", "no", "ab_id", "system_id", "sub_system_id",
                      "event_id", "assets_id", "event_data"}));

  const Json& j = r.record;
  EXPECT_EQ(j["os_version"], "Android OS 13 / API-33");
  EXPECT_EQ(j["os"], "Android");
  EXPECT_EQ(j["device_no"], "dev-42");
  EXPECT_EQ(j["device_id"], "ad-7f");
  EXPECT_EQ(j["device_model"], "Pixel 7");
  EXPECT_EQ(j["app_version"], "1.0.5");
  EXPECT_EQ(j["network_type"], "WiFi");
  EXPECT_EQ(j["carrier"], "none");
  // The manual clock stands at the time given in StartGame, so the text is exact.
  EXPECT_EQ(j["client_time"], "2026-03-05 07:08:09");
  EXPECT_EQ(j["role_id"], stats().RoleId());
  // Region 100 and the test path are what a record gets before any start record has chosen others.
  EXPECT_EQ(j["region_id"], "100");
  // Before the start record there is no session: 0 s, not the seconds since the year 1.
  EXPECT_EQ(j["game_time"], "0");
  EXPECT_EQ(j["no"], 2);
  EXPECT_EQ(j["ab_id"], 2);  // drawn at an odd second
  EXPECT_EQ(j["system_id"], 150);
  EXPECT_EQ(j["sub_system_id"], 1);
  EXPECT_EQ(j["event_id"], 1);
  EXPECT_EQ(j["assets_id"], 0);
  // A string, not an object: the quotes inside it are escaped in the record's text.
  EXPECT_EQ(j["event_data"], R"({"item_id":"LevelAwardGet"})");
  // The writer is compact.
  EXPECT_EQ(r.data.find(": "), std::string::npos);
  EXPECT_EQ(r.data.find(", "), std::string::npos);
}

TEST_F(StatisticsControlTest, RecordCarriesTheConfigurationVersionInUse) {
  // The manager's object stays inactive, so none of its loading runs.
  engine::GameObject* holder = world->CreateObject("ConfigAssetsMgr");
  holder->SetActive(false);
  auto* mgr = holder->AddComponent<game::ConfigAssetsMgr>();
  mgr->versionId = 1042;
  // Filled by hand, as Find reads the manager from this slot; the assertion below confirms it.
  world->Get<game::ComponentSlot<game::ConfigAssetsMgr>>().instance = mgr;
  ASSERT_EQ(game::ConfigAssetsMgr::Find(*world), mgr);
  stats().DoStatistics_TaskDay_Refresh(3);
  auto got = WaitFor(1);
  ASSERT_EQ(got.size(), 1u);
  // Without a manager the same member is 0, as the test above shows.
  EXPECT_EQ(got[0].record["assets_id"], 1042);
}

TEST_F(StatisticsControlTest, DeviceWithoutNetworkOrIdentifiersReportsNone) {
  // Changed before the first record is sent. Empty identifiers are reported as "none", while a
  // missing network has a text of its own.
  device->values.networkReachable = false;
  device->values.advertisingId = "";
  device->values.deviceId = "";
  stats().DoStatistics_ShowClick("diamond_button_pow_dlg");
  auto got = WaitFor(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].record["network_type"], "无网络");
  EXPECT_EQ(got[0].record["device_id"], "none");
  EXPECT_EQ(got[0].record["device_no"], "none");
}

// One call and what it must put on the wire. `eventData` is compared as text, so member order,
// spacing and number format count too.
struct CatalogueCase {
  const char* name;
  std::function<void(StatisticsControl&)> send;
  int system, sub, event;
  const char* eventData;
};

// Every entry of the catalogue, in one run: ids and the event data text exactly as sent.
TEST_F(StatisticsControlTest, CatalogueEntriesSendTheirIdsAndEventData) {
  using S = StatisticsControl;
  // Stored before the LogIn case, which reports it as `last_uptime` 42. The LogOut case reports 0,
  // because no frame is stepped between the two.
  world->settings().SetInt(S::Key_Wickmere_LogInTime, 42);
  // The position of a case fixes its record number, and LogIn must stay ahead of LogOut. In the
  // currency cases the first argument picks the sub-system instead of going into the data: 0, 1
  // and 2 give 1, 2 and 3.
  const std::vector<CatalogueCase> cases = {
      {"Start", [](S& s) { s.DoStatistics_Start(RegionEnum::Test, URLEnum::Test); }, 10, 1, 1,
       "none"},
      {"Guide", [](S& s) { s.DoStatistics_Guide(101, 7); }, 20, 1, 1,
       R"({"guide_id":101,"guide_second":7})"},
      {"LoadAssetsBundle", [](S& s) { s.DoStatistics_LoadAssetsBundle("Android.manifest", 3, 1); },
       30, 1, 1, R"({"file_name":"Android.manifest","time":3,"result_id":1})"},
      {"RoleLogon", [](S& s) { s.DoStatistics_RoleLogon("r", "s", "u"); }, 100, 1, 1,
       R"({"role_id":"r","show_id":"s","user_id":"u"})"},
      {"RoleInfo", [](S& s) { s.DoStatistics_RoleInfo("10", "2"); }, 101, 1, 1,
       R"({"exp":"10","role_lv":"2"})"},
      {"LogIn", [](S& s) { s.LogIn(); }, 102, 1, 1, R"({"last_uptime":42,"log_type":1})"},
      {"LogOut", [](S& s) { s.LogOut(); }, 102, 1, 2, R"({"last_uptime":0})"},
      {"GoldChange", [](S& s) { s.DoStatistics_CurrencyChange(0, 50, 80, 201); }, 103, 1, 1,
       R"({"old_val":50,"new_val":80,"scene_id":201})"},
      {"DiamondChange", [](S& s) { s.DoStatistics_CurrencyChange(1, 20, 15, 209); }, 103, 2, 1,
       R"({"old_val":20,"new_val":15,"scene_id":209})"},
      {"CouponChange", [](S& s) { s.DoStatistics_CurrencyChange(2, 1, 0, 300); }, 103, 3, 1,
       R"({"old_val":1,"new_val":0,"scene_id":300})"},
      {"Skill", [](S& s) { s.DoStatistics_Skill(5, 1, 2); }, 104, 1, 1,
       R"({"skill_id":5,"old_val":1,"new_val":2})"},
      {"NormalLevelStart",
       [](S& s) {
         // The plain arguments fill the members in order, from `chapter_id` 1 to `stamina` 27.
         // Each card row is id, level and number, so {10101, 2, 1} becomes an object with `lv` 2
         // and `num` 1 inside the `cards` string.
         s.DoStatistics_NormalLevelStart(1, "f0", 3, 1, 0, 4, 100, 3, 50, 20, 27,
                                         {{10101, 2, 1}, {10102, 1, 1}});
       },
       105, 1, 1,
       R"({"chapter_id":1,"fight_id":"f0","map_id":3,"type":1,"lv":0,"skill_num":4,)"
       R"("init_incoin":100,"use_stamina":3,"gold":50,"diamond":20,"stamina":27,)"
       R"("cards":"[{\"card_id\":10101,\"lv\":2,\"num\":1},{\"card_id\":10102,\"lv\":1,\"num\":1}]"})"},
      {"WaveSelect",
       [](S& s) { s.DoStatistics_WaveSelect(1, "f0", 3, 1, 2, {11, 12, 13}, {12}, 0); }, 105, 1, 2,
       R"({"chapter_id":1,"fight_id":"f0","map_id":3,"type":1,"now_wave":2,)"
       R"("show_buff_list":"[11,12,13]","select_buff_list":"[12]","extra_buff":0})"},
      {"SpecialLevelStart", [](S& s) { s.DoStatistics_SpecialLevelStart(3, "f1", 2, 4, 0, 1, 9, 8, 7); },
       105, 2, 1,
       R"({"chapter_id":3,"fight_id":"f1","map_id":2,"type":4,"lv":0,"ticket":1,"gold":9,)"
       R"("diamond":8,"stamina":7})"},
      {"SpecialLevelResult",
       [](S& s) { s.DoStatistics_SpecialLevelResult(3, "f1", 2, 4, 0, 2, 61, 0, 1); }, 105, 2, 2,
       R"({"chapter_id":3,"fight_id":"f1","map_id":2,"type":4,"lv":0,"result":2,"times":61,)"
       R"("fail_wave":0,"ad_num":1})"},
      {"AdLoadingEnd", [](S& s) { s.DoStatistics_AdLoadingEnd("9", "0", "E1", 0.1f); }, 106, 1, 1,
       R"({"ad_id":"9","ad_revenue_platform_id":"0","err_code":"E1","load_seconds":0.1})"},
      {"AdClick", [](S& s) { s.DoStatistics_AdClick(9, "0", 0, 0, 0); }, 106, 1, 2,
       R"({"ad_id":9,"ad_revenue_platform_id":"0","is_success":0,"type":0,"site":0})"},
      {"AdStop", [](S& s) { s.DoStatistics_AdStop("9", "0", 1, 2, 15, 3); }, 106, 1, 3,
       R"({"ad_id":"9","ad_revenue_platform_id":"0","type":1,"stop_type":2,"show_seconds":15,)"
       R"("site":3})"},
      {"AdSuccess", [](S& s) { s.DoStatistics_AdSuccess(9, "0", 0, "WaveSelect_DoubleButton"); },
       106, 1, 4,
       R"({"ad_id":9,"ad_revenue_platform_id":"0","type":0,"site":"WaveSelect_DoubleButton"})"},
      {"AdShow", [](S& s) { s.DoStatistics_AdShow(9); }, 106, 1, 5, R"({"ad_id":9})"},
      {"ShopItem", [](S& s) { s.DoStatistics_Shop(2, 0, 10, 20, 30, 12, "gold_pack"); }, 107, 2,
       1, R"({"lv":0,"gold":10,"diamond":20,"stamina":30,"map_id":12,"item_id":"gold_pack"})"},
      {"PassLevelCard", [](S& s) { s.DoStatistics_PassLevelCard(12, {{10101, 3}}); }, 108, 1, 3,
       R"({"map_id":12,"card_id":"[{\"card_id\":10101,\"lv\":3}]"})"},
      {"TaskAchievent", [](S& s) { s.DoStatistics_TaskAchievent(12, 4); }, 109, 1, 1,
       R"({"map_id":12,"id":4})"},
      {"TaskDayRefresh", [](S& s) { s.DoStatistics_TaskDay_Refresh(6); }, 109, 2, 1,
       R"({"task":6})"},
      {"TaskDayGet", [](S& s) { s.DoStatistics_TaskDay_Get(6); }, 109, 2, 2, R"({"id":6})"},
      {"TaskDayFinish", [](S& s) { s.DoStatistics_TaskDay_Finish(6, 1); }, 109, 2, 3,
       R"({"id":6,"is_ad":1})"},
      {"NewTaskDayDialog", [](S& s) { s.DoStatistics_NewTaskDay(2, 8); }, 109, 3, 2,
       R"({"id":8})"},
      {"BoxGet", [](S& s) { s.DoStatistics_BoxGet(201, "000000000", 1, 2, 3); }, 110, 1, 1,
       R"({"object_id":201,"object_flow_id":"000000000","type":1,"use_type":2,"use":3})"},
      {"BoxOpen", [](S& s) { s.DoStatistics_BoxOpen(201, "000000000", 1, {{200, 50}, {10101, 2}}); },
       110, 1, 2,
       R"({"object_id":201,"object_flow_id":"000000000","type":1,)"
       R"("items":"[{\"object_id\":200,\"num\":50},{\"object_id\":10101,\"num\":2}]"})"},
      {"PointClick", [](S& s) { s.DoStatistics_PointClick("ColourEgg_Open"); }, 150, 1, 1,
       R"({"item_id":"ColourEgg_Open"})"},
      {"ShowClick", [](S& s) { s.DoStatistics_ShowClick("diamond_button_wave_select_dlg"); }, 160,
       1, 1, R"({"item_id":"diamond_button_wave_select_dlg"})"},
  };
  // All records are sent before a frame is stepped, so they may arrive in any order; the sort by
  // number in records() matches them to their cases again.
  for (const auto& c : cases) c.send(stats());
  auto got = WaitFor(cases.size());
  ASSERT_EQ(got.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    const Json& j = got[i].record;
    // Numbers start at 2, so case 0 has number 2 and case 5 has number 7.
    EXPECT_EQ(j["no"], static_cast<int>(i) + 2);
    EXPECT_EQ(j["system_id"], cases[i].system);
    EXPECT_EQ(j["sub_system_id"], cases[i].sub);
    EXPECT_EQ(j["event_id"], cases[i].event);
    EXPECT_EQ(j["event_data"], cases[i].eventData);
  }
}

// The battle report: the card rows are JSON text inside the event data, itself a string in the
// record, so on the wire the card array is escaped twice.
TEST_F(StatisticsControlTest, BattleReportCarriesItsCardArrayEscapedTwice) {
  // After the battle's text id, the 17 numbers fill the members from `map_id` 12 to `total_level`
  // 6 in the order of the key list below. Two of the same type swapped would still compile, and
  // only value checks such as `times` 95 would show it.
  stats().DoStatistics_NormalLevelResult(2, "0f1e2d3c4b5a69788796a5b4c3d2e1f0", 12, 1, 0, 6, 3, 95,
                                         0, 2, 1, 0, 5, 1, 1, 340, 280, 60, 6,
                                         {{10101, 3, 7, 2}, {10204, 1, 0, 0}});
  auto got = WaitFor(1);
  ASSERT_EQ(got.size(), 1u);
  const Json& j = got[0].record;
  EXPECT_EQ(j["system_id"], 105);
  EXPECT_EQ(j["sub_system_id"], 1);
  EXPECT_EQ(j["event_id"], 3);
  // This parse removes one level of escaping; `cards` is still a string afterwards and is compared
  // as text.
  Json data = got[0].eventData();
  std::vector<std::string> keys;
  for (const auto& [k, v] : data.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "chapter_id", "fight_id", "map_id", "type", "lv", "skill_num", "result",
                      "times", "skills", "special_kill", "is_special_trap", "fail_wave",
                      "pass_wave", "is_perfect", "ad_num", "get_incoin", "use_incoin", "incoin",
                      "total_level", "cards"}));
  EXPECT_EQ(data["fight_id"], "0f1e2d3c4b5a69788796a5b4c3d2e1f0");
  EXPECT_EQ(data["times"], 95);
  EXPECT_EQ(data["incoin"], 60);
  EXPECT_EQ(data["cards"],
            R"([{"card_id":10101,"lv":3,"uses":7,"extra_hit":2},)"
            R"({"card_id":10204,"lv":1,"uses":0,"extra_hit":0}])");
  // In the event data an inner quote is written as backslash and quote. Writing that into the
  // record escapes both characters again, which gives three backslashes before the quote.
  EXPECT_NE(got[0].data.find(R"(\"cards\":\"[{\\\"card_id\\\":10101,)"), std::string::npos)
      << got[0].data;
}

TEST_F(StatisticsControlTest, TextWithQueryCharactersAndNonEnglishArrivesIntact) {
  // The literal %20 must come back as those three characters and not as a space, which holds only
  // if the percent sign itself is encoded.
  const std::string text = "a&b=c+d#e%20f?g/h \"quoted\" back\\slash 小鸡 tab\t line\n bell\x07";
  stats().DoStatistics_PointClick(text);
  // Left unencoded, this value would begin a second `data` parameter and end the query at the hash
  // sign.
  stats().DoStatistics_BoxGet(1, "&data=#", 0, 0, 0);
  auto got = WaitFor(2);
  ASSERT_EQ(got.size(), 2u);
  ASSERT_TRUE(got[0].record.is_object()) << got[0].data;
  EXPECT_EQ(got[0].eventData()["item_id"], text);
  EXPECT_EQ(got[1].eventData()["object_flow_id"], "&data=#");
  // Non-English text is sent as it stands; a stray control character is escaped.
  EXPECT_NE(got[0].data.find("小鸡"), std::string::npos);
  // The bell character is escaped once in the event data, and the backslash of that escape is
  // doubled in the record.
  EXPECT_NE(got[0].data.find(R"(bell\\u0007)"), std::string::npos) << got[0].data;
}

TEST_F(StatisticsControlTest, CounterStartsAtTwoInEveryRun) {
  stats().DoStatistics_TaskDay_Get(1);
  stats().DoStatistics_TaskDay_Get(2);
  auto got = WaitFor(2);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].record["no"], 2);
  EXPECT_EQ(got[1].record["no"], 3);
  // The data confirms that number 3 belongs to the second call, so sorting by number restores the
  // order of sending.
  EXPECT_EQ(got[1].eventData()["id"], 2);
}

TEST_F(StatisticsControlTest, StartSwitchesRegionLinkAndGameTime) {
  stats().DoStatistics_PointClick("before");
  // Region, link and start time change before the start record itself is built, so that record
  // already goes to the formal path with region 1000 and a game time of 0.
  stats().DoStatistics_Start(RegionEnum::FormalRegion_EA, URLEnum::Formal);
  clock_->Advance(75);
  stats().DoStatistics_PointClick("later");
  // The clock now stands 3525 s before the start (75 - 3600).
  clock_->Advance(-3600);  // the clock is set back an hour
  stats().DoStatistics_PointClick("clock back");
  // No frame was stepped until here, yet the first record still goes to the test path: link and
  // values are fixed when the method is called.
  auto got = WaitFor(4);
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0].path, kTestPath);
  EXPECT_EQ(got[0].record["region_id"], "100");

  EXPECT_EQ(got[1].path, kFormalPath);
  EXPECT_EQ(got[1].record["region_id"], "1000");
  EXPECT_EQ(got[1].record["system_id"], 10);
  EXPECT_EQ(got[1].record["event_data"], "none");
  EXPECT_EQ(got[1].record["game_time"], "0");

  EXPECT_EQ(got[2].path, kFormalPath);
  EXPECT_EQ(got[2].record["region_id"], "1000");
  EXPECT_EQ(got[2].record["game_time"], "75");
  // Earlier than the start: held at 0 instead of wrapping around.
  EXPECT_EQ(got[3].record["game_time"], "0");
  // Region, app version and test group, joined by double underscores. The group is 2 because the
  // first record was made at second 9.
  EXPECT_EQ(stats().ShowSomeString(), "1000__1.0.5__2");
}

TEST_F(StatisticsControlTest, AbGroupIsDrawnFromTheClockSecondAndKept) {
  struct Case {
    int second;
    int group;
  };
  // An even second gives group 1 and an odd one group 2, with both ends of the minute covered.
  for (Case c : {Case{8, 1}, Case{9, 2}, Case{0, 1}, Case{59, 2}}) {
    SCOPED_TRACE(c.second);
    StartGame(engine::MakeMemorySettingsStore());
    // Set before the service is first used, because the group is drawn from the clock's second at
    // that time and not when the World is built.
    clock_->Set({2026, 1, 1, 12, 30, c.second});
    EXPECT_EQ(stats().GetAbTestId(), c.group);
    // One second later the parity is the opposite, so an unchanged answer shows that the group was
    // kept and not drawn again.
    clock_->Advance(1);
    EXPECT_EQ(stats().GetAbTestId(), c.group);
    EXPECT_EQ(world->settings().GetInt(StatisticsControl::Key_Wickmere_ABTestId), c.group);
  }
  // A stored group is the group, whatever the clock says.
  StartGame(engine::MakeMemorySettingsStore());
  world->settings().SetInt(StatisticsControl::Key_Wickmere_ABTestId, 1);
  EXPECT_EQ(stats().GetAbTestId(), 1);  // the clock stands at an odd second
  stats().DoStatistics_AdShow(3);
  // The rounds above sent no records, so the total is still 1.
  auto got = WaitFor(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].record["ab_id"], 1);
}

TEST_F(StatisticsControlTest, RoleIdAndGroupSurviveARestart) {
  std::string file = (dir / "settings.db").string();

  // A store on disk, so that the second World can read what the first one saved. The file lies in
  // the fixture's folder and goes with it.
  StartGame(engine::MakeSqliteSettingsStore(file));
  std::string role = stats().RoleId();
  EXPECT_EQ(role.size(), 32u);
  EXPECT_TRUE(std::all_of(role.begin(), role.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
  })) << role;
  EXPECT_EQ(world->settings().GetString(StatisticsControl::Key_Wickmere_Role), role);
  stats().DoStatistics_PointClick("first run");
  // The record must arrive before StartGame destroys the World, because that World's web client is
  // sending it.
  WaitFor(1);

  StartGame(engine::MakeSqliteSettingsStore(file));
  clock_->Set({2026, 3, 6, 8, 0, 0});  // an even second would draw group 1
  stats().DoStatistics_PointClick("second run");
  auto got = WaitFor(2);
  ASSERT_EQ(got.size(), 2u);
  // Both records have number 2, so their order is not settled by the sort; the same checks apply
  // to either.
  for (const auto& r : got) {
    EXPECT_EQ(r.record["role_id"], role);
    EXPECT_EQ(r.record["ab_id"], 2);
    EXPECT_EQ(r.record["no"], 2);  // a new run counts afresh
  }
}

TEST_F(StatisticsControlTest, ForegroundTimeIsRoundedHalfToEvenAndReportedAtTheNextLogin) {
  struct Case {
    double seconds;
    int stored;
  };
  // The two halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Rounding halves up would
  // store 3 for the first.
  for (Case c : {Case{2.5, 2}, Case{3.5, 4}, Case{3.25, 3}, Case{0.0, 0}}) {
    SCOPED_TRACE(c.seconds);
    StartGame(engine::MakeMemorySettingsStore(), false);  // no endpoint: nothing is sent
    // A marker value: with it, even the 0 s case shows that losing focus really wrote a result.
    world->settings().SetInt(StatisticsControl::Key_Wickmere_LogInTime, 500);
    stats().OnApplicationFocus(true);
    EXPECT_EQ(stats().logTime(), 0.0);
    world->time().timeScale = 0.0f;  // a paused battle still counts as foreground time
    // Frames of 1/32 s are exact in binary, so 80 of them make exactly 2.5 s. With a step such as
    // 1/40 the sum could miss the half and round the other way.
    world->Advance(c.seconds, kDt);
    stats().OnApplicationFocus(false);
    EXPECT_EQ(world->settings().GetInt(StatisticsControl::Key_Wickmere_LogInTime), c.stored);
  }
}

TEST_F(StatisticsControlTest, LoginReportsThePreviousPeriodAndQuitLogsOut) {
  stats().LogIn();  // nothing stored yet
  world->Advance(4.0, kDt);
  // Quitting sends the log-out record with the 4 s just spent and stores them for the next login.
  stats().OnApplicationQuit();
  // Gaining focus sends a login record of its own, the third one, which reports the stored 4 s.
  stats().OnApplicationFocus(true);
  auto got = WaitFor(3);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].record["event_data"], R"({"last_uptime":0,"log_type":1})");
  EXPECT_EQ(got[1].record["event_id"], 2);
  EXPECT_EQ(got[1].record["event_data"], R"({"last_uptime":4})");
  EXPECT_EQ(got[2].record["event_data"], R"({"last_uptime":4,"log_type":1})");
}

TEST_F(StatisticsControlTest, OnlyWatchedRecordsAreFollowedAndFailuresAreIgnored) {
  // Set before anything is sent, so that both requests get the error answer.
  endpoint.server().SetFault(kTestPath, tools::HttpFault::ServerError);
  // The watch is measured against this count, so routines already running in the World do not
  // matter.
  size_t routines = world->RoutineCount();
  stats().LogIn();  // not watched
  EXPECT_EQ(world->RoutineCount(), routines);
  stats().DoStatistics_PointClick("watched");
  // A watched record starts one routine that follows its request until the answer.
  EXPECT_EQ(world->RoutineCount(), routines + 1);
  auto& web = world->Get<engine::WebClient>();
  // Waits for the requests as well as the routine: the login has no routine, so the watch could
  // end while that request is still open and the request count below would be too low.
  for (int i = 0; i < kMaxFrames && (world->RoutineCount() > routines || web.ActiveCount() > 0);
       ++i) {
    world->Step(kDt);
    web.WaitForActivity(10);
  }
  EXPECT_EQ(world->RoutineCount(), routines);  // the watch ended on the error answer
  // One request for each record, so an error answer does not lead to a second attempt.
  EXPECT_EQ(endpoint.server().RequestCount(kTestPath), 2);
  EXPECT_EQ(endpoint.count(), 0u);  // the fault answered before the route
}

TEST_F(StatisticsControlTest, WithoutAnEndpointNothingIsSent) {
  // Replaces the World that SetUp made with one whose resources folder has no settings file.
  StartGame(engine::MakeMemorySettingsStore(), false);
  stats().DoStatistics_PointClick("nowhere");
  stats().LogIn();
  // TryGet gives null here: with no link, the service does not even bring a web client into the
  // World.
  EXPECT_EQ(world->TryGet<engine::WebClient>(), nullptr);
  EXPECT_EQ(stats().statisticsId(), 3);  // the records were still built and counted
}

TEST_F(StatisticsControlTest, InstanceIsOneSceneObjectThatSurvivesSceneLoads) {
  StatisticsControl& s = stats();
  ASSERT_NE(s.gameObject(), nullptr);
  EXPECT_EQ(s.gameObject()->name(), "StatisticsControl");
  EXPECT_EQ(&StatisticsControl::Instance(*world), &s);
  // Without an argument the lookup uses the current World, so both forms must give the same
  // object.
  EXPECT_EQ(&StatisticsControl::Instance(), &s);  // the current world's

  // A copy placed in a scene is not the instance.
  engine::GameObject* other = world->CreateObject("Placed");
  // Adding a second component must not take over the instance that already exists.
  other->AddComponent<StatisticsControl>();
  EXPECT_EQ(&stats(), &s);

  // Clears the scene as a scene load does. The placed copy goes, while the service's object stays
  // and is the one root left.
  world->DestroySceneObjects();
  world->Step(kDt);
  EXPECT_EQ(&stats(), &s);
  EXPECT_EQ(world->Find("Placed"), nullptr);
  EXPECT_EQ(world->RootObjects().size(), 1u);
}

}  // namespace
