// The screens' time source and the date conversions.
#include <cstdlib>
#include <ctime>

#include "core/data/ServerTime.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "tests/core/data/DataTestWorld.h"

namespace game::test {
namespace {

using engine::DateTime;

// An empty component, present only because GetServerTime needs a host on a game object.
class Host : public engine::Behaviour<Host> {};

// Runs a test body in a fixed time zone and restores the machine's afterwards.
class ZoneGuard {
 public:
  // The old value is copied into a string before setenv, since the pointer from getenv may not
  // survive the change. TZ belongs to the whole process, so the guard must live as long as the
  // conversions it covers.
  explicit ZoneGuard(const char* tz) {
    if (const char* old = std::getenv("TZ")) old_ = old, had_ = true;
    setenv("TZ", tz, 1);
    tzset();
  }
  // had_ keeps a TZ that was set but empty apart from one that was absent; the latter is removed
  // again. tzset then makes the C library read the restored zone.
  ~ZoneGuard() {
    if (had_) setenv("TZ", old_.c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  std::string old_;
  bool had_ = false;
};

class ServerTimeTest : public DataTest {};

// The clock moves 5 s between the request and the frame, and the answer reads 10:00:05: the time
// is taken when the frame runs, not when it is asked for. The time callback comes before the done
// callback.
TEST_F(ServerTimeTest, AnswersOneFrameLaterWithTheDeviceClock) {
  auto* go = world->CreateObject("Screen");
  auto* host = go->AddComponent<Host>();
  std::vector<std::string> calls;
  ServerTime::GetServerTime(
      *host, [&](const DateTime& t) { calls.push_back("time " + t.ToString()); },
      [&] { calls.push_back("done"); });
  EXPECT_TRUE(calls.empty());
  clock.Advance(5);
  world->Step(1.0 / 32);
  EXPECT_EQ(calls, (std::vector<std::string>{"time 03/01/2026 10:00:05", "done"}));
}

// Deactivating the host's object is enough to drop the pending answer; neither callback runs.
TEST_F(ServerTimeTest, AHostGoneBeforeTheFrameCallsNothing) {
  auto* go = world->CreateObject("Screen");
  auto* host = go->AddComponent<Host>();
  int calls = 0;
  ServerTime::GetServerTime(*host, [&](const DateTime&) { ++calls; }, [&] { ++calls; });
  go->SetActive(false);
  world->Step(1.0 / 32);
  EXPECT_EQ(calls, 0);
}

// POSIX zone strings count westward, so "JST-9" lies east of Greenwich. With the offset form,
// 05:02:03 at +04:00 is 01:02:03 UTC, which is 10:02:03 local. Text that fits no accepted form
// yields the earliest date instead of an error.
TEST_F(ServerTimeTest, HeaderDatesConvertToLocalTime) {
  ZoneGuard zone("JST-9");  // nine hours ahead, no daylight saving
  struct Case {
    const char* text;
    DateTime local;
  };
  for (const Case& c : {
           Case{"Sun, 01 Mar 2026 01:02:03 GMT", {2026, 3, 1, 10, 2, 3}},
           Case{"sun, 01 mar 2026 01:02:03 gmt", {2026, 3, 1, 10, 2, 3}},
           Case{"Sun, 01 Mar 2026 05:02:03 GMT+04:00", {2026, 3, 1, 10, 2, 3}},
           Case{"Sun, 01 Mar 2026 01:02:03 +00:00", {2026, 3, 1, 10, 2, 3}},
           Case{"2026-03-01 07:00:00", {2026, 3, 1, 7, 0, 0}},  // general form, taken as local
           Case{"Mon, 01 Mar 2026 01:02:03 GMT", DateTime::MinValue()},  // wrong day name
           Case{"Sun, 1 Mar 2026 01:02:03 GMT", DateTime::MinValue()},
           Case{"Sun, 01 Mar 2026 01:02:03 GMT trailing", DateTime::MinValue()},
           Case{"GMT", DateTime::MinValue()},
           Case{"+0", DateTime::MinValue()},
           Case{"", DateTime::MinValue()},
       })
    EXPECT_EQ(ServerTime::GMT2Local(c.text).ToString(), c.local.ToString()) << c.text;
}

// With UTC0 the local epoch is midnight UTC. Milliseconds round down, not toward zero: a trailing
// 999 ms is dropped, and -1500 becomes -2 s, hence 23:59:58.
TEST_F(ServerTimeTest, MillisecondStampsCountFromTheLocalEpoch) {
  ZoneGuard zone("UTC0");
  EXPECT_EQ(ServerTime::TimestampToUnixDateTime(0), (DateTime{1970, 1, 1, 0, 0, 0}));
  EXPECT_EQ(ServerTime::TimestampToUnixDateTime(1772326923999),
            (DateTime{2026, 3, 1, 1, 2, 3}));
  EXPECT_EQ(ServerTime::TimestampToUnixDateTime(-1500), (DateTime{1969, 12, 31, 23, 59, 58}));
}

}  // namespace
}  // namespace game::test
