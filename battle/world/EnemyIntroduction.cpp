/*
 * Freezes the battle and opens the tip for one enemy kind, either at once or through a hosted
 * delay. Time scale and pause flag are read before they change, so a failed opening can restore
 * both.
 */
#include "battle/world/EnemyIntroduction.h"

#include "core/services/Delay.h"
#include "core/services/Factory.h"
#include "core/services/GameManager.h"
#include "core/sound/SoundSys.h"
#include "core/ui/UIIds.h"
#include "core/ui/UIMgr.h"
#include "engine/Component.h"
#include "engine/World.h"

namespace game {

bool EnemyIntroduction::ShowNewEnemyTip(engine::World& world, int enemyId) {
  auto& gm = world.Get<GameManager>();
  if (!gm.IsPlaying()) return false;
  const float before = gm.TimeScale();
  const bool wasPaused = gm.IsPause();
  gm.SetTimeScale(0.0f);
  gm.SetIsPause(true);
  if (SoundSys* sound = SoundSys::Instance(world)) sound->PlaySoundByType(SoundType::EnemyIntroduction);
  UIMgr* ui = UIMgr::Instance(world);
  if (ui && ui->ShowTip(UITipId::NewEnemyTip, Params::Factory::Create(enemyId))) return true;
  // Nothing will close a tip that never opened; leave the battle as it was.
  gm.SetTimeScale(before);
  gm.SetIsPause(wasPaused);
  return false;
}

engine::RoutineId EnemyIntroduction::Schedule(engine::Component* host, int enemyId) {
  if (!host) return 0;
  engine::World* world = &host->world();
  // IsPlaying is checked when the wait ends, so a battle that finishes within that second shows no
  // tip.
  return Delay::DelayInvoke(host, [world, enemyId] { ShowNewEnemyTip(*world, enemyId); }, kDelay, true);
}

}  // namespace game
