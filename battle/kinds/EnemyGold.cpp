/*
 * Pays out gold as an enemy loses hit points. InitData builds naturalGoldList from the goldList
 * template on each enable, scaled for the level, and CutHpDownGold pays each entry once, throws
 * coins and tells the spawner. Death runs through the same method.
 */
#include "battle/kinds/EnemyGold.h"

#include "battle/SceneControl.h"
#include "battle/enemy/EnemyBase.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/kinds/DropMoveBehaviour.h"
#include "battle/map/MapControl.h"
#include "core/data/LevelDataMgr.h"
#include "core/services/PoolManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

// The bounds are exclusive and tested in rising order: 34 gives 2, 35 gives 3.
int EnemyGold::SpecialLevelMultiplier(int L) {
  if (L < 15) return 1;
  if (L < 35) return 2;
  if (L < 45) return 3;
  if (L < 55) return 5;
  if (L < 65) return 7;
  return 10;
}

void EnemyGold::Awake() { _enemy = GetComponent<EnemyBase>(); }

void EnemyGold::OnEnable() {
  InitData();
  if (EnemyBase* e = _enemy.Get()) {
    e->OnCutHpAction.Add(this, [this](float p) { CutHpDownGold(p); });
    e->OnDieAction.Add(this, [this](bool s) { OnDie(s); });
  }
}

void EnemyGold::OnDisable() {
  if (EnemyBase* e = _enemy.Get()) {
    e->OnCutHpAction.RemoveAll(this);
    e->OnDieAction.RemoveAll(this);
  }
}

void EnemyGold::InitData() {
  const SceneControl* scene = SceneControl::Instance(world());
  const LevelInfo* row = scene ? scene->GetCurLevelInfo() : nullptr;
  const bool special = scene && scene->IsSpecialLevel;
  // Without a level row an ordinary level's amounts become 0.
  const float p = row ? row->goldPercent : 0.0f;
  const int m =
      special ? SpecialLevelMultiplier(world().Get<LevelDataMgr>().GetMaxPassLevelByDifficulty(1)) : 0;
  naturalGoldList.clear();
  for (const GoldAwardClass& g : goldList) {
    GoldAwardClass n = g;
    n.isGet = false;
    // The fraction is cut off: 25 gold at 0.75 gives 18. On a special level with multiplier 3 it
    // gives 75.
    n.goldNum = special ? m * g.goldNum : static_cast<int>(p * static_cast<float>(g.goldNum));
    naturalGoldList.push_back(n);
  }
}

void EnemyGold::CutHpDownGold(float percent) {
  SceneControl* scene = SceneControl::Instance(world());
  MapControl* mc = MapControl::Instance(world());
  EnemySpawner* sp = mc ? mc->m_EnemySpawner.Get() : nullptr;
  for (GoldAwardClass& g : naturalGoldList) {
    // One hard hit can pay several entries: with thresholds 0.8, 0.5 and 0.2, a drop to 0.4 pays
    // the first two.
    if (g.isGet || g.hpPercent < percent) continue;
    g.isGet = true;
    if (scene) scene->LevelAwardGoldNum += g.goldNum;
    if (const engine::GameObject* coin = goldEffect.Get(); coin && goldEffectNum > 0) {
      // One random angle turns the whole ring, and the coins are spread evenly from it, 60 degrees
      // apart for six.
      const int a = world().random().Range(0, 360);
      auto& pool = world().Get<PoolManager>();
      for (int j = 0; j < goldEffectNum; ++j) {
        engine::GameObject* go = pool.GetObject(coin);
        if (!go) continue;
        // Must come before InitData, which measures the throw from the coin's position.
        go->transform().SetPosition(transform().position());
        go->transform().SetLocalScale(engine::Vector3::one());
        if (auto* drop = go->GetComponent<DropMoveBehaviour>())
          drop->InitData(360.0f / static_cast<float>(goldEffectNum) * static_cast<float>(j) +
                         static_cast<float>(a));
        go->SetActive(true);
      }
    }
    if (sp) sp->OnGoldLevelAwardRefreshClick.Raise(g.goldNum);
  }
}

// A share of 0 pays every entry still open; isGet keeps the paid ones from paying twice.
void EnemyGold::OnDie(bool) { CutHpDownGold(0.0f); }

void EnemyGold::VisitFields(engine::FieldVisitor& v) {
  v.Field("explosionEffectGo", explosionEffectGo);
  v.Field("goldEffect", goldEffect);
  v.Field("goldEffectNum", goldEffectNum);
  // The visitor sees the entries as two parallel lists, which are joined again by index.
  std::vector<float> percents;
  std::vector<int> nums;
  for (const GoldAwardClass& g : goldList) {
    percents.push_back(g.hpPercent);
    nums.push_back(g.goldNum);
  }
  v.Field("goldPercents", percents);
  v.Field("goldNums", nums);
  // Pairs are read up to the shorter list: a threshold without an amount (or the reverse) in
  // the data is dropped, never read past its list.
  goldList.clear();
  for (size_t i = 0; i < percents.size() && i < nums.size(); ++i)
    goldList.push_back({percents[i], nums[i], false});
}

}  // namespace game
