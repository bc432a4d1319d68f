/*
 * Runs a table of tutorial steps against the bottom bar's buttons. Each case builds its own menu
 * world, makes one step current with its guide tip showing, taps one button, then checks the tip,
 * the record of the step and the manager's current step.
 */
#include <gtest/gtest.h>

#include "battle_ui/NoviceGuideMgr.h"
#include "core/services/Factory.h"
#include "tests/screens/main/MenuTestWorld.h"

namespace game::test {
namespace {

// The bottom bar hands tutorial steps over to the next one of their group.
TEST(MenuDownBarGuide, EnteringATabHandsItsStepOver) {
  struct Case {
    const char* button;
    int pass;
    GuideStepEnum step;
    int shown;  // the step the guide tip shows after the press; 0: hidden
    bool recorded;
  };
  const Case cases[] = {
      {"CardBtn", 0, GuideStepEnum::CardLevelUp_1_CardPanel, 302, false},
      {"CardBtn", 0, GuideStepEnum::CardLevelUp_2_CardPanel, 402, false},
      {"ShopBtn", 3, GuideStepEnum::ShopPanel_ShopButton, 899, false},
      {"ShopBtn", 3, GuideStepEnum::Other_ShopShowPoint, 0, true},
      {"LevelBtn", 0, GuideStepEnum::CardLevelUp_1_ReturnMain, 1003, true},
      {"LevelBtn", 0, GuideStepEnum::CardLevelUp_2_ReturnMain, 0, true},
      {"SkillBtn", 7, GuideStepEnum::Other_SkillPanelShow, 0, true},
      {"MiniGameBtn", 5, GuideStepEnum::MiniGame_Enter, 999, false},
  };
  for (const Case& c : cases) {
    MenuTestWorld m;
    // Passes levels in order from 1, so 3 records levels 1, 2 and 3, while 0 skips the loop and
    // keeps the fresh progress.
    for (int i = 1; i <= c.pass; ++i) m.Pass(i);
    NoviceGuideMgr& guide = m.world.Get<NoviceGuideMgr>();
    guide.SetCurGuideStep(c.step);
    m.ui->ShowTip(UITipId::NoviceGuideTip, Params::Factory::Create(static_cast<int>(c.step)));
    ASSERT_TRUE(m.Tap(std::string("UI/MainWindow/MenuDownBar/") + c.button));
    const int step = static_cast<int>(c.step);
    EXPECT_EQ(m.ui->IsShowByTip(UITipId::NoviceGuideTip), c.shown != 0) << step;
    if (c.shown != 0) {
      EXPECT_EQ(m.ui->FindTip(UITipId::NoviceGuideTip)->mParam->GetInt(), c.shown) << step;
    }
    EXPECT_EQ(guide.IsOverGuideStep(c.step), c.recorded) << step;
    // The current step ends up Empty in each case, even where the tip stays up with a following
    // number such as 302.
    EXPECT_EQ(guide.CurGuideStep(), GuideStepEnum::Empty) << step;
  }
}

}  // namespace
}  // namespace game::test
