// The game scene as its file authors it: the UI manager lists every catalogued screen, the
// overlay's bar templates and the battle gold counter are in place, and a catalogued screen the
// file does not list is reported and still opens.
#include <gtest/gtest.h>

#include <string>

#include "core/effects/UIDynamicEffectMgr.h"
#include "core/startup/GameScene.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UIScreenCatalog.h"
#include "engine/Platform.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/UIRect.h"
#include "engine/World.h"
#include "tests/support/LogGuard.h"

namespace game {
namespace {

TEST(GameSceneTest, ListsEveryScreenSetsTheOverlayAndReportsAScreenItDoesNotList) {
  test::LogGuard log;
  engine::World world;
  world.SetSettings(engine::MakeMemorySettingsStore());
  engine::Platform::InstallScripted(world);
  // A screen the file does not know: as when a screen is catalogued but not added to the file.
  world.Get<UIScreenCatalog>().AddWindow(UIWindowID::Explore, {});
  world.scenes().Register("Game", &BuildGameScene);
  world.scenes().LoadScene("Game");

  UIMgr* ui = UIMgr::Instance(world);
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->uiDlgs.size(), 14u);
  EXPECT_EQ(ui->uiTips.size(), 26u);
  for (const auto& d : ui->uiDlgs) EXPECT_EQ(d->gameObject()->name(), ToString(d->dlg));
  for (const auto& t : ui->uiTips) EXPECT_EQ(t->gameObject()->name(), ToString(t->tip));
  EXPECT_NE(ui->FindWindow(UIWindowID::Explore), nullptr) << "still registered";
  bool reported = false;
  for (const std::string& line : log.Faults())
    reported |= line.find("ExploreWindow is not listed") != std::string::npos;
  EXPECT_TRUE(reported) << log.Text();

  UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance();
  ASSERT_NE(fx, nullptr);
  EXPECT_TRUE(fx->hpGo && fx->hpGo->isTemplate());
  EXPECT_TRUE(fx->houseHpPre && fx->houseHpPre->isTemplate());
  engine::GameObject* gold = world.FindIncludingInactive("UI/PlayWindow/NormalPanel/Hud/Gold/Icon");
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(fx->goldRect.Get(), gold->GetComponent<engine::UIRect>());
}

}  // namespace
}  // namespace game
