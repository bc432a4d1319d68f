/*
 * Turns each milestone call into one attribution event and passes it through Track to the
 * platform's attribution object. The token is looked up in the world's AttributionTokens at the
 * time of the call. The agent keeps no state but the world reference, so repeats are not filtered:
 * two calls send two events.
 */
#include "platform/ADjustAgent.h"

#include "engine/AttributionSdk.h"
#include "engine/Platform.h"
#include "engine/World.h"
#include "platform/AttributionTokens.h"

namespace game {

ADjustAgent::ADjustAgent(engine::World& world) : world_(world) {}

// Resolves the current world on each call; the first call in a world builds the agent through its
// World& constructor. The world owns it, so don't keep the reference beyond that world.
ADjustAgent& ADjustAgent::Instance() { return engine::World::Current().Get<ADjustAgent>(); }

void ADjustAgent::Track(const engine::AttributionEvent& event) {
  world_.Get<engine::Platform>().attribution().TrackEvent(event);
}

void ADjustAgent::AppLaunch() {
  Track(engine::AttributionEvent(world_.Get<AttributionTokens>().appLaunch));
}

void ADjustAgent::AppLogin() {
  Track(engine::AttributionEvent(world_.Get<AttributionTokens>().appLogin));
}

void ADjustAgent::App_BeginGame(const std::string& levelId) {
  engine::AttributionEvent e(world_.Get<AttributionTokens>().beginGame);
  e.AddCallbackParameter("levelId", levelId);
  Track(e);
}

void ADjustAgent::App_CompletedTutorial(const std::string& guideId) {
  engine::AttributionEvent e(world_.Get<AttributionTokens>().completedTutorial);
  e.AddCallbackParameter("guideId", guideId);
  Track(e);
}

void ADjustAgent::App_LevelAchieved(const std::string& levelId) {
  engine::AttributionEvent e(world_.Get<AttributionTokens>().levelAchieved);
  e.AddCallbackParameter("levelId", levelId);
  Track(e);
}

void ADjustAgent::App_ClickAD() {
  engine::AttributionEvent e(world_.Get<AttributionTokens>().clickAd);
  e.AddCallbackParameter("AD_TYPE", "video");
  Track(e);
}

void ADjustAgent::App_ShowAD() {
  engine::AttributionEvent e(world_.Get<AttributionTokens>().showAd);
  e.AddCallbackParameter("AD_TYPE", "video");
  Track(e);
}

}  // namespace game
