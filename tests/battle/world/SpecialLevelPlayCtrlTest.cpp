// The special-level panel (goal lines and countdown) and the base of special map add-ons.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/world/SpecialLevelPlayCtrl.h"
#include "battle/world/SpecialMapClipBase.h"
#include "battle_ui/UISpecialTextItem.h"
#include "engine/UIText.h"
#include "engine/World.h"

namespace game::test {
namespace {

using engine::GameObject;

// Checks the countdown text, the goal lines and the hooks of special map add-ons. PanelWorld
// builds the panel by hand in a fresh world, wires its parts while the object is inactive and then
// activates it, so the enabling step finds the references in place. The goal-line test replaces
// the lines call after call and reads them back through Lines(). The add-on test puts the plain
// base and a counting subclass on one object and steps the world to drive them.
TEST(SpecialLevelPlayCtrlTime, TheCountdownShowsWholeMinutesAndSeconds) {
  struct Case {
    float t;
    const char* text;
  };
  // Seconds are cut, not rounded: 125.9 becomes 125, which is 2 * 60 + 5. Minutes do not roll over
  // into hours, so 7265 gives 121:05. Negative, NaN and infinite times read as zero, while a huge
  // finite time is capped: 16666666 * 60 + 40 is 1000000000 seconds.
  for (const Case c : {Case{125.9f, "02:05"}, Case{59.99f, "00:59"}, Case{0.0f, "00:00"}, Case{600.0f, "10:00"},
                       Case{7265.0f, "121:05"}, Case{-3.0f, "00:00"},
                       Case{std::numeric_limits<float>::quiet_NaN(), "00:00"},
                       Case{std::numeric_limits<float>::infinity(), "00:00"}, Case{3e30f, "16666666:40"}}) {
    EXPECT_EQ(SpecialLevelPlayCtrl::FormatTime(c.t), c.text) << c.t;
  }
}

struct PanelWorld {
  PanelWorld() {
    GameObject* go = world.CreateObject("SpecialPanel");
    go->SetActive(false);
    panel = go->AddComponent<SpecialLevelPlayCtrl>();
    title = world.CreateObject("Title", &go->transform());
    panel->levelText = title->AddComponent<engine::UIText>();
    lines = world.CreateObject("Lines", &go->transform());
    panel->parentTrans = &lines->transform();
    clock = world.CreateObject("CountDown", &go->transform());
    panel->countDownText = clock->AddComponent<engine::UIText>();
    item = world.CreateObject("Item", &lines->transform());
    item->AddComponent<engine::UIText>();
    item->AddComponent<UISpecialTextItem>();
    panel->itemGo = item;
    go->SetActive(true);
  }
  std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (engine::Transform* t : lines->transform().children()) {
      GameObject* g = t->gameObject();
      // Leaves out the template and the lines marked for destruction, which can stay under the
      // parent until a frame has passed. Without this the goals of the previous call could be read
      // along with the new ones.
      if (g != item && !g->isDestroying() && g->activeSelf()) out.push_back(g->GetComponent<engine::UIText>()->text);
    }
    return out;
  }
  engine::World world;
  SpecialLevelPlayCtrl* panel = nullptr;
  GameObject *title = nullptr, *lines = nullptr, *clock = nullptr, *item = nullptr;
};

TEST(SpecialLevelPlayCtrlPanel, EnablingHidesTitleLinesAndCountdown) {
  PanelWorld w;
  EXPECT_FALSE(w.title->activeSelf());
  EXPECT_FALSE(w.lines->activeSelf());
  EXPECT_FALSE(w.clock->activeSelf());
  EXPECT_EQ(SpecialLevelPlayCtrl::Instance(w.world), w.panel);
  w.panel->RefreshTime(125.9f);
  EXPECT_EQ(w.panel->countDownText->text, "02:05");
}

TEST(SpecialLevelPlayCtrlPanel, GoalLinesOfTheLastCallOnly) {
  PanelWorld w;
  w.panel->CreateTargetData(1, {"Kill 20 chickens", "Keep the house"});
  EXPECT_EQ(w.Lines(), (std::vector<std::string>{"Kill 20 chickens", "Keep the house"}));
  EXPECT_FALSE(w.item->activeSelf()) << "the template is hidden";
  w.panel->CreateTargetData(2, {"Survive 60 s"});
  EXPECT_EQ(w.Lines(), (std::vector<std::string>{"Survive 60 s"}));
  EXPECT_EQ(w.panel->itemList.size(), 1u);
  w.world.Step(1.0 / 32.0);
  // The two children are the template and the single line of the second call, counted after a
  // frame so that pending destruction is done.
  EXPECT_EQ(w.lines->transform().childCount(), 2u) << "the first call's lines are gone";
  w.panel->CreateTargetData(3, {});
  EXPECT_TRUE(w.Lines().empty());
}

class CountingAddOn : public engine::Behaviour<CountingAddOn, SpecialMapClipBase> {
 public:
  // Counts instead of acting, so the test can compare the number of calls with the number of
  // frames stepped.
  void UpdateBase() override { ++updates; }
  int updates = 0;
};

TEST(SpecialMapClipBaseAddOn, KeepsItsRowAndStepsEveryFrame) {
  engine::World world;
  GameObject* go = world.CreateObject("AddOn");
  auto* base = go->AddComponent<SpecialMapClipBase>();
  auto* counting = go->AddComponent<CountingAddOn>();
  LevelInfo row;
  row.index = 7;
  row.levelName = "Special_7";
  base->InitData(row);
  // Both hooks run between storing the row and reading it back, to show that neither disturbs it.
  base->RefreshWaveInfo(2);
  base->WaveStart();
  EXPECT_EQ(base->curLevelInfo.index, 7);
  EXPECT_EQ(base->curLevelInfo.levelName, "Special_7");
  for (int i = 0; i < 3; ++i) world.Step(1.0 / 32.0);
  EXPECT_EQ(counting->updates, 3);
}

}  // namespace
}  // namespace game::test
