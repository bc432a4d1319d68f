#include "battle_ui/TrapPoolSelectCtrl.h"

#include "battle/SceneControl.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/trap/TrapSpawner.h"
#include "battle_ui/PlayWindow.h"
#include "core/services/GameManager.h"
#include "core/sound/SoundSys.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "platform/ComponentSlot.h"

namespace game {

TrapPoolSelectCtrl* TrapPoolSelectCtrl::Instance(engine::World& world) {
  auto* slot = world.TryGet<ComponentSlot<TrapPoolSelectCtrl>>();
  return slot ? slot->instance.Get() : nullptr;
}

void TrapPoolSelectCtrl::Awake() { world().Get<ComponentSlot<TrapPoolSelectCtrl>>().instance = this; }

void TrapPoolSelectCtrl::OnDisable() { Unbind(); }

void TrapPoolSelectCtrl::OnDestroy() { Unbind(); }

void TrapPoolSelectCtrl::Unbind() {
  if (SceneControl* sc = scene_.Get()) sc->OnCutLevelHpAction.RemoveAll(this);
  if (TrapSpawner* t = traps_.Get()) t->OnBuyTrapAction.RemoveAll(this);
  if (EnemySpawner* s = spawner_.Get()) s->OnWaveEndAction.RemoveAll(this);
  scene_.Reset();
  traps_.Reset();
  spawner_.Reset();
  waitingWave_ = false;
}

void TrapPoolSelectCtrl::InitData() {
  Unbind();
  usedByCard_.clear();
  engine::World& w = world();
  scene_ = SceneControl::Instance(w);
  traps_ = TrapSpawner::Instance(w);
  if (MapControl* mc = MapControl::Instance(w)) spawner_ = mc->m_EnemySpawner;
  if (SceneControl* sc = scene_.Get())
    sc->OnCutLevelHpAction.Add(this, [this](int cur, int total) { CutHp(cur, total); });
  if (TrapSpawner* t = traps_.Get()) t->OnBuyTrapAction.Add(this, [this](int id) { ++usedByCard_[id]; });
  if (EnemySpawner* s = spawner_.Get()) s->OnWaveEndAction.Add(this, [this](int gold) { OnWaveEnd(gold); });
  if (PlayWindow* pw = PlayWindow::Instance(w)) pw->gameTime = 0.0f;
}

void TrapPoolSelectCtrl::CutHp(int curNum, int totalNum) {
  engine::World& w = world();
  if (SoundSys* sound = SoundSys::Instance(w)) sound->PlaySoundByType(SoundType::LevelCutHp);
  if (MapControl* mc = MapControl::Instance(w))
    if (MapClip* map = mc->m_MapClip.Get()) map->SetEnemyHouseHp(curNum, totalNum);
  if (curNum <= 0) w.Get<GameManager>().GameOver(false);
}

int TrapPoolSelectCtrl::GetSelectTrapUsedClassNumber(int trapEnum) const {
  auto it = usedByCard_.find(trapEnum);
  return it == usedByCard_.end() ? 0 : it->second;
}

void TrapPoolSelectCtrl::OnWaveEnd(int gold) {
  if (SceneControl* sc = scene_.Get()) sc->AddLevelGold(gold, nullptr);
  waitingWave_ = true;
  waitLeft_ = nextWaveDelay;
}

bool TrapPoolSelectCtrl::StartNextWaveNow() {
  if (!waitingWave_) return false;
  waitingWave_ = false;
  GameManager& gm = world().Get<GameManager>();
  EnemySpawner* s = spawner_.Get();
  if (!s || !gm.IsPlaying()) return false;
  s->Spawner();
  return true;
}

void TrapPoolSelectCtrl::Update() {
  GameManager& gm = world().Get<GameManager>();
  if (!gm.IsPlaying()) {
    waitingWave_ = false;
    return;
  }
  const float dt = engine::Time::deltaTime();
  if (PlayWindow* pw = PlayWindow::Instance(world())) pw->gameTime += dt;
  if (!waitingWave_ || gm.IsPause()) return;
  waitLeft_ -= dt;
  if (waitLeft_ <= 0.0f) StartNextWaveNow();
}

void TrapPoolSelectCtrl::VisitFields(engine::FieldVisitor& v) { v.Field("nextWaveDelay", nextWaveDelay); }

}  // namespace game
