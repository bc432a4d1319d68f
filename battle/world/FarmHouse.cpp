/*
 * Drives the house's models and effects from battle events. OnEnable sets a starting look and
 * subscribes, the handlers react to each event, and OnDisable takes the same handlers off again.
 * No handler stores a value, so what shows is the result of the last event.
 */
#include "battle/world/FarmHouse.h"

#include "battle/SceneControl.h"
#include "battle/world/DebuffInsideCtrl.h"
#include "core/data/DataTables.h"
#include "core/data/LevelDataMgr.h"
#include "core/services/PoolManager.h"
#include "core/sound/SoundSys.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
}  // namespace

void FarmHouse::OnEnable() {
  Show(shieldGo, false);
  Show(completeModeGo, true);
  Show(inCompleteModeGo, false);
  if (SceneControl* sc = SceneControl::Instance(world())) {
    sc->OnBuffHouseShieldAction.Add(this, [this](int shield) { RefreshShield(shield); });
    sc->OnSpecialLevelReviveAction.Add(this, [this](engine::GameObject* effect) { CreateReviveEffect(effect); });
    sc->OnCurLevelHpChangeAction.Add(this, [this](int cur, int total) { HpRefresh(cur, total); });
    // Remember which SceneControl was subscribed to, so OnDisable unsubscribes from that same one
    // whatever Instance returns by then.
    subscribed_ = sc;
  }
  world().Get<DebuffInsideCtrl>().OnFinishPlayingBuffAction.Add(this, [this] { Debuff_HpLimit(); });
}

void FarmHouse::OnDisable() {
  if (SceneControl* sc = subscribed_.Get()) {
    sc->OnBuffHouseShieldAction.RemoveAll(this);
    sc->OnSpecialLevelReviveAction.RemoveAll(this);
    sc->OnCurLevelHpChangeAction.RemoveAll(this);
  }
  subscribed_.Reset();
  world().Get<DebuffInsideCtrl>().OnFinishPlayingBuffAction.RemoveAll(this);
}

void FarmHouse::ShowPooled(const engine::GameObject* effect) {
  if (!effect) return;
  engine::GameObject* copy = world().Get<PoolManager>().GetObject(effect);
  if (!copy) return;
  // Place the copy before switching it on, so it does not show at another spot first.
  copy->transform().SetPosition(transform().position());
  copy->SetActive(true);
}

void FarmHouse::RefreshShield(int shield) {
  Show(shieldGo, shield > 0);
  // Each call with 0 or less plays the break again; shield 2 and then 0 shows the bubble, then
  // hides it and plays the effect once.
  if (shield <= 0) ShowPooled(shieldHideEffect.Get());
}

void FarmHouse::CreateReviveEffect(const engine::GameObject* effect) {
  if (SoundSys* sound = SoundSys::Instance(world())) sound->PlaySoundByType(SoundType::MiniGameWind);
  if (!effect) return;
  engine::GameObject* copy = world().Instantiate(*effect);
  copy->transform().SetPosition(transform().position());
  copy->SetActive(true);
}

void FarmHouse::HpRefresh(int cur, int total) {
  // The two tests are opposites, so one model replaces the other: 3 of 3 shows the intact one, 2
  // of 3 the damaged one.
  Show(completeModeGo, cur >= total);
  Show(inCompleteModeGo, cur < total);
}

void FarmHouse::Debuff_HpLimit() {
  SceneControl* sc = SceneControl::Instance(world());
  if (!sc || !sc->IsEndlessLevel) return;
  const DeBuffConfig& table = world().Get<DataTables>().deBuffConfig();
  for (int id : world().Get<LevelDataMgr>().GetDebuffList()) {
    // An id the table does not hold is skipped.
    const DeBuffInfo* row = table.GetInfo(id);
    if (!row || row->buffEnum != DeBuffEnum::HpLimit) continue;
    sc->DeBuffCurLevelHp();
    ShowPooled(cutHpEffect.Get());
    // Stop at the first match, so a limit listed twice still cuts once per dialog.
    return;
  }
}

void FarmHouse::VisitFields(engine::FieldVisitor& v) {
  v.Field("shieldGo", shieldGo);
  v.Field("shieldHideEffect", shieldHideEffect);
  v.Field("completeModeGo", completeModeGo);
  v.Field("inCompleteModeGo", inCompleteModeGo);
  v.Field("cutHpEffect", cutHpEffect);
}

}  // namespace game
