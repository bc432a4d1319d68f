// Stamina of a video by the videos left today: the first three of a day give more.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "screens/stamina/PowNumDlg.h"

TEST(PowNumDlg, FirstThreeVideosGiveMore) {
  engine::World world;
  auto* dlg = world.CreateObject("Pow")->AddComponent<game::PowNumDlg>();
  EXPECT_EQ(dlg->VideoPow(10), 10);
  EXPECT_EQ(dlg->VideoPow(9), 15);
  EXPECT_EQ(dlg->VideoPow(8), 20);
  EXPECT_EQ(dlg->VideoPow(7), 5);
}
