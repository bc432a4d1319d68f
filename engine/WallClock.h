#pragma once
// The device's local wall clock, injectable so tests can set and move it.
#include "engine/DateTime.h"

namespace engine {

class WallClock {
 public:
  virtual ~WallClock() = default;
  /// Return the local date-time now.
  virtual DateTime Now() const = 0;
};

/// The real local clock of the machine.
class SystemClock final : public WallClock {
 public:
  DateTime Now() const override;
};

/// A clock that stands still until a test sets or moves it.
class ManualClock final : public WallClock {
 public:
  explicit ManualClock(DateTime start = {2026, 1, 1, 12, 0, 0}) : now_(start) {}
  DateTime Now() const override { return now_; }
  void Set(DateTime t) { now_ = t; }
  void Advance(int64_t seconds) { now_ = now_.AddSeconds(seconds); }

 private:
  DateTime now_;
};

}  // namespace engine
