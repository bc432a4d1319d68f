// The launch component of the game scene: login event, log switch, keep-awake, the one-time
// developer grant and the sign-in dialog at start.
#include <gtest/gtest.h>

#include <optional>

#include "../ui/UITestSupport.h"
#include "battle_ui/NoviceGuideMgr.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/LevelDataMgr.h"
#include "core/services/Debugger.h"
#include "core/startup/Launch.h"
#include "core/ui/UIScreenCatalog.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"
#include "platform/AttributionTokens.h"

namespace {

using game::Launch;

// Checks what a Launch component does when it wakes and starts, by stepping a few frames and then
// reading the scripted platform, the settings store and the managers. Settings come from a memory
// store, so no case sees the keys of another. The first test uses the fixture's world through
// Start, while the table-driven tests build a fresh world per row. In each world the settings and
// platform go in first, then stored keys and UI, and the launch object last.
constexpr double kDt = 1.0 / 32.0;

class LaunchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.SetSettings(engine::MakeMemorySettingsStore());
    platform.emplace(engine::Platform::InstallScripted(world));
  }
  // The log switch is static, not part of the world, so a test that turns debug on would otherwise
  // pass it on to later tests.
  void TearDown() override { engine::Log::SetDebug(wasDebug); }
  // Put a UI manager with a sign-in dialog in place, then the launch component.
  Launch& Start(bool resourceTest = false, bool debug = false, bool guide = false) {
    game::UIScreenCatalog catalog;
    catalog.AddWindow(game::UIWindowID::Main, {});
    catalog.AddDlg(game::UIDlgId::SignInTaskDlg, {});
    ui = &ui_test::BuildUI(world, catalog);
    engine::GameObject* go = world.CreateObject("Launch");
    // The object stays inactive while the switches are set, so the component does not wake with
    // their default values.
    go->SetActive(false);
    auto* l = go->AddComponent<Launch>();
    l->isResourceTest = resourceTest;
    l->isDebug = debug;
    l->isOpenNoviceGuide = guide;
    go->SetActive(true);
    // Four steps of 1/32 s give 0.125 s, enough frames for the component to wake and start.
    for (int i = 0; i < 4; ++i) world.Step(kDt);
    return *l;
  }

  // Read when the fixture is constructed, before SetUp and before a launch component can change
  // the switch.
  bool wasDebug = engine::Log::IsDebug();
  engine::World world;
  // Filled in SetUp because it needs the world. It is declared after the world and so destroyed
  // before it.
  std::optional<engine::ScriptedPlatform> platform;
  game::UIMgr* ui = nullptr;
};

TEST_F(LaunchTest, CreationSendsTheLoginEventAndStartKeepsTheScreenAwake) {
  Launch& l = Start(false, true, true);
  EXPECT_EQ(Launch::Instance(world), &l);
  EXPECT_TRUE(world.Get<game::NoviceGuideMgr>().IsOpenGuide);
  ASSERT_EQ(platform->attribution.events.size(), 1u);
  EXPECT_EQ(platform->attribution.events[0].token, game::AttributionTokens().appLogin);
  EXPECT_TRUE(platform->keepAwake.on);
  EXPECT_TRUE(game::Debugger::isDebug());
  EXPECT_TRUE(l.started());
}

TEST_F(LaunchTest, TheDeveloperGrantComesOncePerInstallation) {
  struct Case {
    const char* name;
    bool resourceTest;
    int storedKey;  // -1: absent
    bool granted;
    int keyAfter;
  };
  for (Case c : {Case{"switch off", false, -1, false, 0}, Case{"first start", true, -1, true, 1},
                 Case{"already granted", true, 1, false, 1}}) {
    SCOPED_TRACE(c.name);
    engine::World fresh;
    fresh.SetSettings(engine::MakeMemorySettingsStore());
    engine::Platform::InstallScripted(fresh);
    // A row with -1 writes nothing, so the component meets a missing key rather than a stored 0.
    if (c.storedKey >= 0) fresh.settings().SetInt(Launch::Key_Wickmere_ResourceTest, c.storedKey);
    engine::GameObject* go = fresh.CreateObject("Launch");
    go->SetActive(false);
    go->AddComponent<Launch>()->isResourceTest = c.resourceTest;
    go->SetActive(true);
    for (int i = 0; i < 4; ++i) fresh.Step(kDt);
    auto& currency = fresh.Get<game::CurrencyMgr>();
    int gold = currency.GetCurrencyByType(game::CurrencyType::Gold);
    // Both sides are booleans: a row without the grant only has to stay below the test amount, so
    // a normal starting balance does not matter.
    EXPECT_EQ(gold >= Launch::kTestGold, c.granted) << gold;
    EXPECT_EQ(currency.GetCurrencyByType(game::CurrencyType::Diamond) >= Launch::kTestDiamonds,
              c.granted);
    // The default of 0 makes a missing key read as 0, which is what the "switch off" row expects.
    EXPECT_EQ(fresh.settings().GetInt(Launch::Key_Wickmere_ResourceTest, 0), c.keyAfter);
  }
}

TEST_F(LaunchTest, TheSignInDialogOpensAtStartOnlyOnceLevelFourIsPassed) {
  struct Case {
    const char* levels;
    bool opens;
  };
  // The rows differ in the entry for level 4: with 4-3 the dialog opens, with 4-0 it stays closed
  // although levels 1 to 3 have the same entries.
  for (Case c : {Case{"5/1-3,2-3,3-3,4-3,5-0,", true}, Case{"4/1-3,2-3,3-3,4-0,", false}}) {
    SCOPED_TRACE(c.levels);
    engine::World fresh;
    fresh.SetSettings(engine::MakeMemorySettingsStore());
    engine::Platform::InstallScripted(fresh);
    fresh.settings().SetString(game::LevelDataMgr::Key_Wickmere_LevelData, c.levels);
    game::UIScreenCatalog catalog;
    catalog.AddWindow(game::UIWindowID::Main, {});
    catalog.AddDlg(game::UIDlgId::SignInTaskDlg, {});
    game::UIMgr& mgr = ui_test::BuildUI(fresh, catalog);
    fresh.CreateObject("Launch")->AddComponent<Launch>();
    for (int i = 0; i < 4; ++i) fresh.Step(kDt);
    // A fresh installation has never signed in, so an award is due today.
    EXPECT_EQ(mgr.IsShowByDlg(game::UIDlgId::SignInTaskDlg), c.opens);
  }
}

}  // namespace
