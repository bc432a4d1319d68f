// The replay clock: it starts where a run says and moves with the frames' unscaled time, so the
// same frames meet the same dates (midnight and the year's end included).
#include <gtest/gtest.h>

#include "engine/FrameClock.h"
#include "engine/World.h"

namespace {

TEST(FrameClock, MovesWithUnscaledFrameTimeAcrossMidnightAndTheYear) {
  engine::World world;
  world.SetClock(std::make_unique<engine::FrameClock>(world, engine::DateTime{2026, 12, 31, 23, 59, 58}));
  EXPECT_EQ(world.clock().Now().ToString(), "12/31/2026 23:59:58");
  world.time().timeScale = 0.0f;  // a paused battle still lets the day go on
  world.Advance(1.5, 1.0 / 32.0);
  EXPECT_EQ(world.clock().Now().ToString(), "12/31/2026 23:59:59");
  world.Advance(0.5, 1.0 / 32.0);
  EXPECT_EQ(world.clock().Now().ToString(), "01/01/2027 00:00:00");
  world.Advance(3600.0, 1.0);
  EXPECT_EQ(world.clock().Now().ToString(), "01/01/2027 01:00:00");
}

}  // namespace
