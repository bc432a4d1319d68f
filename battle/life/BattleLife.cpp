/*
 * Reacts to two events, the end of a battle and a special-level revive, which it hears only while
 * enabled. The end releases the pause, records the outcome and sends a report; the revive locks
 * the settings button for a time.
 */
#include "battle/life/BattleLife.h"

#include "battle/SceneControl.h"
#include "battle_ui/PlayWindow.h"
#include "core/services/GameManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "platform/ComponentSlot.h"

namespace game {

BattleLife* BattleLife::Instance(engine::World& world) {
  auto* slot = world.TryGet<ComponentSlot<BattleLife>>();
  return slot ? slot->instance.Get() : nullptr;
}

void BattleLife::Awake() { world().Get<ComponentSlot<BattleLife>>().instance = this; }

void BattleLife::OnEnable() {
  world().Get<GameManager>().OnGameOver.Add(this, [this](bool ok) { OnGameOver(ok); });
  // The reference is kept so that OnDisable unsubscribes from the same object that was subscribed
  // to here.
  scene_ = SceneControl::Instance(world());
  if (SceneControl* sc = scene_.Get()) sc->OnSpecialLevelReviveAction.Add(this, [this](engine::GameObject*) { OnRevive(); });
}

void BattleLife::OnDisable() {
  world().Get<GameManager>().OnGameOver.RemoveAll(this);
  if (SceneControl* sc = scene_.Get()) sc->OnSpecialLevelReviveAction.RemoveAll(this);
  scene_.Reset();
}

void BattleLife::ResetOutcome() {
  lastOutcome = 0;
  lastReport.reset();
}

void BattleLife::OnGameOver(bool isSuccess) {
  engine::World& w = world();
  w.Get<GameManager>().SetIsPause(false);
  lastOutcome = isSuccess ? 1 : 2;
  ++endedBattles;
  SceneControl* sc = SceneControl::Instance(w);
  if (!sc || sc->IsSpecialLevel) {
    // Special levels send nothing, and clearing the report keeps an earlier battle's from passing
    // as theirs.
    lastReport.reset();
    return;
  }
  lastReport = BattleReport::Make(w, *sc, isSuccess);
  lastReport->Send(w);
}

void BattleLife::OnRevive() {
  engine::World& w = world();
  if (PlayWindow* pw = PlayWindow::Instance(w)) pw->isBanSettingBtn = true;
  Invoke(
      [this] {
        // The window is looked up again because it may have gone during the wait.
        if (PlayWindow* pw = PlayWindow::Instance(world())) pw->isBanSettingBtn = false;
      },
      kReviveLockSeconds);
}

}  // namespace game
