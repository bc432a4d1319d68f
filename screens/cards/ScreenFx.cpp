/*
 * Gives the card screens short calls to the effects, sound, statistics and ad services. Toast and
 * Sound do nothing when their service is absent; AdShow and ShowVideo use theirs without a check.
 */
#include "screens/cards/ScreenFx.h"

#include "battle/SceneControl.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/sound/SoundSys.h"
#include "engine/World.h"
#include "platform/SDKControl.h"
#include "platform/StatisticsControl.h"

namespace game {

void ScreenFx::Toast(engine::World& world, const engine::Transform* at, const std::string& text) {
  (void)world;
  // The effects manager is found without the world, so that parameter goes unused.
  if (UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance()) fx->ShowCommonTipsEffect(at, text);
}

void ScreenFx::Sound(engine::World& world, SoundType type) {
  if (SoundSys* s = SoundSys::Instance(world)) s->PlaySoundByType(type);
}

void ScreenFx::AdShow(engine::World& world, AdLocation location) {
  StatisticsControl::Instance(world).DoStatistics_AdShow(static_cast<int>(location));
}

void ScreenFx::ShowVideo(engine::World& world, AdLocation location,
                         std::function<void(bool)> cb) {
  const int levelId = SceneControl::NormalLevelConvert(world);
  // cb is moved into the call and must not be used here afterwards.
  SDKControl::Instance(world).ShowAd(levelId, location, std::move(cb), AdType::VIDEO);
}

}  // namespace game
