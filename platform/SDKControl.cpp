#include "platform/SDKControl.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "battle/SceneControl.h"
#include "core/data/NewTaskDataMgr.h"
#include "core/startup/Launch.h"
#include "engine/AudioSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/ADjustAgent.h"
#include "platform/ComponentSlot.h"
#include "platform/QuorvelAgent.h"
#include "platform/StatisticsControl.h"

namespace game {

namespace {

// The new-day task that counts watched videos.
constexpr int kNewTaskVideos = 3;

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

}  // namespace

SDKControl& SDKControl::Instance() { return Instance(engine::World::Current()); }

SDKControl& SDKControl::Instance(engine::World& world) {
  // Only the copy made here is ever the instance; one placed in a scene is not registered.
  auto& slot = world.Get<ComponentSlot<SDKControl>>();
  if (SDKControl* s = slot.instance.Get()) return *s;
  engine::GameObject* go = world.CreateObject(kObjectName);
  world.DontDestroyOnLoad(go);
  auto* made = go->AddComponent<SDKControl>();
  slot.instance = made;
  return *made;
}

void SDKControl::ShowAd(int /*levelID*/, AdLocation location, std::function<void(bool)> callBack,
                        AdType /*type*/) {
  // Only one request can wait: an earlier caller still waiting is told no, so no screen stays
  // blocked on an answer that would never come (its answer may itself ask again: that one is
  // told no as well).
  while (adCallBack) Decline();
  adCallBack = std::move(callBack);
  curAdLocation = location;
  const AdLocation asked = location;
  world().Get<engine::AudioSystem>().SetVolume(0.0f);

  bool waiting = true;
  const Launch* launch = Launch::Instance(world());
  if (launch && launch->isResourceTest) {
    OnAdCallBack("true");
  } else {
    try {
      waiting = QuorvelAgent::Instance(world()).ShowReward(AdLocationName(location));
    } catch (const std::exception& e) {
      // The Java side failed (no plugin, or it threw): no video will come. A warning, not an
      // error: the error log is itself reported through the plugin.
      engine::Log::Warning(std::string("SDKControl: the rewarded video could not be asked for: ") +
                           e.what());
      waiting = false;
    } catch (...) {
      engine::Log::Warning("SDKControl: the rewarded video could not be asked for");
      waiting = false;
    }
    if (!waiting) world().Get<engine::AudioSystem>().SetVolume(1.0f);
  }

  // The request's record carries the location asked for here, even when the answer above
  // already started another request.
  StatisticsControl::Instance(world()).DoStatistics_AdClick(static_cast<int>(asked), "0", 0, 0, 0);
  world().Get<ADjustAgent>().App_ClickAD();

  // No video is coming for this request: answer it now, after its records.
  if (!waiting) Decline();
}

void SDKControl::Decline() {
  std::function<void(bool)> callBack = std::move(adCallBack);
  adCallBack = nullptr;
  if (callBack) callBack(false);
}

void SDKControl::OnAdCallBack(const std::string& isSuccess) {
  engine::Log::Debug("OnAdCallBack..." + isSuccess);
  const AdLocation answered = curAdLocation;
  if (SceneControl* scene = SceneControl::Instance(world())) scene->ChangeTimeScale();
  world().Get<engine::AudioSystem>().SetVolume(1.0f);

  // Taken out before it runs: a caller that asks for the next video from inside its answer
  // keeps that new request pending.
  std::function<void(bool)> callBack = std::move(adCallBack);
  adCallBack = nullptr;
  if (callBack) callBack(Upper(isSuccess) == "TRUE");

  world().Get<NewTaskDataMgr>().RecordNewTask(kNewTaskVideos, 1);
  StatisticsControl::Instance(world()).DoStatistics_AdSuccess(static_cast<int>(answered), "0", 0,
                                                              AdLocationName(answered));
}

// ---- entry points with no effect: kept for their callers ----

void SDKControl::AD_buttonShow(int, AdLocation) {}
void SDKControl::ADStatistics(int, const std::string&, AdLocation, const std::string&,
                              const std::string&) {}
void SDKControl::ADStatistics_GameRequest(const std::string&, const std::string&,
                                          const std::string&) {}
void SDKControl::ADStatistics_GameSend(const std::string&, const std::string&, const std::string&,
                                       const std::string&) {}
void SDKControl::GameShowEnd_my(const std::string&, AdLocation, const std::string&) {}
void SDKControl::DiamondButtonShow(int, DiamondLocation) {}
void SDKControl::DiamondButtonClick(int, DiamondLocation) {}
void SDKControl::GameInitStatistics() {}
void SDKControl::GameLoginStatistics() {}
void SDKControl::GameGuideStatistics(int, const std::string&) {}
void SDKControl::ResultGameLevel(int, int, int, int, int, int, int, int, int, int, int, int, int) {}
void SDKControl::MiniGameResult(const std::string&, int, int, int, int) {}
void SDKControl::CoinInfoStatistics(int, int, int, int) {}
void SDKControl::DiamondInfoStatistics(int, int, int, int) {}
void SDKControl::MapStartDataStatistics(int, const std::string&, int, int) {}
void SDKControl::CarLevelOnPassStage(int, const std::map<std::string, int>&) {}
void SDKControl::trapTakeInfoOnStageStatistics(int, const std::string&, const std::string&,
                                               const std::string&, const std::string&,
                                               const std::string&) {}
void SDKControl::trapPassInfoOnStageStatistics(int, const std::string&, const std::string&,
                                               const std::string&, const std::string&,
                                               const std::string&) {}
void SDKControl::trapUseInfoOnStageStatistics(int, const std::map<std::string, int>&) {}
void SDKControl::IDFA_Award(int) {}
void SDKControl::game_waveOptionsShowStatistics(int, int, const std::string&, const std::string&,
                                                const std::string&) {}
void SDKControl::waveOptionsUseStatistics(int, int, const std::string&, const std::string&,
                                          const std::string&) {}
void SDKControl::waveIntervalStatistics(int, int, int) {}
void SDKControl::ShopStatistics(int, const std::string&) {}
void SDKControl::TaskStatistics(int, const std::string&) {}
void SDKControl::ButtonClickStatistics(int, const std::string&) {}
void SDKControl::BlockPersonalizedAds(bool) {}
void SDKControl::IOS_AppRating() {}
void SDKControl::iOS_RequireIDFA(std::function<void()>) {}

}  // namespace game
