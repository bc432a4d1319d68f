#include "core/services/ShowFpsOnGUI.h"

#include <charconv>

#include "core/services/TargetFrameRate.h"
#include "engine/FieldVisitor.h"
#include "engine/World.h"

namespace game {

void ShowFpsOnGUI::VisitFields(engine::FieldVisitor& v) {
  v.Field("f_UpdateInterval", f_UpdateInterval);
  v.Field("frameRate", frameRate);
  v.Field("displayFPSInfo", displayFPSInfo);
}

void ShowFpsOnGUI::Awake() { world().Get<TargetFrameRate>().Set(frameRate); }

void ShowFpsOnGUI::Start() {
  f_LastInterval = world().time().unscaledTime;
  i_Frames = 0;
}

void ShowFpsOnGUI::Update() {
  if (!displayFPSInfo) return;
  const engine::TimeState& t = world().time();
  // One over the real frame time: the scaled form (scale / scaled time) is 0/0 at time scale 0
  // and equal to this at every other scale. A frame of no real time is not a frame to count.
  if (t.unscaledDeltaTime > 0.0f) {
    ++i_Frames;
    accum += 1.0f / t.unscaledDeltaTime;
  }
  if (t.unscaledTime > f_LastInterval + f_UpdateInterval) {
    if (i_Frames > 0) f_Fps = accum / static_cast<float>(i_Frames);
    i_Frames = 0;
    accum = 0.0f;
    f_LastInterval = t.unscaledTime;
  }
}

std::string ShowFpsOnGUI::GuiText() const {
  if (!displayFPSInfo) return {};
  // Fixed two decimals without locale.
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f_Fps, std::chars_format::fixed, 2);
  if (ec != std::errc()) return "FPS:";
  return "FPS:" + std::string(buf, end);
}

}  // namespace game
