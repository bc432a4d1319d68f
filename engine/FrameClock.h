#pragma once
// A wall clock that starts at a given date-time and moves with the world's unscaled frame time,
// so a scripted run meets the same days, sign-in and A/B group every time it is replayed.
#include "engine/WallClock.h"

namespace engine {

class World;

class FrameClock final : public WallClock {
 public:
  FrameClock(const World& world, DateTime start) : world_(world), start_(start) {}
  /// Return the start plus the whole seconds of unscaled time the world has run.
  DateTime Now() const override;

 private:
  const World& world_;
  DateTime start_;
};

}  // namespace engine
