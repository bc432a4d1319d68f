/*
 * Shows on-screen hints for the debuffs in force at given moments of an endless level. Each Hint_
 * method only names its debuff kinds; HintIfEndless checks the level and DebuffWindowHint filters
 * and shows them. The count of hints shown is passed back through all three.
 */
#include "battle/world/DebuffInsideCtrl.h"

#include "battle/SceneControl.h"
#include "core/data/LevelDataMgr.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "engine/World.h"

namespace game {

DebuffInsideCtrl::DebuffInsideCtrl(engine::World& world) : world_(world) {}

DebuffInsideCtrl& DebuffInsideCtrl::Instance() { return engine::World::Current().Get<DebuffInsideCtrl>(); }

int DebuffInsideCtrl::DebuffWindowHint(const std::vector<DeBuffEnum>& kinds) {
  const auto* holder = world_.TryGet<UIDynamicEffectMgr::Holder>();
  // The overlay may be missing; the loop then shows nothing and the result is 0.
  UIDynamicEffectMgr* overlay = holder ? holder->instance.Get() : nullptr;
  const LevelDataMgr& levels = world_.Get<LevelDataMgr>();
  int shown = 0;
  for (DeBuffEnum kind : kinds) {
    // A value of 0 or less means the debuff is not in force, so it gets no hint.
    if (levels.GetValueByDebuffEnum(kind) <= 0) continue;
    // Counts a hint only when the overlay really created it.
    if (overlay && overlay->CreateDebuffHintGo(levels.GetDebuffId(kind))) ++shown;
  }
  return shown;
}

int DebuffInsideCtrl::HintIfEndless(const std::vector<DeBuffEnum>& kinds) {
  const SceneControl* sc = SceneControl::Instance(world_);
  // A missing scene control is treated like a level that is not endless.
  if (!sc || !sc->IsEndlessLevel) return 0;
  return DebuffWindowHint(kinds);
}

int DebuffInsideCtrl::Hint_SelectTrap() { return HintIfEndless({DeBuffEnum::RandomSelectCard}); }

int DebuffInsideCtrl::Hint_AfterPlayingBuff() {
  return HintIfEndless({DeBuffEnum::GroundDamageDown, DeBuffEnum::WallDamageDown, DeBuffEnum::GroundCDDown,
                        DeBuffEnum::WallCDDown, DeBuffEnum::TrapNumLimit, DeBuffEnum::HpLimit,
                        DeBuffEnum::LimitMoney});
}

int DebuffInsideCtrl::Hint_FirstStartGame() {
  // Both kinds also have a hint of their own in Hint_WaveGetReadly and Hint_WaveStart.
  return HintIfEndless({DeBuffEnum::RandomHideOneCard, DeBuffEnum::ClearMoneyOnWaveStart});
}

int DebuffInsideCtrl::Hint_WaveSelect() { return HintIfEndless({DeBuffEnum::BoomChickenIsNull}); }

int DebuffInsideCtrl::Hint_WaveGetReadly() { return HintIfEndless({DeBuffEnum::RandomHideOneCard}); }

int DebuffInsideCtrl::Hint_WaveStart() { return HintIfEndless({DeBuffEnum::ClearMoneyOnWaveStart}); }

int DebuffInsideCtrl::Hint_DestroyTrap() { return HintIfEndless({DeBuffEnum::DeatroyOneTrap}); }

}  // namespace game
