/*
 * Drives the loading screen: a timed bar, a background scene load whose activation is held back,
 * and a configuration load that reports through a callback. StartLoading resets the state, waits
 * half a second and then starts both loads. Update advances curWaitTime each frame and can be
 * stopped at two points, by the configuration through isEnter and by the privacy panel through
 * isProgressBar. The bar and the next button both end in a scene switch, and released_ makes sure
 * that only the first of them acts.
 */
#include "core/startup/LoadAsyncScene.h"

#include <algorithm>
#include <cmath>

#include "core/config/ConfigAssetsMgr.h"
#include "core/services/CommonParameter.h"
#include "core/services/Debugger.h"
#include "engine/AnimationState.h"
#include "engine/Platform.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"
#include "platform/ADjustAgent.h"
#include "platform/StatisticsControl.h"

namespace game {

// Every copied field is named here by hand, so a new field must be added to this list or a copy
// gets its default. async and released_ are left out on purpose: a copy starts with no load and
// nothing released.
LoadAsyncScene::LoadAsyncScene(const LoadAsyncScene& o)
    : Behaviour(o),
      progress(o.progress),
      fillImage(o.fillImage),
      fillAnimation(o.fillAnimation),
      nextSceneName(o.nextSceneName),
      waitLoadSceneTime(o.waitLoadSceneTime),
      curWaitTime(o.curWaitTime),
      isProgressBar(o.isProgressBar),
      loadSpeed(o.loadSpeed),
      tempWaitTime(o.tempWaitTime),
      idfaPanelGo(o.idfaPanelGo),
      ageTipPanel(o.ageTipPanel),
      realNameGamePanel(o.realNameGamePanel),
      netWorkGo(o.netWorkGo),
      netWorkTime(o.netWorkTime),
      privacyPolicyGo(o.privacyPolicyGo),
      privacyPolicyTimes(o.privacyPolicyTimes),
      regionId(o.regionId),
      statisticsLinkId(o.statisticsLinkId),
      logText(o.logText),
      isEnter(o.isEnter),
      configLoader(o.configLoader) {}

// Run-time state such as curWaitTime, isEnter and privacyPolicyTimes is not visited; StartLoading
// or the callback sets it.
void LoadAsyncScene::VisitFields(engine::FieldVisitor& v) {
  v.Field("progress", progress);
  v.Field("fillImage", fillImage);
  v.Field("fillAnimation", fillAnimation);
  v.Field("nextSceneName", nextSceneName);
  v.Field("waitLoadSceneTime", waitLoadSceneTime);
  v.Field("loadSpeed", loadSpeed);
  v.Field("tempWaitTime", tempWaitTime);
  v.Field("idfaPanelGo", idfaPanelGo);
  v.Field("ageTipPanel", ageTipPanel);
  v.Field("realNameGamePanel", realNameGamePanel);
  v.Field("netWorkGo", netWorkGo);
  v.Field("privacyPolicyGo", privacyPolicyGo);
  v.Field("regionId", regionId);
  v.Field("statisticsLinkId", statisticsLinkId);
  v.Field("logText", logText);
}

// An unset reference is ignored, so a scene may leave out any of the panels.
void LoadAsyncScene::SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

void LoadAsyncScene::Start() { StartRoutine(StartLoading()); }

engine::Routine LoadAsyncScene::StartLoading() {
  world().Get<ADjustAgent>().AppLaunch();
  SetShown(ageTipPanel, false);
  SetShown(idfaPanelGo, false);
  SetShown(realNameGamePanel, false);
  SetShown(netWorkGo, false);
  curWaitTime = 0.0f;
  netWorkTime = 0.0f;
  loadSpeed = 1.0f;
  isProgressBar = true;
  // 0 means the policy was never accepted, and Update then stops the bar halfway.
  privacyPolicyTimes = world().settings().GetInt(Key_Wickmere_PrivacyPolicy, 0);
  SetShown(privacyPolicyGo, false);
  if (engine::UIText* t = logText.Get()) t->text.clear();
  // The hold point varies from run to run. With a bar time of 3 seconds, a draw of 0.9 holds the
  // bar at about 30 %.
  tempWaitTime = world().random().Range(0.85f, 0.95f);
  if (engine::Animation* a = fillAnimation.Get()) {
    a->Play(kBarClip);
    if (engine::AnimationState* s = a->GetState(kBarClip)) s->SetSpeed(0.25f);
  }

  // Update can run during this wait while async is still null, which ReleaseActivation and
  // Btn_OnNextClick both allow for.
  co_await engine::WaitSeconds(0.5);
  if (released_) co_return;  // the next button already switched

  async = world().scenes().LoadSceneAsync(nextSceneName);
  // Activation is held from the start, so a load that finishes early cannot switch scenes before
  // the bar is full.
  async->allowSceneActivation = false;

  // The manager outlives this scene: a message arriving after the switch finds no receiver.
  engine::Ref<LoadAsyncScene> self(this);
  LoadCallback cb = [self](const std::string& message, bool enter) {
    if (LoadAsyncScene* s = self.Get()) s->OnConfigMessage(message, enter);
  };
  // A loader set by the caller replaces the configuration manager; either way the callback must at
  // some point report enter as true, or the bar stays at its hold point.
  if (configLoader) configLoader(std::move(cb));
  else ConfigAssetsMgr::Instance(world()).LoadAssets(std::move(cb));
}

void LoadAsyncScene::OnConfigMessage(const std::string& message, bool enter) {
  if (engine::UIText* t = logText.Get()) t->text = message;
  // Each call with enter true sends both analytics records, so a loader should report the end
  // once.
  if (enter) {
    auto& stats = StatisticsControl::Instance(world());
    stats.DoStatistics_Start(regionId, statisticsLinkId);
    stats.LogIn();
  }
  // The last message decides: a later call with enter false would hold the bar again.
  isEnter = enter;
}

// The fill is clamped before the cast because converting not-a-number or a huge float to int is
// undefined. For example, 0.455 gives "45 %", while 1.0 gives 100, which is capped to "99 %".
std::string LoadAsyncScene::ProgressText(float fill) {
  if (!(fill > 0.0f)) fill = 0.0f;  // also not-a-number
  if (fill > 1.0f) fill = 1.0f;
  int percent = std::min(99, static_cast<int>(fill * 100.0f));
  return std::to_string(percent) + " %";
}

void LoadAsyncScene::Update() {
  if (!isProgressBar) return;
  // With a bar time of 3 seconds this triggers at 1.5. The rest of this frame still runs, and
  // later frames return at the top until the policy is accepted.
  if (curWaitTime >= waitLoadSceneTime * 0.5f && privacyPolicyTimes == 0) {
    isProgressBar = false;
    SetShown(privacyPolicyGo, true);
  }
  // Without isEnter the time grows only up to the hold point, passing it by at most one frame's
  // step. The hold relies on tempWaitTime being smaller than waitLoadSceneTime.
  if (isEnter || curWaitTime <= tempWaitTime)
    curWaitTime += world().time().deltaTime * loadSpeed;
  // A scene that sets no bar time has a full bar at once rather than a division by zero.
  float fill = waitLoadSceneTime > 0.0f ? curWaitTime / waitLoadSceneTime : 1.0f;
  if (engine::UIImage* img = fillImage.Get()) {
    img->SetFillAmount(fill);
    // The value is read back so that the label shows the fill the image really holds.
    fill = img->fillAmount();
  }
  if (engine::UIText* t = progress.Get()) t->text = ProgressText(fill);
  // This stays true on every later frame until the switch lands; released_ turns the repeated
  // calls into no-ops.
  if (curWaitTime >= waitLoadSceneTime) ReleaseActivation();
}

void LoadAsyncScene::ReleaseActivation() {
  // Before the background load has started there is nothing to release yet; a later frame does.
  if (released_ || !async) return;
  released_ = true;
  async->allowSceneActivation = true;
}

void LoadAsyncScene::Btn_OnAcceptClick() {
  // Setting this to 1 matters as much as restarting the bar, since otherwise the next Update would
  // stop at the halfway check again.
  privacyPolicyTimes = 1;
  world().settings().SetInt(Key_Wickmere_PrivacyPolicy, 1);
  isProgressBar = true;
  SetShown(privacyPolicyGo, false);
}

void LoadAsyncScene::OpenLink(const std::string& url) {
  // A refused link is only logged, and the loading screen carries on as before.
  if (!world().Get<engine::Platform>().links().OpenUrl(url))
    Debugger::LogError("LoadAsyncScene: the link is not set or malformed: \"" + url + "\"");
}

void LoadAsyncScene::Btn_OnPrivacyClick() {
  OpenLink(world().Get<CommonParameter>().PrivacyURL_Android());
}

void LoadAsyncScene::Btn_OnUserAgreementClick() {
  OpenLink(world().Get<CommonParameter>().UserAgreementURL());
}

void LoadAsyncScene::Btn_OnOverseasPrivacyPolicyClick() {
  OpenLink(world().Get<CommonParameter>().Overseas_PrivacyPolicyURL());
}

void LoadAsyncScene::Btn_OnOverseasUserAgreementClick() {
  OpenLink(world().Get<CommonParameter>().Overseas_UserAgreementURL());
}

void LoadAsyncScene::Btn_OnOpenAgeTipClick() { SetShown(ageTipPanel, true); }

void LoadAsyncScene::Btn_OnCloseAgeTipClick() { SetShown(ageTipPanel, false); }

void LoadAsyncScene::ClickRealNameBtn() { SetShown(realNameGamePanel, false); }

void LoadAsyncScene::Btn_OnNextClick() {
  // Once the bar has released the scene, a late press does nothing and does not write the key
  // either.
  if (released_) return;
  world().settings().SetInt(Key_Wickmere_IDFAData, 1);
  if (async) {
    ReleaseActivation();
  } else {
    // Pressed before the background load began: switch straight away, and never start it.
    // Outside a frame the switch destroys this component at once: nothing of it is used after.
    released_ = true;
    // The name is copied to a local because the member may be destroyed while LoadScene is still
    // using it.
    const std::string next = nextSceneName;
    world().scenes().LoadScene(next);
  }
}

}  // namespace game
