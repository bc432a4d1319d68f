// The engine log's listeners: every written line on the writing thread, the sink unchanged,
// exceptions with where they came from, and listeners that log, throw or remove themselves.
#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"

namespace {

using engine::Log;
using engine::LogLevel;

struct Heard {
  LogLevel level;
  std::string text, stack;
  std::thread::id thread;
};

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetSink([this](LogLevel level, std::string_view m) {
      std::lock_guard<std::mutex> lock(mutex);
      sunk.push_back(std::to_string(static_cast<int>(level)) + " " + std::string(m));
    });
    id = Log::AddMessageListener([this](LogLevel level, std::string_view t, std::string_view s) {
      std::lock_guard<std::mutex> lock(mutex);
      heard.push_back({level, std::string(t), std::string(s), std::this_thread::get_id()});
    });
  }
  void TearDown() override {
    Log::RemoveMessageListener(id);
    Log::SetDebug(false);
    Log::SetSink(nullptr);
  }
  std::mutex mutex;
  std::vector<std::string> sunk;
  std::vector<Heard> heard;
  uint64_t id = 0;
};

TEST_F(LogTest, ListenersHearWhatIsWrittenAndTheSinkStaysAsItWas) {
  Log::Error("hidden");  // debug switch off: not written, not heard
  Log::Always("a");
  Log::Exception("M", "S");  // written whatever the switch says
  Log::SetDebug(true);
  Log::Error("e");
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0].level, LogLevel::Always);
  EXPECT_EQ(heard[1].level, LogLevel::Exception);
  EXPECT_EQ(heard[1].text, "M");
  EXPECT_EQ(heard[1].stack, "S");
  EXPECT_EQ(heard[2].level, LogLevel::Error);
  EXPECT_EQ(heard[2].stack, "");
  EXPECT_EQ(sunk, (std::vector<std::string>{"3 a", "4 M\nS", "2 e"}));
}

TEST_F(LogTest, ALineWrittenOnAnotherThreadIsHeardOnThatThread) {
  Log::SetDebug(true);
  std::thread::id worker;
  std::thread t([&] {
    worker = std::this_thread::get_id();
    Log::Error("from worker");
  });
  t.join();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].text, "from worker");
  EXPECT_EQ(heard[0].thread, worker);
}

TEST_F(LogTest, ListenersThatLogThrowOrRemoveThemselvesDoNotBreakLogging) {
  int calls = 0;
  uint64_t self = 0;
  uint64_t logging = Log::AddMessageListener([&](LogLevel, std::string_view, std::string_view) {
    ++calls;
    Log::Always("written by a listener");  // written, but not handed on again
  });
  uint64_t throwing = Log::AddMessageListener(
      [](LogLevel, std::string_view, std::string_view) { throw std::runtime_error("listener"); });
  self = Log::AddMessageListener(
      [&](LogLevel, std::string_view, std::string_view) { Log::RemoveMessageListener(self); });
  EXPECT_NO_THROW(Log::Always("one"));
  EXPECT_NO_THROW(Log::Always("two"));
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(heard.size(), 2u);  // the listener's own lines were not heard
  Log::RemoveMessageListener(logging);
  Log::RemoveMessageListener(throwing);
  Log::RemoveMessageListener(12345678);  // unknown: no-op
  Log::Always("three");
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
