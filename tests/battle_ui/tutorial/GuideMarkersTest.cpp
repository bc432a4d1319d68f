// The tutorial's markers: the widget lift, the map's drag target and the enemy trigger.
#include <gtest/gtest.h>

#include "battle_ui/NoviceGuideMgr.h"
#include "battle_ui/tutorial/GuideEnemyTrigger.h"
#include "battle_ui/tutorial/UIGuideDriver.h"
#include "core/ui/NewUITip.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UIScreenCatalog.h"
#include "engine/BoxCollider.h"
#include "engine/Canvas.h"
#include "engine/Layers.h"
#include "engine/World.h"

namespace game {
namespace {

using S = GuideStepEnum;

// Steps reach the marker through the guide's enter event, not by direct calls: raising a listed
// step lifts the button, and raising any other value, Empty included, drops it.
TEST(UIGuideDriverTest, ListedStepsLiftTheWidgetAboveTheOverlayOthersDropIt) {
  engine::World w;
  engine::GameObject* root = w.CreateObject("Canvas");
  root->AddComponent<engine::Canvas>();
  engine::GameObject* button = w.CreateObject("Button", &root->transform());
  auto* d = button->AddComponent<UIGuideDriver>();
  d->AddGuideStep(S::FirstLevel_GroundThornTeaching, false);
  d->AddGuideStep(S::FirstLevel_GroundThornTeaching, false);
  EXPECT_EQ(d->curGuideEnum.size(), 1u) << "a step is listed once";
  d->AddGuideStep(S::FirstLevel_WallThornTeaching, false);
  auto& guide = w.Get<NoviceGuideMgr>();

  // Both steps are still listed here, because adding with false appends to the list; the second
  // one lifts the button just as the first would.
  guide.OnGruideStepEnterAction.Raise(S::FirstLevel_WallThornTeaching);
  auto* canvas = button->GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->overrideSorting);
  EXPECT_EQ(canvas->effectiveSortingOrder(), 25);
  EXPECT_FALSE(guide.FingerTrans) << "no anchor set on the marker";

  guide.OnGruideStepEnterAction.Raise(S::Empty);
  // The button had no Canvas of its own, so the one that came with the lift has to go again when
  // the step ends.
  EXPECT_EQ(button->GetComponent<engine::Canvas>(), nullptr);

  // Adding with true replaces the whole list. The wall-thorn step that lifted the button above is
  // gone from it, so raising that step again must leave the button down.
  d->AddGuideStep(S::SixLevel_BoxingTeaching, true);
  EXPECT_EQ(d->curGuideEnum, (std::vector<S>{S::SixLevel_BoxingTeaching}));
  guide.OnGruideStepEnterAction.Raise(S::FirstLevel_WallThornTeaching);
  EXPECT_FALSE(d->IsLifted());
}

TEST(UIGuideDriverTest, AWidgetsOwnCanvasGetsItsOrderBack) {
  engine::World w;
  engine::GameObject* root = w.CreateObject("Canvas");
  root->AddComponent<engine::Canvas>();
  engine::GameObject* panel = w.CreateObject("Panel", &root->transform());
  auto* own = panel->AddComponent<engine::Canvas>();
  // This Canvas exists before the marker does. The lift borrows it, changing its order from 3 to
  // 25, and the drop must restore 3 and keep the same component instead of removing it.
  own->overrideSorting = true;
  own->sortingOrder = 3;
  auto* d = panel->AddComponent<UIGuideDriver>();
  d->AddGuideStep(S::ShopPanel_ShopButton, true);
  auto& guide = w.Get<NoviceGuideMgr>();
  guide.OnGruideStepEnterAction.Raise(S::ShopPanel_ShopButton);
  EXPECT_EQ(own->sortingOrder, 25);
  guide.OnGruideStepEnterAction.Raise(S::Empty);
  ASSERT_EQ(panel->GetComponent<engine::Canvas>(), own);
  EXPECT_EQ(own->sortingOrder, 3);
}

class GuideEnemyTriggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    guide().IsOpenGuide = true;
    catalog.AddWindow(UIWindowID::Main, {});
    catalog.AddTip(UITipId::NoviceGuideTip, {});
    engine::GameObject* ui = world.CreateObject("UI");
    // The UI object stays inactive until the canvas, the manager and the catalog's screens are all
    // in place, so it becomes active only as a complete whole.
    ui->SetActive(false);
    ui->AddComponent<engine::Canvas>();
    mgr = ui->AddComponent<UIMgr>();
    catalog.BuildInto(ui->transform(), *mgr);
    ui->SetActive(true);
  }
  NoviceGuideMgr& guide() { return world.Get<NoviceGuideMgr>(); }
  // The step is set while the object is inactive, so it is known on activation; one test reads the
  // collider's state straight after this call. Each call also points box at the new trigger's
  // collider.
  GuideEnemyTrigger* MakeTrigger() {
    engine::GameObject* go = world.CreateObject("Trigger");
    go->SetActive(false);
    box = go->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    auto* t = go->AddComponent<GuideEnemyTrigger>();
    t->guideStep = S::FirstLevel_GroundThornTeaching;
    go->SetActive(true);
    return t;
  }
  // The tests hand this collider to OnTriggerEnter themselves, so no physics step is needed and
  // only the layer differs between walkers.
  engine::Collider* Walker(int layer) {
    engine::GameObject* go = world.CreateObject("Walker");
    go->SetLayer(layer);
    return go->AddComponent<engine::BoxCollider>();
  }

  engine::World world;
  UIScreenCatalog catalog;
  UIMgr* mgr = nullptr;
  engine::BoxCollider* box = nullptr;
};

TEST_F(GuideEnemyTriggerTest, TheFirstEnemyOpensTheStepOnce) {
  auto* t = MakeTrigger();
  EXPECT_TRUE(box->enabled());
  // A waiting step is made current first, so that the later check for Empty proves a reset and not
  // just an untouched start value.
  guide().OpenGuideByStep(S::FirstLevel_WaitingEnemy);

  t->OnTriggerEnter(Walker(0));
  EXPECT_FALSE(t->isTrigger) << "only the enemy layer counts";
  t->OnTriggerEnter(Walker(engine::Layers::Enemy));
  EXPECT_TRUE(t->isTrigger);
  EXPECT_FALSE(box->enabled());
  EXPECT_EQ(guide().CurGuideStep(), S::Empty) << "the waiting step was reset";
  ASSERT_TRUE(mgr->IsShowByTip(UITipId::NoviceGuideTip));
  // The tip receives the trigger's own guideStep as a number: FirstLevel_GroundThornTeaching is
  // 106.
  EXPECT_EQ(mgr->FindTip(UITipId::NoviceGuideTip)->mParam->GetInt(), 106);

  // The tip is hidden first; otherwise a second opening could not be told from the first one still
  // showing.
  mgr->HideTip(UITipId::NoviceGuideTip);
  t->OnTriggerEnter(Walker(engine::Layers::Enemy));
  EXPECT_FALSE(mgr->IsShowByTip(UITipId::NoviceGuideTip));
}

TEST_F(GuideEnemyTriggerTest, AStepFinishedBeforeTheMapWasBuiltNeverFires) {
  // Recording the closing step 199 finishes the whole first group, step 106 included, so the
  // collider is off before any enemy arrives.
  guide().AddGuideStep(S::FirstLevel_End);
  MakeTrigger();
  EXPECT_FALSE(box->enabled());
}

}  // namespace
}  // namespace game
