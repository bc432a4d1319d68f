// The Java helper calls through the scriptable Java bridge.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "platform/JavaHelperSettings.h"
#include "platform/PlatformSendMessage.h"
#include "platform/TestCallJava.h"

namespace {

using engine::JavaCall;
using engine::JavaValue;
using game::PlatformSendMessage;
// Runs the Java helper components against a scripted bridge that records each call and gives the
// answers a test sets with Respond. The fixture puts the helper settings into the World and
// collects logged warnings, and Make() creates the component and steps one frame so that its class
// handle is open. A test then calls a method and compares the recorded class, method name and
// arguments.
constexpr const char* kClass = "com.lomar.pervonda.LmBridge";

class PlatformSendMessageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Set(std::make_unique<game::JavaHelperSettings>(game::JavaHelperSettings::FromSettings(
        {{"javaHelper.androidKey", "Abc_123_key_for_the_hen_group_xy"}})));
    engine::Log::SetDebug(true);
    // The sink is shared by the whole process and captures this fixture, so TearDown must remove
    // it.
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view msg) {
      if (level == engine::LogLevel::Warning) warnings.emplace_back(msg);
    });
  }
  void TearDown() override {
    // Fixture members are destroyed after TearDown; a sink left in place would write to a dead
    // `warnings` list on the next log line.
    engine::Log::SetSink({});
    engine::Log::SetDebug(false);
  }

  // The component belongs to the world. Without the step its class name would still be empty, as
  // the first test shows.
  PlatformSendMessage& Make() {
    auto* c = world.CreateObject("Platform")->AddComponent<PlatformSendMessage>();
    world.Step(1.0 / 32);  // Start opens the class handle
    return *c;
  }

  engine::World world;
  // Declared after `world`, since its initializer installs the scripted platform there.
  engine::ScriptedJavaBridge& bridge = engine::Platform::InstallScripted(world).bridge;
  std::vector<std::string> warnings;
};

TEST_F(PlatformSendMessageTest, InstanceIsSetWhenCreatedAndTheClassOpensAtStart) {
  EXPECT_EQ(PlatformSendMessage::Instance(world), nullptr);
  auto* c = world.CreateObject("Platform")->AddComponent<PlatformSendMessage>();
  EXPECT_EQ(PlatformSendMessage::Instance(), c);
  EXPECT_EQ(c->javaClass(), "");
  world.Step(1.0 / 32);
  EXPECT_EQ(c->javaClass(), kClass);
  // Immediate destruction clears the instance at once, with no frame in between.
  world.DestroyImmediate(c->gameObject());
  EXPECT_EQ(PlatformSendMessage::Instance(world), nullptr);
}

TEST_F(PlatformSendMessageTest, OpenAppSettingCallsTheHelperWithItsName) {
  Make().OpenAppSetting();
  EXPECT_EQ(bridge.calls(),
            (std::vector<JavaCall>{{kClass, "OpenAppSetting", {JavaValue("OpenAppSetting")}}}));
}

TEST_F(PlatformSendMessageTest, JoiningTheGroupPassesTheKeyAndWarnsOnlyWhenRefused) {
  PlatformSendMessage& p = Make();
  for (bool accepted : {true, false}) {
    SCOPED_TRACE(accepted);
    // Both recordings are emptied so that the second round counts only its own calls and warnings.
    bridge.ClearCalls();
    warnings.clear();
    bridge.Respond(kClass, "joinQQGroup", JavaValue(accepted));
    EXPECT_EQ(p.JoinQQGroup(), accepted);
    p.OnClick();
    // Each round reaches the helper twice, once directly and once through OnClick, yet a refusal
    // leaves a single warning in all.
    EXPECT_EQ(bridge.CallsTo("joinQQGroup").size(), 2u);
    EXPECT_EQ(bridge.calls().front(),
              (JavaCall{kClass, "joinQQGroup", {JavaValue("Abc_123_key_for_the_hen_group_xy")}}));
    EXPECT_EQ(warnings, accepted ? std::vector<std::string>{}
                                 : std::vector<std::string>{"未安装手Q或者版本不支持！"});
  }
  // A helper that answers anything but a bool counts as a refusal.
  bridge.Respond(kClass, "joinQQGroup", JavaValue());
  EXPECT_FALSE(p.JoinQQGroup());
}

TEST_F(PlatformSendMessageTest, PauseResumeAndRemindersReachNothing) {
  PlatformSendMessage& p = Make();
  p.OnApplicationPause(true);
  p.OnApplicationPause(false);
  p.NotificationMessage("x", engine::DateTime{2026, 1, 1, 20, 0, 0}, true, "t");
  p.CleanNotification();
  EXPECT_FALSE(p.GetIOS_IDAFA_Status());
  // Opening the class handle in Make() is not recorded as a call, so the list is empty unless one
  // of these methods reaches the helper.
  EXPECT_TRUE(bridge.calls().empty());
}

TEST_F(PlatformSendMessageTest, TestWidgetOpensSettingsAndShowsTheHelperLog) {
  engine::GameObject* go = world.CreateObject("TestCallJava");
  auto* label = go->AddComponent<engine::UIText>();
  auto* widget = go->AddComponent<game::TestCallJava>();
  // The widget writes the helper's text into this label, so it is set before GetLog is called.
  widget->text = label;
  world.Step(1.0 / 32);
  EXPECT_EQ(widget->javaClass(), kClass);

  // Results in the OpenAppSetting call that is checked below as the first one recorded.
  widget->SetLog();
  bridge.Respond(kClass, "GetLOG", JavaValue("line 1\nline 2"));
  widget->GetLog();
  EXPECT_EQ(label->text, "line 1\nline 2");
  bridge.Respond(kClass, "GetLOG", JavaValue());  // a null text clears the label
  widget->GetLog();
  EXPECT_EQ(label->text, "");
  EXPECT_EQ(bridge.calls().front(),
            (JavaCall{kClass, "OpenAppSetting", {JavaValue("OpenAppSetting")}}));
  EXPECT_EQ(bridge.CallsTo("GetLOG").size(), 2u);
  // Unlike OpenAppSetting, which passes its own name, GetLOG is called without arguments.
  EXPECT_TRUE(bridge.CallsTo("GetLOG")[0].args.empty());
}

}  // namespace
