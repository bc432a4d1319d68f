#pragma once
// An enemy's named one-shot timers: a time and a callback per name, in the order the names were
// first set. A timer set again under the same name restarts with the new time and callback.
// Fired timers keep their (spent) time entry, so they are skipped until set again.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class NamedTimers {
 public:
  using Callback = std::function<void()>;

  /// Set (or restart) the timer name to fire cb after time seconds.
  void AddTimer(std::string_view name, float time, Callback cb);
  /// Advance every running timer by dt; each one at or below 0 fires its callback once.
  void Tick(float dt);
  /// Forget every timer.
  void Clear();

  /// Return the seconds left of a timer (<= 0 once fired), or nullptr when it was never set.
  const float* TimeLeft(std::string_view name) const;
  /// True while the timer has a callback waiting.
  bool IsPending(std::string_view name) const;
  /// Return the number of names set.
  size_t size() const { return timeDic.size(); }

 private:
  struct TimeEntry {
    std::string name;
    float time = 0.0f;
  };
  struct ActionEntry {
    std::string name;
    Callback cb;
  };
  ActionEntry* FindAction(std::string_view name);

  std::vector<TimeEntry> timeDic;      // name -> seconds left, by position
  std::vector<ActionEntry> actionDic;  // name -> callback waiting
  uint64_t generation_ = 0;            // changes with every Clear
};

}  // namespace game
