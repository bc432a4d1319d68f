// What the player-data managers report to the analytics service, as a real log endpoint on
// 127.0.0.1 receives it.
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/Platform.h"
#include "engine/WebClient.h"
#include "platform/AnalyticsSettings.h"
#include "platform/StatisticsControl.h"
#include "tests/core/data/DataTestWorld.h"
#include "tools/server/LocalHttpServer.h"

namespace game::test {
namespace {

using Json = nlohmann::json;

// The route callback appends to received while the test reads it, so both sides take the mutex. A
// test triggers its changes first, then calls WaitFor to step the world until the records have
// arrived.
class AnalyticsReportTest : public DataTest {
 protected:
  void SetUp() override {
    std::string error;
    // Port 0 asks the system for a free port, so the address is known only after Start; the
    // settings below take it from server.Url.
    ASSERT_TRUE(server.Start(0, &error)) << error;
    server.SetRoute("/logstores/test/track", [this](const tools::HttpRequestInfo& req) {
      for (const auto& [k, v] : req.params)
        if (k == "data") {
          std::lock_guard<std::mutex> lock(mutex);
          // With exceptions turned off, malformed text becomes a discarded value and doesn't throw
          // inside the server callback.
          received.push_back(Json::parse(v, nullptr, false));
        }
      return tools::HttpReply{200, "", "text/plain", {}};
    });
    DataTest::SetUp();
    engine::Platform::InstallScripted(*world);
    world->Set(std::make_unique<AnalyticsSettings>(
        AnalyticsSettings{server.Url(""), "test", "online"}));
  }

  // Step frames until count records arrived; return them as (system, sub, event data), by "no".
  std::vector<Json> WaitFor(size_t count) {
    auto& web = world->Get<engine::WebClient>();
    // The loop is bounded, so a record that never comes ends in a short list and a failed size
    // check, not a hang. The lock is released before the world steps; holding it would keep the
    // callback from storing anything.
    for (int i = 0; i < 4000; ++i) {
      {
        std::lock_guard<std::mutex> lock(mutex);
        if (received.size() >= count) break;
      }
      world->Step(1.0 / 32);
      web.WaitForActivity(10);
    }
    std::lock_guard<std::mutex> lock(mutex);
    auto out = received;
    // Separate requests may arrive out of order; sorting by "no" restores the order of sending, on
    // which the checks by position rely.
    std::sort(out.begin(), out.end(),
              [](const Json& a, const Json& b) { return a.value("no", 0) < b.value("no", 0); });
    std::vector<Json> shown;
    // The event data is a JSON string inside the record and needs a second parse; a record without
    // it shows null.
    for (const auto& r : out)
      shown.push_back({r.value("system_id", 0), r.value("sub_system_id", 0),
                       Json::parse(r.value("event_data", "null"), nullptr, false)});
    return shown;
  }

  tools::LocalHttpServer server;
  std::mutex mutex;
  std::vector<Json> received;
};

TEST_F(AnalyticsReportTest, EveryBalanceChangeAndDayTaskDrawIsReported) {
  auto& money = world->Get<CurrencyMgr>();
  money.AddCurrency(CurrencyType::Coupon, 3, 201);
  money.AddCurrency(CurrencyType::Coupon, 100, 101);  // clamped to 8
  money.AddCurrency(CurrencyType::Coupon, 1, 101);    // no change, still reported
  EXPECT_TRUE(money.SpendCurrency(CurrencyType::Gold, 30, 102));
  EXPECT_FALSE(money.SpendCurrency(CurrencyType::Diamond, 21, 105));  // short: no record
  const auto* task = world->Get<TaskDataMgr>().GetDayTaskData(1, clock.Now());
  ASSERT_NE(task, nullptr);
  // Three coupon changes, one gold spend and one task draw make five. A record for the refused
  // diamond spend would sit fourth by position and push the task record out of place.
  auto got = WaitFor(5);
  ASSERT_EQ(got.size(), 5u);
  // The outer braces build an array, the inner ones an object, because each of their elements is a
  // pair that starts with a string. The sub id tells the currency: 3 for coupons, 1 for gold.
  auto change = [](int sub, int oldV, int newV, int scene) {
    return Json{103, sub, {{"old_val", oldV}, {"new_val", newV}, {"scene_id", scene}}};
  };
  EXPECT_EQ(got[0], change(3, 0, 3, 201));
  EXPECT_EQ(got[1], change(3, 3, 8, 101));
  EXPECT_EQ(got[2], change(3, 8, 8, 101));
  EXPECT_EQ(got[3], change(1, 50, 20, 102));
  EXPECT_EQ(got[4], (Json{109, 2, {{"task", task->taskId}}}));
}

}  // namespace
}  // namespace game::test
