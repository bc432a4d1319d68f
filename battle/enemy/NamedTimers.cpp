/*
 * Runs named countdowns from two parallel lists: timeDic holds the seconds left and actionDic the
 * callbacks still waiting. AddTimer writes both lists, and Tick counts down the first and takes a
 * callback out of the second when its time is spent.
 */
#include "battle/enemy/NamedTimers.h"

#include <cstdint>

namespace game {

NamedTimers::ActionEntry* NamedTimers::FindAction(std::string_view name) {
  for (ActionEntry& a : actionDic)
    if (a.name == name) return &a;
  return nullptr;
}

void NamedTimers::AddTimer(std::string_view name, float time, Callback cb) {
  bool found = false;
  for (TimeEntry& t : timeDic)
    if (t.name == name) {
      t.time = time;
      found = true;
    }
  if (!found) timeDic.push_back({std::string(name), time});
  if (ActionEntry* a = FindAction(name)) a->cb = std::move(cb);
  else actionDic.push_back({std::string(name), std::move(cb)});
}

void NamedTimers::Tick(float dt) {
  // A callback may call Clear and then add timers again, so the list size cannot reveal the
  // clearing; the changed counter does.
  const uint64_t gen = generation_;
  // By index: a callback may set timers (the list grows) or clear them all (stop at once).
  for (size_t i = 0; i < timeDic.size(); ++i) {
    if (timeDic[i].time > 0.0f) timeDic[i].time -= dt;
    if (timeDic[i].time > 0.0f) continue;
    const std::string name = timeDic[i].name;
    for (size_t k = 0; k < actionDic.size(); ++k) {
      if (actionDic[k].name != name) continue;
      // The callback is taken out before it runs, so it can set its own name again without the new
      // entry being erased here.
      Callback cb = std::move(actionDic[k].cb);
      actionDic.erase(actionDic.begin() + static_cast<std::ptrdiff_t>(k));
      if (cb) cb();
      break;
    }
    if (gen != generation_) return;
  }
}

void NamedTimers::Clear() {
  timeDic.clear();
  actionDic.clear();
  ++generation_;
}

const float* NamedTimers::TimeLeft(std::string_view name) const {
  for (const TimeEntry& t : timeDic)
    if (t.name == name) return &t.time;
  return nullptr;
}

bool NamedTimers::IsPending(std::string_view name) const {
  for (const ActionEntry& a : actionDic)
    if (a.name == name && a.cb) return true;
  return false;
}

}  // namespace game
