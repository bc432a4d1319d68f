// The record's pure parts: JSON writing, dates, the game-time count and query encoding.
#include <gtest/gtest.h>

#include <string>

#include "platform/AnalyticsRecord.h"
#include "platform/AnalyticsSettings.h"
#include "platform/PercentEncoding.h"

namespace {

using game::AnalyticsRecord;
using Json = nlohmann::ordered_json;

// Checks the pure helpers behind an analytics record: JSON text, client time, elapsed seconds,
// float text, percent-encoding and the log link. They are called directly with fixed inputs and
// compared with exact results, without a World or a network, so no test depends on another.
TEST(AnalyticsRecordTest, WriterEscapesOnlyQuotesBackslashesAndControlCharacters) {
  struct Case {
    std::string in;
    std::string out;
  };
  // The explicit length of 5 keeps the embedded zero byte, since a plain literal would end at
  // "nul". The DEL byte 0x7f passes unescaped, because JSON demands escapes only below 0x20.
  const Case cases[] = {
      {"plain", R"("plain")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"a\\b", R"("a\\b")"},
      {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
      {std::string("nul\0x", 5), R"("nul\u0000x")"},
      {"\x01\x1b\x1f", R"("\u0001\u001b\u001f")"},
      {"a/b <c> & 'd' \x7f", "\"a/b <c> & 'd' \x7f\""},
      {"小鸡 café", "\"小鸡 café\""},
      {"bad \xff byte", "\"bad \xEF\xBF\xBD byte\""},  // not UTF-8: replaced, never thrown
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out);
    EXPECT_EQ(AnalyticsRecord::WriteJson(Json(c.in)), c.out);
  }
  // `ordered_json` keeps insertion order, so "b" stays ahead of "a"; the plain `nlohmann::json`
  // would sort the keys.
  EXPECT_EQ(AnalyticsRecord::WriteJson(Json{{"b", 1}, {"a", Json::array({1, 2})}}),
            R"({"b":1,"a":[1,2]})");
}

TEST(AnalyticsRecordTest, ClientTimeWritesEveryFieldWithAtLeastTwoDigits) {
  EXPECT_EQ(AnalyticsRecord::FormatClientTime({2026, 3, 5, 7, 8, 9}), "2026-03-05 07:08:09");
  EXPECT_EQ(AnalyticsRecord::FormatClientTime({2026, 12, 31, 23, 59, 59}), "2026-12-31 23:59:59");
  // The padding is two digits for the year as well, so year 1 becomes "01" and not "0001".
  EXPECT_EQ(AnalyticsRecord::FormatClientTime(engine::DateTime::MinValue()), "01-01-01 00:00:00");
}

TEST(AnalyticsRecordTest, GameSecondsNeverWrapWhenTheClockGoesBack) {
  engine::DateTime start{2026, 10, 25, 2, 30, 0};
  EXPECT_EQ(AnalyticsRecord::GameSeconds(start.AddSeconds(61), start), 61u);
  EXPECT_EQ(AnalyticsRecord::GameSeconds(start, start), 0u);
  // The difference is -3600 s, which would turn into a huge number as an unsigned value, so it is
  // held at 0.
  EXPECT_EQ(AnalyticsRecord::GameSeconds(start.AddSeconds(-3600), start), 0u);
  // A start of MinValue gets no special treatment here: the result is the whole count since year
  // 1, so a caller without a session must handle that itself.
  EXPECT_EQ(AnalyticsRecord::GameSeconds(start, engine::DateTime::MinValue()),
            static_cast<uint64_t>(start.TotalSeconds()));
}

TEST(AnalyticsRecordTest, FloatsAreWrittenByTheirShortestText) {
  // Widening 0.1f to double directly would print as 0.10000000149011612.
  EXPECT_EQ(AnalyticsRecord::WriteJson(Json(AnalyticsRecord::ShortestDouble(0.1f))), "0.1");
  EXPECT_EQ(AnalyticsRecord::WriteJson(Json(AnalyticsRecord::ShortestDouble(2.5f))), "2.5");
  EXPECT_EQ(AnalyticsRecord::WriteJson(Json(AnalyticsRecord::ShortestDouble(3.0f))), "3.0");
}

TEST(AnalyticsRecordTest, PercentEncodingLeavesOnlyUnreservedBytes) {
  struct Case {
    std::string in, out;
  };
  // Encoding works byte by byte: the one Chinese character is three UTF-8 bytes and gives three
  // escapes. A space becomes %20, not a plus sign.
  const Case cases[] = {
      {"AZaz09-._~", "AZaz09-._~"},
      {"a&b=c+d#e%f", "a%26b%3Dc%2Bd%23e%25f"},
      {"{\"k\":\"v w\"}", "%7B%22k%22%3A%22v%20w%22%7D"},
      {"鸡", "%E9%B8%A1"},
      {std::string("\0\n", 2), "%00%0A"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(game::PercentEncode(c.in), c.out) << c.in;
}

TEST(AnalyticsRecordTest, AnInstalledAccountBuildsItsLinks) {
  // The host's trailing slash does not double up in the link, and the space in the formal store's
  // name is percent-encoded.
  game::AnalyticsSettings s =
      game::AnalyticsSettings::FromSettings({{"analytics.host", "https://logs.example/"},
                                             {"analytics.testLogstore", "hens-test"},
                                             {"analytics.formalLogstore", "hens online"}});
  EXPECT_EQ(s.Link(game::URLEnum::Test),
            "https://logs.example/logstores/hens-test/track?APIVersion=0.6.0");
  EXPECT_EQ(s.Link(game::URLEnum::Formal),
            "https://logs.example/logstores/hens%20online/track?APIVersion=0.6.0");
  EXPECT_EQ(game::AnalyticsSettings{}.Link(game::URLEnum::Test), "");
  // With a host but an empty test store the Test link is empty; it does not fall back to the
  // formal store.
  EXPECT_EQ((game::AnalyticsSettings{"https://logs.example", "", "x"}.Link(game::URLEnum::Test)),
            "");
}

}  // namespace
