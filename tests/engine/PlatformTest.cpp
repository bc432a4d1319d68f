#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/PngWriter.h"
#include "engine/World.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
constexpr double kDt = 1.0 / 32.0;

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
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
    if (m == "ping") sp.bridge.SendMessage("R", "pong", "");
  });
  sp.bridge.SendMessage("R", "ping", "");
  world_.Step(kDt);
  world_.Step(kDt);
  world_.Step(kDt);
  EXPECT_EQ(frames, (std::vector<int64_t>{1, 2}));
}

TEST_F(PlatformTest, MessageToMissingOrDeadReceiverIsDropped) {
  auto sp = Platform::InstallScripted(world_);
  GameObject* owner = world_.CreateObject("Owner");
  int calls = 0;
  sp.bridge.SetReceiver(
      "Owned", [&](const std::string&, const std::string&) { ++calls; }, owner);
  EXPECT_TRUE(sp.bridge.HasReceiver("Owned"));
  world_.DestroyImmediate(owner);
  EXPECT_FALSE(sp.bridge.HasReceiver("Owned"));
  sp.bridge.SendMessage("Owned", "m", "");
  sp.bridge.SendMessage("Nobody", "m", "");
  world_.Step(kDt);
  EXPECT_EQ(calls, 0);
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

  ASSERT_EQ(sp.bridge.calls().size(), 5u);
  EXPECT_EQ(sp.bridge.calls()[0], (JavaCall{helper, "joinGroup", {"key_1"}}));
  EXPECT_EQ(sp.bridge.calls()[2].args, (std::vector<JavaValue>{"1.0.16", 3, false, 0.5f}));
  EXPECT_EQ(sp.bridge.CallsTo("joinGroup").size(), 2u);
  EXPECT_TRUE(got.empty());
  world_.Step(kDt);
  EXPECT_EQ(got, (Messages{{"onInit", "1.0.16"}}));
}

TEST_F(PlatformTest, DesktopBridgeRecordsAndAnswersFromItsTable) {
  DesktopJavaBridge bridge(world_, {{"a.B.has", JavaValue(true)}});
  EXPECT_TRUE(bridge.CallStaticBool("a.B", "has", {"entry"}));
  EXPECT_TRUE(bridge.CallStatic("a.B", "show", {"entry"}).IsNull());
  ASSERT_EQ(bridge.calls().size(), 2u);
  EXPECT_EQ(bridge.calls()[1].method, "show");
}

// ---------------------------------------------------------------- other services

TEST_F(PlatformTest, DefaultPlatformIsTheDesktopOne) {
  Platform& p = world_.Get<Platform>();
  EXPECT_NE(dynamic_cast<DesktopJavaBridge*>(&p.bridge()), nullptr);
  EXPECT_FALSE(p.device().operatingSystem().empty());
  EXPECT_TRUE(p.device().networkReachable());
  EXPECT_EQ(p.screenCapture().screenWidth(), 1280);
  p.SetBridge(nullptr);  // ignored
  EXPECT_NE(dynamic_cast<DesktopJavaBridge*>(&p.bridge()), nullptr);
}

TEST_F(PlatformTest, DesktopValuesComeFromSettings) {
  PlatformSettings s{{"device.os", "Android OS 13"},   {"device.id", "abc"},
                     {"device.advertisingId", "ad-1"}, {"device.model", "Pixel"},
                     {"app.version", "2.3.4"},         {"network.reachable", "false"},
                     {"screen.width", "720"},          {"screen.height", "1600x"}};
  Platform p(world_, s);
  EXPECT_EQ(p.device().operatingSystem(), "Android OS 13");
  EXPECT_EQ(p.device().deviceId(), "abc");
  EXPECT_EQ(p.device().advertisingId(), "ad-1");
  EXPECT_EQ(p.device().model(), "Pixel");
  EXPECT_EQ(p.device().appVersion(), "2.3.4");
  EXPECT_FALSE(p.device().networkReachable());
  EXPECT_EQ(p.screenCapture().screenWidth(), 720);
  EXPECT_EQ(p.screenCapture().screenHeight(), 720);  // "1600x" is no number: default
}

