// The local analytics endpoint of the content server: the game's records, sent as it sends
// them, arrive decoded as one JSON line each in the file it names; a request without a record is
// refused, one that is not JSON is kept as text.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Platform.h"
#include "engine/SettingsStore.h"
#include "engine/WallClock.h"
#include "engine/WebClient.h"
#include "engine/World.h"
#include "platform/AnalyticsSettings.h"
#include "platform/StatisticsControl.h"
#include "tests/support/TempDir.h"
#include "tools/server/AnalyticsSink.h"

namespace game {
namespace {

// Runs the local analytics sink against the game's own sender: StatisticsControl builds records in
// a World, the web client sends them to the sink's port, and the sink writes each one decoded as a
// line of a temporary file. Frames are stepped until the records have arrived, then the file is
// read back and parsed. The sink's line formatting and address parsing are also checked directly.
std::vector<std::string> Lines(const std::string& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

TEST(AnalyticsSink, WritesEachRecordOfTheGameDecodedAsOneJsonLine) {
  test_support::TempDir dir;
  tools::AnalyticsSink sink;
  tools::AnalyticsSink::Options options;
  // Port 0 lets the system pick a free port; `sink.Url()` gives the real address after Start.
  options.port = 0;
  // The account below uses the same two store names, which become part of the request path.
  options.logstores = {"hens-test", "hens-live"};
  options.recordsFile = (dir / "records.jsonl").string();
  std::string error;
  ASSERT_TRUE(sink.Start(options, error)) << error;

  engine::World world;
  world.SetSettings(engine::MakeMemorySettingsStore());
  world.SetClock(std::make_unique<engine::ManualClock>(engine::DateTime{2026, 3, 5, 7, 8, 9}));
  engine::Platform::InstallScripted(world);
  auto account = std::make_unique<AnalyticsSettings>();
  account->host = sink.Url();
  account->testLogstore = "hens-test";
  account->formalLogstore = "hens-live";
  world.Set(std::move(account));
  StatisticsControl& stats = StatisticsControl::Instance(world);
  stats.DoStatistics_Guide(101, 7);  // "&", "=" and "#" inside the record survive the trip
  stats.DoStatistics_RoleLogon("a&b=c#d 100%", "show", "user");
  auto& web = world.Get<engine::WebClient>();
  // Both conditions are needed: the sink may count a record before the client has handled the
  // answer, and an idle client alone does not prove that two records arrived. The bound of 400
  // rounds turns a hang into a failed assertion below.
  for (int i = 0; i < 400 && (web.ActiveCount() > 0 || sink.recordCount() < 2); ++i) {
    web.WaitForActivity(25);
    world.Step(1.0 / 40);
  }
  ASSERT_EQ(sink.recordCount(), 2u);
  const std::vector<std::string> lines = Lines(options.recordsFile);
  ASSERT_EQ(lines.size(), 2u);
  std::vector<nlohmann::json> records;
  // With exceptions switched off, a line that is not JSON parses to a discarded value instead of
  // throwing.
  for (const std::string& l : lines) records.push_back(nlohmann::json::parse(l, nullptr, false));
  // Arrival order is the servers' threads'; the records carry their numbers.
  std::sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a.value("no", 0) < b.value("no", 0); });
  // After the sort the guide record comes first, because it was sent first and has the lower
  // number.
  EXPECT_EQ(records[0].value("system_id", 0), 20);
  EXPECT_NE(records[0].dump().find("guide_id"), std::string::npos) << records[0].dump();
  EXPECT_NE(records[1].dump().find("a&b=c#d 100%"), std::string::npos) << records[1].dump();

  // The record is parsed and written again, which drops the space. Text that is not JSON is
  // wrapped in an object, so the line in the file is still valid JSON.
  EXPECT_EQ(tools::AnalyticsSink::RecordLine("{\"a\": 1}"), "{\"a\":1}");
  EXPECT_EQ(tools::AnalyticsSink::RecordLine("not json"), "{\"unreadable\":\"not json\"}");
}

TEST(AnalyticsSink, ReadsTheBuildsHostSetting) {
  struct Case {
    const char* url;
    bool ok;
    const char* host;
    int port;
  };
  // Port 0 is accepted, as the test above relies on it. Refused are https, a missing port, a port
  // above 65535 and characters after the digits.
  const Case cases[] = {{"http://127.0.0.1:8089", true, "127.0.0.1", 8089},
                        {"http://localhost:0/", true, "localhost", 0},
                        {"https://logs.example:443", false, "", 0},
                        {"http://127.0.0.1", false, "", 0},
                        {"http://127.0.0.1:99999", false, "", 0},
                        {"http://127.0.0.1:80x", false, "", 0}};
  for (const Case& c : cases) {
    std::string host;
    int port = -1;
    EXPECT_EQ(tools::AnalyticsSink::ParseHost(c.url, host, port), c.ok) << c.url;
    // The outputs are compared only on success; after a refusal their content is not relied on.
    if (c.ok) {
      EXPECT_EQ(host, c.host) << c.url;
      EXPECT_EQ(port, c.port) << c.url;
    }
  }
}

}  // namespace
}  // namespace game
