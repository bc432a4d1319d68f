/*
 * Tracks which tutorial steps are finished and which one is showing, and tells listeners when that
 * changes. Finished steps live in a list that is read from the settings at construction and
 * written back whole on each new entry. Showing a step is separate from recording it:
 * OpenGuideByStep and ResetGuideStep move the current step and raise the event, while only
 * AddGuideStep changes the record. GuideTimeRecord has to run when a step opens, since the end
 * records measure from that moment.
 */
#include "battle_ui/NoviceGuideMgr.h"

#include <algorithm>
#include <charconv>

#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/Transform.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "platform/ADjustAgent.h"
#include "platform/StatisticsControl.h"

namespace game {

NoviceGuideMgr::NoviceGuideMgr(engine::World& world) : world_(&world) {
  guideStepList_ = ParseRecord(world.settings().GetString(kNoviceGuideDataKey));
}

NoviceGuideMgr& NoviceGuideMgr::Instance() { return engine::World::Current().Get<NoviceGuideMgr>(); }

// Step 105 gives 199, and 199 gives itself. 200 and 1002 lie outside the listed ranges and come
// back unchanged.
GuideStepEnum NoviceGuideMgr::ClosingStep(GuideStepEnum step) {
  const int v = static_cast<int>(step);
  // Only these hundreds have a closing step; 600 and the 1000 group do not.
  for (int group : {100, 200, 300, 400, 500, 700, 800, 900})
    if (v > group && v < group + 100) return static_cast<GuideStepEnum>(group + 99);
  return step;
}

bool NoviceGuideMgr::IsFullGuideStep(GuideStepEnum step) const {
  if (step == GuideStepEnum::Empty || !IsOpenGuide) return false;
  // Recording 101 alone does not finish it; once 199 is recorded, every step from 101 to 199
  // counts as taught.
  return !IsOverGuideStep(ClosingStep(step));
}

bool NoviceGuideMgr::IsOverGuideStep(GuideStepEnum step) const {
  return std::find(guideStepList_.begin(), guideStepList_.end(), step) != guideStepList_.end();
}

void NoviceGuideMgr::AddGuideStep(GuideStepEnum step) {
  engine::Log::Debug("NoviceGuide AddGuideStep " + std::to_string(static_cast<int>(step)));
  // Keeps the list free of duplicates and avoids a needless save.
  if (IsOverGuideStep(step)) return;
  guideStepList_.push_back(step);
  world_->settings().SetString(kNoviceGuideDataKey, FormatRecord(guideStepList_));
}

engine::Transform* NoviceGuideMgr::OpenGuideByStep(GuideStepEnum step) {
  // Listeners run before the current step changes, so CurGuideStep still returns the old one to
  // them. The anchor is read afterwards, so one they set here is returned.
  OnGruideStepEnterAction.Raise(step);
  curGuideStep_ = step;
  return FingerTrans.Get();
}

void NoviceGuideMgr::ResetGuideStep() {
  // The end records need the current step, so they go out before it is cleared. Empty is raised
  // last, when step and anchor are already reset.
  GuideStepEndClick();
  curGuideStep_ = GuideStepEnum::Empty;
  FingerTrans.Reset();
  OnGruideStepEnterAction.Raise(GuideStepEnum::Empty);
}

void NoviceGuideMgr::GuideStepEndClick() {
  if (curGuideStep_ == GuideStepEnum::Empty) return;
  const int step = static_cast<int>(curGuideStep_);
  const int seconds = GuideSeconds(guideTimeRecord_, world_->clock().Now());
  StatisticsControl::Instance(*world_).DoStatistics_Guide(step, seconds);
  world_->Get<ADjustAgent>().App_CompletedTutorial(std::to_string(step));
}

int NoviceGuideMgr::GuideSeconds(engine::DateTime start, engine::DateTime now) {
  // The record carries the seconds component only, as the log service expects; a clock set
  // back reads as its absolute distance rather than a negative count.
  int64_t elapsed = now.TotalSeconds() - start.TotalSeconds();
  if (elapsed < 0) elapsed = -elapsed;
  // 75 seconds gives 15 and exactly 60 gives 0; a clock set back by 10 seconds gives 10.
  return static_cast<int>(elapsed % 60);
}

void NoviceGuideMgr::GuideTimeRecord() { guideTimeRecord_ = world_->clock().Now(); }

// The text "101, 102,x,101," gives 101 and 102: blanks are trimmed, and the unreadable piece and
// the repeat are dropped.
std::vector<GuideStepEnum> NoviceGuideMgr::ParseRecord(const std::string& text) {
  std::vector<GuideStepEnum> out;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    const char* b = text.data() + start;
    const char* e = text.data() + end;
    // Tolerate blanks around a piece; anything else that is not a whole number is skipped.
    while (b < e && (*b == ' ' || *b == '\t' || *b == '\r' || *b == '\n')) ++b;
    while (e > b && (e[-1] == ' ' || e[-1] == '\t' || e[-1] == '\r' || e[-1] == '\n')) --e;
    if (b < e) {
      int v = 0;
      auto [p, ec] = std::from_chars(b, e, v);
      // Requiring the whole piece to be consumed rejects "10x", and the error code rejects numbers
      // too large for an int.
      if (ec == std::errc() && p == e) {
        const auto step = static_cast<GuideStepEnum>(v);
        // Numbers without a named enum value are kept too, so they survive the next save.
        if (std::find(out.begin(), out.end(), step) == out.end()) out.push_back(step);
      }
    }
    start = end + 1;
  }
  return out;
}

// Steps 101 and 199 become "101,199,"; ParseRecord skips the empty piece after the last comma.
std::string NoviceGuideMgr::FormatRecord(const std::vector<GuideStepEnum>& steps) {
  std::string s;
  for (GuideStepEnum step : steps) {
    s += std::to_string(static_cast<int>(step));
    s += ',';
  }
  return s;
}

}  // namespace game
