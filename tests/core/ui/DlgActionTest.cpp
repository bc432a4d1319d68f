// The dialog pop animation, and that a pop-out never shuts a dialog that was opened again.
#include <gtest/gtest.h>

#include <algorithm>

#include "UITestSupport.h"
#include "core/ui/DlgAction.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UIScreenCatalog.h"
#include "engine/TweenManager.h"
#include "engine/World.h"

namespace {

using game::DlgAction;
using game::UIDlgId;

constexpr double kDt = 1.0 / 32.0;

class DlgActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Get<engine::TweenManager>();
    game::UIScreenCatalog catalog;
    catalog.AddWindow(game::UIWindowID::Main, {});
    catalog.AddDlg(UIDlgId::PowNumDlg, [](engine::GameObject& root) {
      engine::GameObject* panel = root.world().CreateObject("Panel", &root.transform());
      root.AddComponent<DlgAction>()->target = &panel->transform();
    });
    mgr = &ui_test::BuildUI(world, catalog);
    dlg = world.FindIncludingInactive("UI/PowNumDlg");
    panel = &dlg->FindChild("Panel")->transform();
  }
  DlgAction& action() { return *dlg->GetComponent<DlgAction>(); }
  float scale() const { return panel->localScale().x; }
  // Step for seconds; return the largest panel scale seen.
  float Run(double seconds) {
    float top = scale();
    for (double t = 0; t < seconds - 1e-9; t += kDt) {
      world.Step(kDt);
      top = std::max(top, scale());
    }
    return top;
  }

  engine::World world;
  game::UIMgr* mgr = nullptr;
  engine::GameObject* dlg = nullptr;
  engine::Transform* panel = nullptr;
};

TEST_F(DlgActionTest, ShowingPopsThePanelInPastFullSizeAndBack) {
  mgr->ShowDlg(UIDlgId::PowNumDlg);
  EXPECT_FLOAT_EQ(scale(), 0.2f);
  float top = Run(0.5);
  EXPECT_NEAR(top, 1.2f, 0.02f);
  EXPECT_FLOAT_EQ(scale(), 1.0f);
}

TEST_F(DlgActionTest, HidePopsOutAndThenClosesTheDialog) {
  mgr->ShowDlg(UIDlgId::PowNumDlg);
  Run(0.5);
  action().Hide();
  EXPECT_TRUE(action().IsPoppingOut());
  world.Step(kDt);
  EXPECT_TRUE(dlg->activeSelf());
  EXPECT_GT(scale(), 1.0f);
  Run(0.25);
  EXPECT_FALSE(dlg->activeSelf());
  EXPECT_FALSE(mgr->IsShowByDlg(UIDlgId::PowNumDlg));
  EXPECT_FLOAT_EQ(scale(), 0.0f);

  // Shown again later it pops in from the start.
  mgr->ShowDlg(UIDlgId::PowNumDlg);
  EXPECT_FLOAT_EQ(scale(), 0.2f);
}

// Shown again 0.1 s into its pop-out, a dialog must stay open, whether it was still active (no
// enable call) or closed by other code in between.
TEST_F(DlgActionTest, APopOutNeverShutsADialogOpenedAgain) {
  struct Case {
    const char* name;
    bool closedInBetween;
  };
  for (Case c : {Case{"still active", false}, Case{"closed by its button", true}}) {
    SCOPED_TRACE(c.name);
    mgr->ShowDlg(UIDlgId::PowNumDlg);
    Run(0.5);
    action().Hide();
    Run(0.1);
    if (c.closedInBetween) dlg->SetActive(false);
    mgr->ShowDlg(UIDlgId::PowNumDlg);
    EXPECT_FALSE(action().IsPoppingOut());
    Run(1.0);
    EXPECT_TRUE(dlg->activeSelf());
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    mgr->HideDlg(UIDlgId::PowNumDlg);
  }
}

TEST_F(DlgActionTest, HideOnAClosedDialogDoesNothingAndWithoutTargetClosesAtOnce) {
  action().Hide();  // the dialog is closed: nothing to pop out
  EXPECT_FALSE(action().IsPoppingOut());
  EXPECT_FALSE(dlg->activeSelf());

  mgr->ShowDlg(UIDlgId::PowNumDlg);
  action().target.Reset();
  action().Hide();
  EXPECT_FALSE(dlg->activeSelf());
}

}  // namespace
