#include "battle_ui/wave/UIWaveCountDown.h"

#include "core/ui/UIMgr.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace game {

void UIWaveCountDown::OnEnable() {
  isCountDown = false;
  curTime = 0.0f;
  if (fillImage) fillImage->SetFillAmount(0.0f);
}

void UIWaveCountDown::OnDisable() {
  endClick = nullptr;
  curTime = 0.0f;
  isCountDown = false;
}

void UIWaveCountDown::StartCountDown(std::function<void()> callback) {
  curTime = 0.0f;
  endClick = std::move(callback);
  isCountDown = true;
  interialTotalTime = totalTime;
}

void UIWaveCountDown::EndCountDown() {
  isCountDown = false;
  // Taken out first: the callback may start a new count or hide this ring.
  std::function<void()> cb = std::move(endClick);
  endClick = nullptr;
  if (cb) cb();
}

void UIWaveCountDown::Update() {
  if (!isCountDown) return;
  if (UIMgr* ui = UIMgr::Instance(world()))
    if (ui->IsShowByTip(UITipId::NoviceGuideTip) || ui->IsShowByTip(UITipId::SettingTip)) return;
  curTime += engine::Time::unscaledDeltaTime();
  // A count of no length has no share to show: the ring stays empty while it ends at once.
  if (fillImage) fillImage->SetFillAmount(interialTotalTime > 0.0f ? curTime / interialTotalTime : 0.0f);
  if (curTime >= interialTotalTime) EndCountDown();
}

void UIWaveCountDown::VisitFields(engine::FieldVisitor& v) {
  v.Field("totalTime", totalTime);
  v.Field("fillImage", fillImage);
  v.Field("isCountDown", isCountDown);
  v.Field("curTime", curTime);
  v.Field("interialTotalTime", interialTotalTime);
}

}  // namespace game
