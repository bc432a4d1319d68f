/*
 * Checks the services a world's Platform offers: the Java bridge, device values, attribution,
 * keep-awake, vibration, links and screen capture. Many tests install scripted services into the
 * fixture's world, act through the returned handles or through the Platform, and read back what
 * was recorded. Bridge tests must step the world, because a sent message waits in a queue until a
 * later frame delivers it. The desktop capture tests build the capture object directly and inspect
 * what it leaves in a temporary folder.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/UIImage.h"
#include "engine/UIRect.h"
#include "engine/World.h"
#include "tests/support/PngFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
// A power of two, so the step is exact in binary and adds no rounding as frames accumulate.
constexpr double kDt = 1.0 / 32.0;

// Gives each test its own world and collects log lines in log_ while the test runs.
class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink is static state that holds this fixture's pointer, so TearDown has to replace it
    // before the fixture is gone. log_ is declared after world_ and is destroyed first; a sink
    // still set then would append to a dead vector if the world logged while being torn down.
    Log::SetSink([this](LogLevel, std::string_view m) { log_.emplace_back(m); });
  }
  void TearDown() override { Log::SetSink({}); }

  World world_;
  std::vector<std::string> log_;
};

// ---------------------------------------------------------------- Java bridge

using Messages = std::vector<std::pair<std::string, std::string>>;

TEST_F(PlatformTest, MessageSentBetweenFramesArrivesInTheNextFrameInOrder) {
  auto sp = Platform::InstallScripted(world_);
  Messages got;
  sp.bridge.SetReceiver(
      "Receiver", [&](const std::string& m, const std::string& t) { got.emplace_back(m, t); });
  sp.bridge.SendMessage("Receiver", "onA", "1");
  sp.bridge.SendMessage("Receiver", "onB", "");
  // Repeats the method name onA with another text: messages are neither merged by name nor
  // reordered, and the empty text of onB still counts as a message.
  sp.bridge.SendMessage("Receiver", "onA", "{\"x\":2}");
  EXPECT_TRUE(got.empty());  // never delivered on the spot
  world_.Step(kDt);
  EXPECT_EQ(got, (Messages{{"onA", "1"}, {"onB", ""}, {"onA", "{\"x\":2}"}}));
  EXPECT_EQ(sp.bridge.pendingMessages(), 0u);
}

TEST_F(PlatformTest, MessageSentDuringAFrameWaitsForTheNextOne) {
  // An Early hook made before the bridge runs ahead of its delivery in the same phase.
  ScriptedJavaBridge* bridge = nullptr;
  int64_t sendFrame = -1;
  world_.AddHook(FramePhase::Early, [&] {
    // bridge stays null until the install below, and the frame test makes each hook send exactly
    // once.
    if (bridge && world_.time().frameCount == 2) {
      bridge->SendMessage("R", "early", "");
      sendFrame = world_.time().frameCount;
    }
  });
  world_.AddHook(FramePhase::LateUpdate, [&] {
    if (bridge && world_.time().frameCount == 2) bridge->SendMessage("R", "late", "");
  });
  auto sp = Platform::InstallScripted(world_);
  bridge = &sp.bridge;
  std::vector<std::pair<std::string, int64_t>> got;
  bridge->SetReceiver("R", [&](const std::string& m, const std::string&) {
    got.emplace_back(m, world_.time().frameCount);
  });
  world_.Step(kDt);
  world_.Step(kDt);
  // Proves the Early hook really sent in frame 2, so the empty list below means waiting and not a
  // hook that never ran.
  EXPECT_EQ(sendFrame, 2);
  EXPECT_TRUE(got.empty());
  world_.Step(kDt);
  EXPECT_EQ(got, (std::vector<std::pair<std::string, int64_t>>{{"early", 3}, {"late", 3}}));
}

TEST_F(PlatformTest, ReplyFromAReceiverArrivesOneFrameLater) {
  auto sp = Platform::InstallScripted(world_);
  std::vector<int64_t> frames;
  sp.bridge.SetReceiver("R", [&](const std::string& m, const std::string&) {
    frames.push_back(world_.time().frameCount);
    // Only ping is answered. Answering pong as well would queue a new message every frame.
    if (m == "ping") sp.bridge.SendMessage("R", "pong", "");
  });
  sp.bridge.SendMessage("R", "ping", "");
  // Frame counting starts at 1 in the first step: ping arrives in frame 1, pong in frame 2, and
  // the third step shows that nothing follows.
  world_.Step(kDt);
  world_.Step(kDt);
  world_.Step(kDt);
  EXPECT_EQ(frames, (std::vector<int64_t>{1, 2}));
}

TEST_F(PlatformTest, MessageToMissingOrDeadReceiverIsDropped) {
  auto sp = Platform::InstallScripted(world_);
  GameObject* owner = world_.CreateObject("Owner");
  int calls = 0;
  // The last argument ties the receiver to an object. Destroying that object unregisters the name,
  // with no RemoveReceiver call.
  sp.bridge.SetReceiver(
      "Owned", [&](const std::string&, const std::string&) { ++calls; }, owner);
  EXPECT_TRUE(sp.bridge.HasReceiver("Owned"));
  world_.DestroyImmediate(owner);
  EXPECT_FALSE(sp.bridge.HasReceiver("Owned"));
  sp.bridge.SendMessage("Owned", "m", "");
  sp.bridge.SendMessage("Nobody", "m", "");
  world_.Step(kDt);
  EXPECT_EQ(calls, 0);
  // Undeliverable messages leave the queue too; they are not kept for a receiver that registers
  // later.
  EXPECT_EQ(sp.bridge.pendingMessages(), 0u);

  sp.bridge.SetReceiver("Later", [&](const std::string&, const std::string&) { ++calls; });
  sp.bridge.RemoveReceiver("Later");
  sp.bridge.SendMessage("Later", "m", "");
  world_.Step(kDt);
  EXPECT_EQ(calls, 0);
}

TEST_F(PlatformTest, ReceiverThatReplacesTheBridgeStopsDeliverySafely) {
  auto sp = Platform::InstallScripted(world_);
  int calls = 0;
  // Handling "a" swaps out the bridge that is delivering it while "b" is still queued. The count
  // stays at 1 over two steps, so "b" is neither delivered in the same pass nor carried over to
  // the new bridge. After the steps the test reads only its own counter, as sp.bridge is no longer
  // the installed one.
  sp.bridge.SetReceiver("R", [&](const std::string&, const std::string&) {
    ++calls;
    world_.Get<Platform>().SetBridge(std::make_unique<DesktopJavaBridge>(world_));
  });
  sp.bridge.SendMessage("R", "a", "");
  sp.bridge.SendMessage("R", "b", "");
  world_.Step(kDt);
  world_.Step(kDt);
  EXPECT_EQ(calls, 1);
}

TEST_F(PlatformTest, StaticCallsAreRecordedWithTypedArgumentsAndScriptedResults) {
  auto sp = Platform::InstallScripted(world_);
  JavaBridge& bridge = world_.Get<Platform>().bridge();
  const std::string helper = "com.example.Helper";
  sp.bridge.Respond(helper, "joinGroup", JavaValue(true));
  sp.bridge.Respond(helper, "getLog", JavaValue("log text"));
  // This responder runs inside CallStatic and sends its message from there, yet the receiver hears
  // it only in the next step. It needs a string as first argument, since at(0) throws on an empty
  // list.
  sp.bridge.Respond(helper, "init", [&](const JavaCall& c) {
    bridge.SendMessage("Cb", "onInit", *c.args.at(0).As<std::string>());
    return JavaValue();
  });
  Messages got;
  bridge.SetReceiver("Cb",
                     [&](const std::string& m, const std::string& t) { got.emplace_back(m, t); });

  EXPECT_TRUE(bridge.CallStaticBool(helper, "joinGroup", {"key_1"}));
  EXPECT_EQ(bridge.CallStaticString(helper, "getLog"), "log text");
  EXPECT_TRUE(bridge.CallStatic(helper, "init", {"1.0.16", 3, false, 0.5f}).IsNull());
  EXPECT_FALSE(bridge.CallStaticBool(helper, "unscripted"));
  EXPECT_EQ(bridge.CallStaticString(helper, "joinGroup"), std::nullopt);  // a bool, not a text

  // Every call is recorded, including the unscripted one and the one whose result had the wrong
  // type. The order is joinGroup, getLog, init, unscripted, joinGroup, which gives index 2 for
  // init and two entries for joinGroup.
  ASSERT_EQ(sp.bridge.calls().size(), 5u);
  EXPECT_EQ(sp.bridge.calls()[0], (JavaCall{helper, "joinGroup", {"key_1"}}));
  EXPECT_EQ(sp.bridge.calls()[2].args, (std::vector<JavaValue>{"1.0.16", 3, false, 0.5f}));
  EXPECT_EQ(sp.bridge.CallsTo("joinGroup").size(), 2u);
  EXPECT_TRUE(got.empty());
  world_.Step(kDt);
  EXPECT_EQ(got, (Messages{{"onInit", "1.0.16"}}));
}

TEST_F(PlatformTest, DesktopBridgeRecordsAndAnswersFromItsTable) {
  // Table keys are the class name, a dot and the method, so "a.B" with "has" finds "a.B.has". A
  // method without an entry answers null but is still recorded.
  DesktopJavaBridge bridge(world_, {{"a.B.has", JavaValue(true)}});
  EXPECT_TRUE(bridge.CallStaticBool("a.B", "has", {"entry"}));
  EXPECT_TRUE(bridge.CallStatic("a.B", "show", {"entry"}).IsNull());
  ASSERT_EQ(bridge.calls().size(), 2u);
  EXPECT_EQ(bridge.calls()[1].method, "show");
}

// ---------------------------------------------------------------- other services

TEST_F(PlatformTest, DefaultPlatformIsTheDesktopOne) {
  // Nothing was installed in this world, so Get yields the default services.
  Platform& p = world_.Get<Platform>();
  EXPECT_NE(dynamic_cast<DesktopJavaBridge*>(&p.bridge()), nullptr);
  EXPECT_FALSE(p.device().operatingSystem().empty());
  EXPECT_TRUE(p.device().networkReachable());
  // A capture is of the world's screen.
  EXPECT_EQ(p.screenCapture().screenWidth(), 1080);
  EXPECT_EQ(p.screenCapture().screenHeight(), 1920);
  p.SetBridge(nullptr);  // ignored
  EXPECT_NE(dynamic_cast<DesktopJavaBridge*>(&p.bridge()), nullptr);
}

TEST_F(PlatformTest, DesktopValuesComeFromSettings) {
  PlatformSettings s{{"device.os", "Android OS 13"},   {"device.id", "abc"},
                     {"device.advertisingId", "ad-1"}, {"device.model", "Pixel"},
                     {"app.version", "2.3.4"},         {"network.reachable", "false"},
                     {"screen.width", "720"},          {"screen.height", "1600x"}};
  // Built directly from the settings, apart from the Platform that world_ would hand out.
  Platform p(world_, s);
  EXPECT_EQ(p.device().operatingSystem(), "Android OS 13");
  EXPECT_EQ(p.device().deviceId(), "abc");
  EXPECT_EQ(p.device().advertisingId(), "ad-1");
  EXPECT_EQ(p.device().model(), "Pixel");
  EXPECT_EQ(p.device().appVersion(), "2.3.4");
  EXPECT_FALSE(p.device().networkReachable());
  // Width and height fall back separately: the good width is kept although the height is rejected.
  EXPECT_EQ(p.screenCapture().screenWidth(), 720);
  EXPECT_EQ(p.screenCapture().screenHeight(), 1920);  // "1600x" is no number: the screen's
}

TEST_F(PlatformTest, ScriptedServicesRecordCalls) {
  auto sp = Platform::InstallScripted(world_);
  Platform& p = world_.Get<Platform>();
  // Changed after the install and still seen through the Platform, so the handle and the service
  // share their values.
  sp.device.values.networkReachable = false;
  EXPECT_FALSE(p.device().networkReachable());

  p.attribution().TrackEvent(AttributionEvent("gk5wcm").AddCallbackParameter("levelId", "12"));
  p.attribution().TrackEvent(AttributionEvent("qe7mzu"));
  ASSERT_EQ(sp.attribution.events.size(), 2u);
  EXPECT_EQ(sp.attribution.events[0].callbackParameters,
            (std::vector<std::pair<std::string, std::string>>{{"levelId", "12"}}));
  EXPECT_EQ(sp.attribution.CountOf("qe7mzu"), 1u);

  p.keepAwake().SetKeepAwake(true);
  EXPECT_TRUE(sp.keepAwake.on);

  EXPECT_TRUE(p.screenCapture().Capture("shots/a.png"));
  // No size was passed, so the scripted capture filled in its own 1280x720.
  EXPECT_EQ(sp.screenCapture.captures.at(0), (CaptureRequest{"shots/a.png", 1280, 720}));
}

TEST_F(PlatformTest, VibrationRequestsAreSanitised) {
  // want is compared only when passed is true; dropped requests leave it empty.
  struct Case {
    int ms, amplitude;
    bool passed;
    VibrationRequest want;
  };
  // Amplitude -1 goes through unchanged, 999 is cut to 255 and -7 is raised to 1. Amplitude 0 or a
  // duration of zero or less drops the request entirely.
  const Case cases[] = {
      {300, -1, true, {300, -1}}, {300, 128, true, {300, 128}}, {300, 999, true, {300, 255}},
      {300, -7, true, {300, 1}},  {300, 0, false, {}},          {0, -1, false, {}},
      {-5, 10, false, {}},
  };
  for (const auto& c : cases) {
    ScriptedVibration v;
    v.Vibrate(c.ms, c.amplitude);
    // Must be an ASSERT, because requests[0] is read next.
    ASSERT_EQ(v.requests.size(), c.passed ? 1u : 0u) << c.ms << " " << c.amplitude;
    if (c.passed) {
      EXPECT_EQ(v.requests[0], c.want);
    }
  }
}

TEST_F(PlatformTest, OnlyWellFormedLinksAreOpened) {
  // A link needs a scheme that starts with a letter, a colon and something after it; mailto shows
  // that slashes are not required. Spaces, newlines and control characters are refused wherever
  // they stand.
  const std::pair<const char*, bool> cases[] = {
      {"https://example.com/page?a=1&b=2", true},
      {"market://details?id=com.example.game", true},
      {"mailto:someone@example.com", true},
      {"", false},
      {"example.com", false},
      {"://nothing", false},
      {"https:", false},
      {"1http://x", false},
      {"https://exa mple.com", false},
      {"https://example.com/\n--flag", false},
      {"javascript\x01:x", false},
  };
  for (const auto& [url, ok] : cases) {
    ScriptedLinkOpener links;
    EXPECT_EQ(links.OpenUrl(url), ok) << url;
    EXPECT_EQ(links.opened.size(), ok ? 1u : 0u) << url;
  }
}

// ---------------------------------------------------------------- screen capture (PNG)

class ScreenCaptureTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    std::string tmpl = (fs::temp_directory_path() / "capture-test-XXXXXX").string();
    // mkdtemp writes the unique name over the X characters, hence the writable string. dir_ is set
    // only on success, so after a failure TearDown gets an empty path.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload reports failure without throwing, so the base TearDown below still
    // runs and resets the log sink.
    fs::remove_all(dir_, ec);
    PlatformTest::TearDown();
  }
  static std::string Read(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  fs::path dir_;
};

TEST_F(ScreenCaptureTest, DesktopCaptureWritesTheFramePngAtTheRequestedSize) {
  // A green square in the middle of a 100x50 screen: the capture scales the frame to its size.
  world_.Get<Screen>().SetResolution(100, 50);
  GameObject* root = world_.CreateObject("Canvas");
  // Keeps one canvas unit at one screen pixel, so the 20x20 box covers 20 pixels each way.
  root->AddComponent<Canvas>()->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
  GameObject* box = world_.CreateObject("Box");
  box->transform().SetParent(&root->transform(), false);
  box->AddComponent<UIImage>()->color = Color{0, 1, 0, 1};
  box->GetComponent<UIRect>()->sizeDelta = {20, 20};
  DesktopScreenCapture cap(&world_);
  EXPECT_EQ(cap.screenWidth(), 100);
  const fs::path file = dir_ / "ScreenShot" / "ScreenShot0.png";  // the folder does not exist yet
  ASSERT_TRUE(cap.Capture(file.string(), 200, 100));
  ASSERT_TRUE(cap.Capture((dir_ / "screen.png").string()));
  EXPECT_EQ(cap.captures().size(), 2u);

  auto big = test_support::ReadPng(file.string());
  ASSERT_TRUE(big);
  EXPECT_EQ(big->width(), 200);
  EXPECT_EQ(big->height(), 100);
  EXPECT_EQ(big->Pixel(100, 50), (Rgba8{0, 255, 0, 255}));  // the square, scaled by 2
  // The box spans x 40 to 60 on the screen and 80 to 120 in the doubled image: 118 lies just
  // inside the edge and 122 just outside.
  EXPECT_EQ(big->Pixel(100 + 18, 50).g, 255);
  EXPECT_NE(big->Pixel(100 + 22, 50).g, 255);
  EXPECT_NE(big->Pixel(5, 5).g, 255);
  auto screen = test_support::ReadPng((dir_ / "screen.png").string());
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->width(), 100);
  EXPECT_EQ(screen->height(), 50);
  // No partial file may remain beside the finished one.
  EXPECT_FALSE(fs::exists(file.string() + ".part"));
}

TEST_F(ScreenCaptureTest, BadRequestsFailWithoutAFile) {
  DesktopScreenCapture cap;
  const std::string file = (dir_ / "x.png").string();
  // 8193x1 is refused although 200x100, with more pixels, is accepted above: the limit applies to
  // each side, not to the area.
  const std::pair<int, int> sizes[] = {{0, 10}, {10, 0}, {-1, 5}, {8193, 1}, {1, 100000}};
  for (auto [w, h] : sizes) EXPECT_FALSE(cap.Capture(file, w, h)) << w << "x" << h;
  EXPECT_FALSE(cap.Capture("", 10, 10));
  // A file where a folder is needed: the write fails and is reported as failed.
  std::ofstream(dir_ / "blocker") << "x";
  EXPECT_FALSE(cap.Capture((dir_ / "blocker" / "shot.png").string(), 10, 10));
  EXPECT_FALSE(fs::exists(file));
  // Failed captures are not recorded.
  EXPECT_TRUE(cap.captures().empty());
}

}  // namespace
}  // namespace engine