TEST_F(PlatformTest, ScriptedServicesRecordCalls) {
  auto sp = Platform::InstallScripted(world_);
  Platform& p = world_.Get<Platform>();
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
  EXPECT_EQ(sp.screenCapture.captures.at(0), (CaptureRequest{"shots/a.png", 1280, 720}));
}

TEST_F(PlatformTest, VibrationRequestsAreSanitised) {
  struct Case {
    int ms, amplitude;
    bool passed;
    VibrationRequest want;
  };
  const Case cases[] = {
      {300, -1, true, {300, -1}}, {300, 128, true, {300, 128}}, {300, 999, true, {300, 255}},
      {300, -7, true, {300, 1}},  {300, 0, false, {}},          {0, -1, false, {}},
      {-5, 10, false, {}},
  };
  for (const auto& c : cases) {
    ScriptedVibration v;
    v.Vibrate(c.ms, c.amplitude);
    ASSERT_EQ(v.requests.size(), c.passed ? 1u : 0u) << c.ms << " " << c.amplitude;
    if (c.passed) {
      EXPECT_EQ(v.requests[0], c.want);
    }
  }
}

TEST_F(PlatformTest, OnlyWellFormedLinksAreOpened) {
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

uint32_t Be32(const std::string& s, size_t at) {
  auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(s.at(i))); };
  return b(at) << 24 | b(at + 1) << 16 | b(at + 2) << 8 | b(at + 3);
}

struct Png {
  uint32_t width = 0, height = 0;
  std::vector<std::string> chunkTypes;
  std::string pixels;  // unfiltered rows, filter byte included
};

// Parse a PNG with stored deflate blocks, checking every CRC and the Adler-32.
testing::AssertionResult ParsePng(const std::string& f, Png& out) {
  if (f.size() < 8 || f.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0)
    return testing::AssertionFailure() << "no signature";
  std::string zlib;
  for (size_t at = 8; at < f.size();) {
    if (at + 12 > f.size()) return testing::AssertionFailure() << "short chunk";
    uint32_t len = Be32(f, at);
    if (at + 12 + len > f.size()) return testing::AssertionFailure() << "chunk past the end";
    std::string type = f.substr(at + 4, 4);
    const auto* body = reinterpret_cast<const uint8_t*>(f.data() + at + 4);
    if (PngWriter::Crc32({body, len + 4}) != Be32(f, at + 8 + len))
      return testing::AssertionFailure() << "bad CRC in " << type;
    out.chunkTypes.push_back(type);
    if (type == "IHDR") {
      out.width = Be32(f, at + 8);
      out.height = Be32(f, at + 12);
      if (f.substr(at + 16, 5) != std::string("\x08\x02\x00\x00\x00", 5))
        return testing::AssertionFailure() << "not 8-bit RGB";
    }
    if (type == "IDAT") zlib += f.substr(at + 8, len);
    at += 12 + len;
  }
  if (zlib.size() < 6 ||
      ((static_cast<unsigned char>(zlib[0]) << 8) | static_cast<unsigned char>(zlib[1])) % 31)
    return testing::AssertionFailure() << "bad zlib header";
  size_t at = 2;
  bool last = false;
  while (!last) {
    if (at + 5 > zlib.size()) return testing::AssertionFailure() << "short block";
    last = zlib[at] & 1;
    if ((zlib[at] >> 1 & 3) != 0) return testing::AssertionFailure() << "not a stored block";
    uint32_t len =
        static_cast<unsigned char>(zlib[at + 1]) | static_cast<unsigned char>(zlib[at + 2]) << 8;
    uint32_t nlen =
        static_cast<unsigned char>(zlib[at + 3]) | static_cast<unsigned char>(zlib[at + 4]) << 8;
    if ((len ^ 0xffff) != nlen) return testing::AssertionFailure() << "bad block length";
    out.pixels += zlib.substr(at + 5, len);
    at += 5 + len;
  }
  uint32_t a = 1, b = 0;
  for (unsigned char c : out.pixels) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  if (at + 4 != zlib.size() || Be32(zlib, at) != (b << 16 | a))
    return testing::AssertionFailure() << "bad Adler-32";
  return testing::AssertionSuccess();
}

class ScreenCaptureTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    std::string tmpl = (fs::temp_directory_path() / "capture-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
    PlatformTest::TearDown();
  }
  static std::string Read(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  fs::path dir_;
};

TEST_F(ScreenCaptureTest, CrcMatchesTheStandardCheckValues) {
  const std::string check = "123456789";
  EXPECT_EQ(PngWriter::Crc32({reinterpret_cast<const uint8_t*>(check.data()), check.size()}),
            0xCBF43926u);
  EXPECT_EQ(PngWriter::Crc32({reinterpret_cast<const uint8_t*>("IEND"), 4}), 0xAE426082u);
}

TEST_F(ScreenCaptureTest, DesktopCaptureWritesASolidPngOfTheRequestedSize) {
  DesktopScreenCapture cap(64, 32, 10, 200, 30);
  // 300 x 250 spans several stored blocks; the folder does not exist yet.
  const fs::path file = dir_ / "ScreenShot" / "ScreenShot0.png";
  ASSERT_TRUE(cap.Capture(file.string(), 300, 250));
  ASSERT_TRUE(cap.Capture((dir_ / "screen.png").string()));
  EXPECT_EQ(cap.captures().size(), 2u);

  Png png;
  ASSERT_TRUE(ParsePng(Read(file), png));
  EXPECT_EQ(png.width, 300u);
  EXPECT_EQ(png.height, 250u);
  EXPECT_EQ(png.chunkTypes, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
  ASSERT_EQ(png.pixels.size(), 250u * (1 + 300 * 3));
  for (size_t y = 0; y < 250; ++y) {
    const size_t row = y * (1 + 300 * 3);
    ASSERT_EQ(png.pixels[row], 0);  // filter None
    for (size_t x = 0; x < 300; ++x)
      ASSERT_EQ(png.pixels.substr(row + 1 + 3 * x, 3), std::string("\x0a\xc8\x1e", 3));
  }
  Png screen;
  ASSERT_TRUE(ParsePng(Read(dir_ / "screen.png"), screen));
  EXPECT_EQ(screen.width, 64u);
  EXPECT_EQ(screen.height, 32u);
  EXPECT_FALSE(fs::exists(file.string() + ".part"));
}

TEST_F(ScreenCaptureTest, EncodeKeepsEveryPixel) {
  std::vector<uint8_t> rgb(5 * 3 * 3);
  for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<uint8_t>(i * 13);
  auto bytes = PngWriter::Encode(5, 3, rgb);
  Png png;
  ASSERT_TRUE(ParsePng(std::string(bytes.begin(), bytes.end()), png));
  for (size_t y = 0; y < 3; ++y)
    EXPECT_EQ(png.pixels.substr(y * 16 + 1, 15),
              std::string(rgb.begin() + y * 15, rgb.begin() + (y + 1) * 15));
  EXPECT_TRUE(PngWriter::Encode(5, 3, std::span(rgb).first(10)).empty());  // too short
}

TEST_F(ScreenCaptureTest, BadRequestsFailWithoutAFile) {
  DesktopScreenCapture cap;
  const std::string file = (dir_ / "x.png").string();
  const std::pair<int, int> sizes[] = {{0, 10}, {10, 0}, {-1, 5}, {8193, 1}, {1, 100000}};
  for (auto [w, h] : sizes) EXPECT_FALSE(cap.Capture(file, w, h)) << w << "x" << h;
  EXPECT_FALSE(cap.Capture("", 10, 10));
  // A file where a folder is needed: the write fails and is reported as failed.
  std::ofstream(dir_ / "blocker") << "x";
  EXPECT_FALSE(cap.Capture((dir_ / "blocker" / "shot.png").string(), 10, 10));
  EXPECT_FALSE(fs::exists(file));
  EXPECT_TRUE(cap.captures().empty());
}

}  // namespace
}  // namespace engine
