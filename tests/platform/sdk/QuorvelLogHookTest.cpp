// The receiver's log hook on the engine log: error and exception lines reach the SDK's
// reportError, from the main thread at once and from other threads on the next frame; a
// receiver that goes stops listening; a failing report never breaks logging.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "platform/sdk/QuorvelApiAndroid2Game.h"
#include "platform/sdk/QuorvelCallbackBase.h"
#include "tests/platform/sdk/SdkTestWorld.h"

namespace {

using engine::JavaValue;
using engine::Log;
using game::QuorvelNS::QuorvelApiAndroid2Game;
using game::QuorvelNS::QuorvelCallbackBase;
using namespace game::sdktest;
using Args = std::vector<JavaValue>;

class QuorvelLogHookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Lines may come from a worker thread: the sink only counts, under a lock.
    Log::SetSink([this](engine::LogLevel, std::string_view) {
      std::lock_guard<std::mutex> lock(mutex);
      ++lines;
    });
    Log::SetDebug(true);
  }
  void TearDown() override {
    Log::SetDebug(false);
    Log::SetSink(nullptr);
  }
  std::vector<Args> Reports() {
    std::vector<Args> out;
    for (const auto& c : g.Calls("reportError")) out.push_back(c.args);
    return out;
  }
  std::mutex mutex;
  int lines = 0;
  SdkTestWorld g;
};

TEST_F(QuorvelLogHookTest, ErrorAndExceptionLinesAreReportedOnceTheSdkExists) {
  auto* early = g.world.CreateObject("Early")->AddComponent<QuorvelApiAndroid2Game>();
  ASSERT_EQ(QuorvelCallbackBase::instance(g.world), early);
  Log::Error("before");  // no SDK yet
  g.sdk();
  Log::Error("E");
  Log::Warning("W");
  Log::Debug("D");
  Log::Exception("M", "S");
  EXPECT_EQ(Reports(), (std::vector<Args>{{"ERROR: E\n|->EndReportError"},
                                          {"EXCEPTION: M\nS|->EndReportError"}}));
}

TEST_F(QuorvelLogHookTest, ALineFromAnotherThreadIsReportedOnTheMainThreadNextFrame) {
  g.sdk();
  std::thread worker([] { Log::Error("from worker"); });
  worker.join();
  EXPECT_TRUE(Reports().empty());  // the bridge is a main-thread object
  g.world.Step(kDt);
  EXPECT_EQ(Reports(), (std::vector<Args>{{"ERROR: from worker\n|->EndReportError"}}));
  g.world.Step(kDt);
  EXPECT_EQ(Reports().size(), 1u);
}

TEST_F(QuorvelLogHookTest, ASecondReceiverStopsListeningWhenItGoes) {
  g.sdk();
  // Held weakly: the second receiver is gone after the frame.
  engine::Ref<QuorvelApiAndroid2Game> second(
      g.world.CreateObject("Placed")->AddComponent<QuorvelApiAndroid2Game>());
  g.world.Step(kDt);
  ASSERT_FALSE(second);
  Log::Error("once");
  EXPECT_EQ(Reports().size(), 1u);
}

TEST_F(QuorvelLogHookTest, NoReportAfterTheReceiverOrItsWorldIsGone) {
  g.sdk();
  g.world.Destroy(g.world.Find(kReceiver));
  g.world.Step(kDt);
  Log::Error("after");
  EXPECT_TRUE(Reports().empty());
  {
    SdkTestWorld other;
    other.sdk();
  }
  Log::Error("after the world");  // its receiver unhooked with it
  std::thread worker([] { Log::Error("worker after the world"); });
  worker.join();
  g.world.Step(kDt);
  EXPECT_TRUE(Reports().empty());
}

TEST_F(QuorvelLogHookTest, AFailingReportNeverBreaksLoggingOrTheFrame) {
  g.sdk();
  g.platform.bridge.Respond(kPlugin, "reportError", [](const engine::JavaCall&) -> JavaValue {
    throw std::runtime_error("no plugin");
  });
  EXPECT_NO_THROW(Log::Error("main"));
  std::thread worker([] { Log::Error("worker"); });
  worker.join();
  EXPECT_NO_THROW(g.world.Step(kDt));
  EXPECT_EQ(Reports().size(), 2u);
}

}  // namespace
