/*
 * Runs the enemy side of a battle: it builds waves of batches from level data, starts them,
 * creates and removes enemies and detects the end of a wave or the battle. InitData or InitDataPro
 * must build the waves before Spawner starts the next one. CreateEnemy and DestroyEnemy keep the
 * counters that AfterRemoval compares to end waves and declare victory. Once a wave is fully
 * created, normal levels schedule a speed-up ramp, while special levels count down to the next
 * wave. Paths, weather, the wave preview and enemy searches work on the same wave, path and
 * live-enemy lists.
 */
#include "battle/enemy/EnemySpawner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "battle/SceneControl.h"
#include "battle/camera/CameraBehavior.h"
#include "battle/camera/InputTouch.h"
#include "battle/enemy/EnemyBase.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/map/WayPoint.h"
#include "battle/spawner/BornTransformItem.h"
#include "battle/spawner/EnemyBatch.h"
#include "battle/spawner/SpecialWaveBuilder.h"
#include "battle/trap/TrapSpawner.h"
#include "battle/world/MapChange.h"
#include "core/config/BatchConfig.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/EnemyConfig.h"
#include "core/data/EnemyDataMgr.h"
#include "core/data/LevelDataMgr.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/services/CommonParameter.h"
#include "core/services/Debugger.h"
#include "core/services/Factory.h"
#include "core/services/GameManager.h"
#include "core/services/PoolManager.h"
#include "core/sound/SoundSys.h"
#include "core/ui/UIIds.h"
#include "core/ui/UIMgr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace game {

namespace {

void PlaySound(SoundType type) {
  if (SoundSys* s = SoundSys::Instance()) s->PlaySoundByType(type);
}

void PlayMusic(BgMusicType type) {
  if (SoundSys* s = SoundSys::Instance()) s->PlayBGMusic(type);
}

// Gives null both for a reference whose object is gone and for an object without an EnemyBase, so
// loops over enemyList can skip either with one test.
EnemyBase* ActorOf(const engine::Ref<engine::GameObject>& r) {
  engine::GameObject* go = r.Get();
  return go ? go->GetComponent<EnemyBase>() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// set-up

void EnemySpawner::InitConfig() {
  const ConfigAssetsMgr* config = ConfigAssetsMgr::Find(world());
  // Without a config manager both tables become null: InitData then logs and leaves out its
  // batches, and InitEnemyImpl logs and returns null.
  enemyConfig_ = config ? config->_enemyConfig : nullptr;
  batchConfig_ = config ? config->_batchConfig : nullptr;
}

void EnemySpawner::ResetForBuild(const LevelInfo& info) {
  InitConfig();
  _levelInfo = info;
  // A map is built once per battle; a second build must not leave the first one's batches.
  for (EnemyWave& w : enemyWaveList)
    for (auto& b : w.batchList)
      if (EnemyBatch* batch = b.Get()) world().Destroy(batch->gameObject());
  enemyWaveList.clear();
  // The total is summed again while the waves are built; the two percents stay 0 until RefreshWave
  // copies those of the wave being started.
  curDieEnemyNumber = totalEnemyNumber = 0;
  curSpeedPercent = curHpPercent = 0.0f;
  victoryWithheld_ = false;
}

void EnemySpawner::AfterBuild() {
  isWaveStay = false;
  // Path lookups read newWayPointList, so this copy also undoes a swap to wayPointList_other made
  // after an earlier build.
  newWayPointList = wayPointList;
  // AfterRemoval looks gold up by the 1-based wave number, so the list needs one entry more than
  // there are waves: 10 waves use indexes up to 10, which takes 11 entries.
  const size_t ends = enemyWaveList.size() + 1;
  if (_levelInfo.waveGold.size() < ends)
    Debugger::LogError("EnemySpawner: level " + std::to_string(_levelInfo.index) + " lists " +
                       std::to_string(_levelInfo.waveGold.size()) + " wave golds for " +
                       std::to_string(enemyWaveList.size()) + " waves; missing ends pay 0");
  WatchRevive();
}

// Creates the batch as a child of the spawner. The object is switched on last, when its ids and
// items are in place. The items are taken by value, so a caller can move its own list in.
EnemyBatch* EnemySpawner::MakeBatch(int bornId, int wayId, std::vector<BatchItemInfo> items) {
  engine::GameObject* go = world().CreateObject("EnemyBatch", &transform());
  go->transform().SetLocalPosition(engine::Vector3::zero());
  auto* batch = go->AddComponent<EnemyBatch>();
  batch->bornPointID = bornId;
  batch->wayPointID = wayId;
  batch->batchItemList = std::move(items);
  go->SetActive(true);
  return batch;
}

// Builds a normal level: each wave row names batches by id, and each usable batch row becomes an
// EnemyBatch object. totalEnemyNumber grows by the enemies of accepted batches, and AfterRemoval
// later compares the deaths with that sum.
void EnemySpawner::InitData(const LevelInfo& info) {
  ResetForBuild(info);
  isSpecial_ = false;
  const std::string level = "EnemySpawner: level " + std::to_string(info.index);
  for (const WaveInfo& row : info.waveInfoList) {
    EnemyWave wave;
    wave.waitTime = row.startTime;
    wave.endTime = row.endTime;
    wave.hpUpNumber = static_cast<float>(row.hpGrowth);
    wave.speedUpNumber = static_cast<float>(row.speedGrowth);
    for (int id : row.batchList) {
      const BatchInfo* b = batchConfig_ ? batchConfig_->GetInfo(id) : nullptr;
      // Broken rows are left out here, so every enemy counted is one that can be made.
      if (!b) {
        Debugger::LogError(level + ": batch " + std::to_string(id) + " is not in the batch table");
        continue;
      }
      if (b->itemInfoList.empty()) {
        Debugger::LogError(level + ": batch " + std::to_string(id) + " has no enemy");
        continue;
      }
      if (b->bornId < 0 || static_cast<size_t>(b->bornId) >= bornTransList.size() || b->wayId < 0 ||
          static_cast<size_t>(b->wayId) >= wayPointList.size()) {
        Debugger::LogError(level + ": batch " + std::to_string(id) + " uses born point " +
                           std::to_string(b->bornId) + " and path " + std::to_string(b->wayId) +
                           ", which the map does not have");
        continue;
      }
      wave.batchList.emplace_back(MakeBatch(b->bornId, b->wayId, b->itemInfoList));
      totalEnemyNumber += static_cast<int>(b->itemInfoList.size());
    }
    // A wave is added even if all its batches were left out, so that wave numbers stay in step
    // with the level's rows.
    enemyWaveList.push_back(std::move(wave));
  }
  AfterBuild();
}

// Builds a special level, which has no batch rows: SpecialWaveBuilder spreads the enemy numbers of
// a wave over n paths, and each path that receives enemies gets one batch.
void EnemySpawner::InitDataPro(const LevelInfo& info) {
  ResetForBuild(info);
  isSpecial_ = true;
  const std::string level = "EnemySpawner: special level " + std::to_string(info.index);
  int n = info.wayPointNum.empty() ? 0 : info.wayPointNum.front();
  // Path p is paired with born point p below, so the shorter list sets the limit: 4 born points
  // and 3 paths leave 3 usable, and a request for 5 is cut to 3.
  const int usable = static_cast<int>(std::min(bornTransList.size(), wayPointList.size()));
  if (n > usable || n < 1) {
    Debugger::LogError(level + " asks for " + std::to_string(n) + " paths; the map has " +
                       std::to_string(usable));
    n = std::clamp(n, 0, usable);
  }
  for (size_t w = 0; w < info.enemyNumberList.size(); ++w) {
    EnemyWave wave;
    int T = 0;
    if (w < info.waveTimeList.size()) {
      wave.waitTime = static_cast<float>(info.waveTimeList[w].intervalTime);
      T = info.waveTimeList[w].totalTime;
    } else {
      Debugger::LogError(level + ": no wave time for wave " + std::to_string(w + 1));
    }
    // With an endTime of 0 the countdown begun after the wave's last enemy is made runs out on the
    // next running Update. EndTime then calls Spawner, so the next wave starts without waiting for
    // kills.
    wave.endTime = 0.0f;
    if (w < info.waveInfoList.size()) {
      wave.hpUpNumber = static_cast<float>(info.waveInfoList[w].hpGrowth);
      wave.speedUpNumber = static_cast<float>(info.waveInfoList[w].speedGrowth);
    }
    // On a map without a usable pair no batch is planned, but the empty wave is still added below.
    if (n > 0) {
      SpecialWaveBuilder::Result plan =
          SpecialWaveBuilder::Build(n, T, info.enemyNumberList[w].numberList, world().random());
      if (plan.leftOut > 0)
        Debugger::LogError(level + ": " + std::to_string(plan.leftOut) + " enemies of wave " +
                           std::to_string(w + 1) + " found no slot and are left out");
      for (int p = 0; p < n && static_cast<size_t>(p) < plan.perPath.size(); ++p) {
        auto& items = plan.perPath[static_cast<size_t>(p)];
        if (items.empty()) continue;
        // Counted before the list is moved into the batch, because a moved-from vector has no size
        // to rely on. Enemies the plan left out are not in the items and so never enter the total.
        totalEnemyNumber += static_cast<int>(items.size());
        wave.batchList.emplace_back(MakeBatch(p, p, std::move(items)));
      }
    }
    enemyWaveList.push_back(std::move(wave));
  }
  AfterBuild();
}

bool EnemySpawner::IsSpecial() const { return isSpecial_; }

// Announces wave 1 whatever curWave holds, so the display has a wave number before Spawner has
// run.
void EnemySpawner::ShowWaveText() { OnRefreshWaveAction.Raise(1, WaveCount()); }

// ---------------------------------------------------------------------------------------------
// waves

void EnemySpawner::Spawner() {
  GameManager& gm = world().Get<GameManager>();
  if (!gm.IsPlaying()) return;
  // curWave is 1-based and equals the number of waves started. A call after the last wave still
  // raises it, to WaveCount() + 1, and AfterRemoval reads that value as "no wave left to end".
  ++curWave;
  if (curWave > WaveCount()) return;
  if (SceneControl* scene = SceneControl::Instance(world())) scene->OnAdditionSelectAction.Raise();
  // Arms the end of this wave: AfterRemoval pays gold only while this flag is set, and clears it
  // when it does.
  isWaveStay = true;
  const bool isLast = curWave == WaveCount();
  UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance();
  if (IsSpecial()) {
    // The lists are indexed from 0 and curWave from 1, so wave 3 reads entry 2.
    const size_t i = static_cast<size_t>(curWave - 1);
    const bool big = i < _levelInfo.waveTabList.size() && _levelInfo.waveTabList[i] == 1;
    if (i >= _levelInfo.waveTabList.size())
      Debugger::LogError("EnemySpawner: no wave tab for wave " + std::to_string(curWave) +
                         "; it is not a big wave");
    if (big) {
      // The notice comes kBigWaveNotice seconds before the batches start, as both delays count
      // from this call. If waitTime is shorter than the notice, the delay is clamped to 0 and the
      // notice is not held back.
      const float wait = enemyWaveList[i].waitTime - kBigWaveNotice;
      Invoke([this, isLast] { ShowBigWaveNotice(isLast); }, std::max(0.0f, wait), true);
    }
  } else if (fx) {
    fx->CreateWaveTipGo(isLast ? std::string(kBigWaveText) : kRoundText + std::to_string(curWave));
  }
  PlaySound(isLast ? SoundType::LevelLastWaveTip : SoundType::LevelNormalTip);
  // The last wave of a normal level changes the music here. Special levels do it in
  // ShowBigWaveNotice, together with the text, and boss levels when the boss appears.
  if (isLast && !IsSpecial() && _levelInfo.type != LevelType::Boss) {
    const int c = _levelInfo.chapterId;
    // Chapters 1 to 4 map onto consecutive music values, 8 to 11, so the order of BgMusicType
    // matters here; other chapters get largeEnemy_5.
    PlayMusic(c >= 1 && c <= 4 ? static_cast<BgMusicType>(c + 7) : BgMusicType::largeEnemy_5);
  }
  curWaveEnemyNumber = 0;
  // Back to 0 before the batches can start, because CreateEnemy compares this count with
  // curWaveEnemyNumber to see when the wave is complete.
  curWaveCreateEnemyN = 0;
  RefreshWave();
  // Stops a ramp still running from the previous wave and puts the speed multiplier back to 1 for
  // this one.
  IncreaseInit();
}

void EnemySpawner::ShowBigWaveNotice(bool isLast) {
  if (UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance()) fx->CreateWaveTipGo(kBigWaveText);
  if (isLast) PlayMusic(BgMusicType::miniGameLastWave_1);
}

// Loads the numbers of wave curWave and schedules its batches. It must run after Spawner has
// raised curWave; outside 1 to WaveCount() it raises the event and changes nothing else.
void EnemySpawner::RefreshWave() {
  OnRefreshWaveAction.Raise(curWave, WaveCount());
  if (curWave < 1 || curWave > WaveCount()) return;
  const EnemyWave& wave = enemyWaveList[static_cast<size_t>(curWave - 1)];
  curSpeedPercent = wave.speedUpNumber;
  curHpPercent = wave.hpUpNumber;
  int n = 0;
  for (const auto& b : wave.batchList)
    if (const EnemyBatch* batch = b.Get()) n += batch->Size();
  curWaveEnemyNumber = n;
  // This sum runs over all started waves, like curDieEnemyNumber: after waves of 10 and 15 it is
  // 25, and wave 2 counts as cleared at 25 deaths, not 15.
  curAllWaveEnemyN += n;
  // The callback runs waitTime seconds later and so holds its own copy of the references. A batch
  // destroyed in the meantime resolves to null and is skipped.
  std::vector<engine::Ref<EnemyBatch>> batches = wave.batchList;
  Invoke(
      [batches] {
        for (const auto& b : batches)
          if (EnemyBatch* batch = b.Get()) batch->StartBatch();
      },
      wave.waitTime);
  for (const auto& r : bornTransList)
    if (engine::GameObject* born = r.Get()) BornTransformItem::Of(*born).ShowPupple(false);
}

// Starts the countdown that Update runs down. CreateEnemy calls it when the last enemy of the wave
// has been handled, so endTime counts from that moment and not from the start of the wave.
void EnemySpawner::StartTime() {
  if (curWave < 1 || curWave > WaveCount()) return;
  countDownTime = enemyWaveList[static_cast<size_t>(curWave - 1)].endTime;
  isCountDown = true;
}

// Reached when the countdown runs out or when AfterRemoval finds all started waves cleared.
// Special levels go on to the next wave at once; normal levels just stop the countdown. Clearing
// the flag keeps the old countdown from ending the new wave.
void EnemySpawner::EndTime() {
  if (IsSpecial()) Spawner();
  isCountDown = false;
}

int EnemySpawner::WaveGold(int wave) const {
  if (wave < 0 || static_cast<size_t>(wave) >= _levelInfo.waveGold.size()) {
    Debugger::LogError("EnemySpawner: no wave gold for the end of wave " + std::to_string(wave) +
                       "; it pays 0");
    return 0;
  }
  return _levelInfo.waveGold[static_cast<size_t>(wave)];
}

// ---------------------------------------------------------------------------------------------
// enemies

void EnemySpawner::CreateEnemy(int enemyId, int wayId, int bornPointId) {
  // An unknown born point is logged and the enemy appears at the spawner's own position, so the
  // wave count still works out.
  engine::Vector3 pos = transform().position();
  const engine::GameObject* born = bornPointId >= 0 && static_cast<size_t>(bornPointId) < bornTransList.size()
                                       ? bornTransList[static_cast<size_t>(bornPointId)].Get()
                                       : nullptr;
  if (born) pos = born->transform().position();
  else Debugger::LogError("EnemySpawner: born point " + std::to_string(bornPointId) + " does not exist");
  engine::GameObject* go = InitEnemyImpl(enemyId, wayId, 0, pos, true, false);
  // An enemy that cannot be made counts as gone at once, or the battle could never be won.
  if (!go) ++curDieEnemyNumber;
  // Counted even when no enemy could be made; otherwise the equality below would not be reached
  // and the wave would not be seen as complete.
  ++curWaveCreateEnemyN;
  if (curWaveCreateEnemyN == curWaveEnemyNumber) {
    StartTime();
    if (!IsSpecial()) OnWaveCreateEnemyEnd();
  }
  OnCreateEnemyShowAction.Raise(curWaveCreateEnemyN, curWave);
  // A failed enemy may clear the wave or the battle, so the removal check is needed here too. It
  // comes last because on special levels it can start the next wave, which resets the counts used
  // above.
  if (!go) AfterRemoval(false);
}

// Adds nothing to the totals (joins is false). DestroyEnemy will count this enemy as dead, so it
// must already be part of the total; extra enemies go through the summon methods instead.
engine::GameObject* EnemySpawner::InitEnemy(int enemyId, int wayId, int wayPointId,
                                            engine::Vector3 bornPos, bool isNormal) {
  return InitEnemyImpl(enemyId, wayId, wayPointId, bornPos, isNormal, false);
}

// Shared by wave enemies and enemies that join later. It checks the table row and the template
// before touching the pool or the counters, so a null result leaves both unchanged. With joins
// set, the enemy is added to the battle total and to the started waves' total, which delays
// victory and the end of the wave until it is gone.
engine::GameObject* EnemySpawner::InitEnemyImpl(int enemyId, int wayId, int wayPointId,
                                                engine::Vector3 bornPos, bool isNormal, bool joins) {
  const EnemyInfo* info = enemyConfig_ ? enemyConfig_->GetInfo(_levelInfo.modelDifficulty, enemyId) : nullptr;
  if (!info) {
    Debugger::LogError("EnemySpawner: no enemy row for mode " + std::to_string(_levelInfo.modelDifficulty) +
                       " and enemy " + std::to_string(enemyId));
    return nullptr;
  }
  const ConfigAssetsMgr* config = ConfigAssetsMgr::Find(world());
  const engine::GameObject* templ = config ? config->_enemyModeListConfig.GetObject(info->enemyName) : nullptr;
  if (!templ || !templ->GetComponent<EnemyBase>()) {
    Debugger::LogError("EnemySpawner: no enemy template \"" + info->enemyName + "\" with an EnemyBase");
    return nullptr;
  }
  const EnemyInfo row = *info;  // the set-up below may reach code that reloads tables
  float speedF = 1.0f, hpF = 1.0f;
  GrowthFactors(row, speedF, hpF);
  engine::GameObject* go = world().Get<PoolManager>().GetObject(templ, &transform());
  go->transform().SetPosition(bornPos);
  go->transform().SetLocalScale(engine::Vector3::one());
  go->SetActive(true);
  // Counted before the set-up: an enemy that leaves at once (a path without points) must not
  // be removed before it is counted, or the battle could be won early.
  if (joins) {
    ++totalEnemyNumber;
    ++curAllWaveEnemyN;
  }
  // Listed before InitData runs, because DestroyEnemy ignores an object that is not in enemyList,
  // and an enemy leaving during its set-up would otherwise stay uncounted.
  enemyList.emplace_back(go);
  // Each change of enemyList here is followed by an Invalidate, so that a search later in the same
  // frame does not work from the earlier list.
  liveIndex_.Invalidate();
  go->GetComponent<EnemyBase>()->InitData(wayId, speedF, hpF, row, wayPointId, isNormal);

  // The introduction is delayed by one second and is skipped on special levels and for ids of 0 or
  // less.
  if (enemyId > 0 && !IsSpecial() && !world().Get<EnemyDataMgr>().IsEnemyUnLocked(enemyId, true))
    Invoke([this, enemyId] { ShowFirstMeeting(enemyId); }, 1.0);
  // A boss brings its own sound, tip and music: chapters 3 and 4 have their own track and other
  // chapters share boss_5.
  if (row.enemyType == EnemyType::Boss) {
    PlaySound(SoundType::BossAppearTip);
    if (UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance()) fx->CreateBossTipGo();
    const int c = _levelInfo.chapterId;
    PlayMusic(c == 3 ? BgMusicType::boss_3 : (c == 4 ? BgMusicType::boss_4 : BgMusicType::boss_5));
    OnBossAppenceClick.Raise(enemyId, _levelInfo.modelDifficulty, true);
  }
  return go;
}

void EnemySpawner::ShowFirstMeeting(int enemyId) {
  // The tip undoes the pause when it closes; without a tip to show, pausing would hold the
  // battle for ever.
  UIMgr* ui = UIMgr::Instance(world());
  if (!ui) return;
  GameManager& gm = world().Get<GameManager>();
  // Both values are read before the pause is set, so a tip that fails to open puts back exactly
  // what was there, including a pause that was already on.
  const float scale = gm.TimeScale();
  const bool paused = gm.IsPause();
  gm.SetTimeScale(0.0f);
  gm.SetIsPause(true);
  PlaySound(SoundType::EnemyIntroduction);
  if (!ui->ShowTip(UITipId::NewEnemyTip, Params::Factory::Create(enemyId))) {
    Debugger::LogError("EnemySpawner: the new-enemy tip did not open; the battle runs on");
    gm.SetTimeScale(scale);
    gm.SetIsPause(paused);
  }
}

// Multiplies the growth once per endless rank: at rank 2 a growth of 150 becomes 150 times the
// factor squared, and rank 0 leaves it unchanged.
float EnemySpawner::EndlessBaseHpGrowth(float lastLevelHpGrowth, int endlessRank) {
  return lastLevelHpGrowth * std::pow(CommonParameter::endlessEnemyHpUpPercent, static_cast<float>(endlessRank));
}

// Turns percentages into multipliers for one enemy. Bosses take just the level's growth, so the
// wave's percents and the scene's own factors do not touch them. Other enemies combine level and
// wave, through the scene when there is one.
void EnemySpawner::GrowthFactors(const EnemyInfo& info, float& speedF, float& hpF) const {
  const float overallSpeed = static_cast<float>(_levelInfo.overall_speedGrowth);
  const float overallHp = static_cast<float>(_levelInfo.overall_hpGrowth);
  if (info.enemyType == EnemyType::Boss) {
    speedF = overallSpeed / 100.0f;
    hpF = overallHp / 100.0f;
    return;
  }
  SceneControl* scene = SceneControl::Instance(world());
  float baseHp = overallHp;
  // In endless levels the HP base comes from the last level of difficulty 1, raised by the endless
  // rank, instead of from this level. Speed keeps the level's own growth.
  if (scene && scene->IsEndlessLevel) {
    LevelDataMgr& levels = world().Get<LevelDataMgr>();
    const LevelInfo* last = levels.GetLevelInfo(levels.MaxLevelByDifficulty(1));
    if (last) baseHp = EndlessBaseHpGrowth(static_cast<float>(last->overall_hpGrowth), levels.GetEndlessRank());
    else Debugger::LogError("EnemySpawner: no last level of difficulty 1; the level's own growth is used");
  }
  if (scene) {
    speedF = scene->EnemySpeedFactor(overallSpeed, curSpeedPercent);
    hpF = scene->EnemyHpFactor(baseHp, curHpPercent);
  } else {
    // Level and wave growth multiply: an overall growth of 120 with a wave percent of 10 gives 1.2
    // * 1.1 = 1.32. A level growth of 100 is neutral, while for the wave percent 0 is.
    speedF = overallSpeed / 100.0f * (1.0f + curSpeedPercent / 100.0f);
    hpF = baseHp / 100.0f * (1.0f + curHpPercent / 100.0f);
  }
}

// The way out for an enemy that counts as a death. It returns false for null or for an enemy not
// in the list, so a second call for the same enemy neither counts nor pays again.
bool EnemySpawner::DestroyEnemy(engine::GameObject* enemy) {
  auto find = [this, enemy] {
    return std::find_if(enemyList.begin(), enemyList.end(),
                        [enemy](const engine::Ref<engine::GameObject>& r) { return r.Get() == enemy; });
  };
  if (!enemy || find() == enemyList.end()) return false;
  const EnemyBase* actor = enemy->GetComponent<EnemyBase>();
  // Read before the enemy goes back to the pool, since AfterRemoval needs to know it afterwards.
  const bool wasBoss = actor && actor->m_EnemyType == EnemyType::Boss;
  // Raised while the enemy is still out of the pool, so listeners such as its HP bar can still
  // compare the pointer and remove themselves.
  OnDeleteEnemyAction.Raise(enemy);
  // The handlers may have changed the list: find the enemy again before erasing it.
  if (auto it = find(); it != enemyList.end()) enemyList.erase(it);
  liveIndex_.Invalidate();
  world().Get<PoolManager>().RecycleObject(enemy);
  ++curDieEnemyNumber;
  // Last, because it may end the battle or start the next wave, and both need the list and the
  // death count to be up to date.
  AfterRemoval(wasBoss);
  return true;
}

bool EnemySpawner::HouseEmpty() const {
  const SceneControl* scene = SceneControl::Instance(const_cast<engine::World&>(world()));
  return scene && scene->CurLevelHp <= 0;
}

// Decides what a removal ends. The battle is won when the total is reached or a boss has fallen,
// even with other enemies left. Failing that, it checks whether the current wave is over and pays
// its gold.
void EnemySpawner::AfterRemoval(bool wasBoss) {
  GameManager& gm = world().Get<GameManager>();
  if (!gm.IsPlaying()) return;
  if ((totalEnemyNumber > 0 && curDieEnemyNumber >= totalEnemyNumber) || wasBoss) {
    // The last enemy's hit may have emptied the house (a loss, or a revive on special levels).
    if (HouseEmpty()) {
      // Remembered in a flag because a boss kill wins without the death count reaching the total;
      // after a revive the counters alone could not show that victory was due.
      victoryWithheld_ = true;
      return;
    }
    gm.GameOver(true);
    return;
  }
  if (curWave > WaveCount()) return;
  bool ends = false;
  if (curDieEnemyNumber >= curAllWaveEnemyN) {
    EndTime();
    ends = true;
    // On special levels EndTime has just called Spawner, so curWave may now be past the last wave,
    // and then there is no wave end to announce.
    if (curWave > WaveCount()) return;
  } else if (curAllWaveEnemyN == curDieEnemyNumber + 1 && !enemyList.empty()) {
    // With one enemy of the started waves left, the front of the list is that enemy if it has been
    // created. If it is a boss, the wave ends now, so the next one need not wait for the boss to
    // die.
    const EnemyBase* first = ActorOf(enemyList.front());
    ends = first && first->m_EnemyType == EnemyType::Boss;
  }
  // Each wave ends once: a boss left alone ends it, and summoned enemies leaving later must not.
  if (!ends || !isWaveStay) return;
  isWaveStay = false;
  OnWaveEndAction.Raise(WaveGold(curWave));
  // The other path set takes over at the end of the wave before changeWaveNum: with changeWaveNum
  // 6 the swap happens when wave 5 ends, so wave 6 walks the new paths.
  if (isChangeMap && changeWaveNum == curWave + 1) newWayPointList = wayPointList_other;
}

void EnemySpawner::WatchRevive() {
  // Dropping an earlier subscription first keeps a second build from handling the same revive
  // twice.
  StopWatchingRevive();
  SceneControl* scene = SceneControl::Instance(world());
  if (!scene) return;
  // The scene subscribed to is kept so that the token is later handed back to that same scene.
  reviveScene_ = scene;
  reviveToken_ = scene->OnSpecialLevelReviveAction.Add(this, [this](engine::GameObject*) { TryVictoryAfterRevive(); });
}

// May be called repeatedly, as OnDisable and OnDestroy both do: after the first call the reference
// is empty and nothing more is removed.
void EnemySpawner::StopWatchingRevive() {
  if (SceneControl* scene = reviveScene_.Get()) scene->OnSpecialLevelReviveAction.Remove(reviveToken_);
  reviveScene_.Reset();
  reviveToken_ = 0;
}

// Runs on the special-level revive event and grants the victory AfterRemoval held back. It does
// nothing while the house still has no HP, and the flag then stays set for a later revive.
void EnemySpawner::TryVictoryAfterRevive() {
  GameManager& gm = world().Get<GameManager>();
  if (!gm.IsPlaying() || HouseEmpty()) return;
  if (victoryWithheld_ || (totalEnemyNumber > 0 && curDieEnemyNumber >= totalEnemyNumber)) {
    victoryWithheld_ = false;
    gm.GameOver(true);
  }
}

void EnemySpawner::KillEnemy(int gold, engine::GameObject* enemy) {
  // Gold depends on the removal having worked, so two hits that kill the same enemy pay once.
  if (!DestroyEnemy(enemy)) return;
  if (SceneControl* scene = SceneControl::Instance(world())) scene->AddLevelGold(gold, nullptr);
}

void EnemySpawner::Revive() {
  ClearEnemyList();
  curDieEnemyNumber = 0;
  // Counted from the built waves, which also covers special levels (they have no batch rows).
  totalEnemyNumber = 0;
  for (const EnemyWave& w : enemyWaveList)
    for (const auto& b : w.batchList)
      if (const EnemyBatch* batch = b.Get()) totalEnemyNumber += batch->Size();
  // Spawner raises curWave again, so stepping back one replays the interrupted wave: from wave 3
  // it goes to 2, and the next Spawner call starts 3.
  curWave -= 1;
}

// Recycles the enemies without raising OnDeleteEnemyAction or counting deaths, so clearing the
// field can neither win the battle nor end a wave. The loop walks a copy, so code reached by
// recycling may change enemyList.
void EnemySpawner::ClearEnemyList() {
  const auto live = enemyList;
  for (size_t i = live.size(); i-- > 0;)
    if (engine::GameObject* go = live[i].Get()) world().Get<PoolManager>().RecycleObject(go);
  enemyList.clear();
  liveIndex_.Invalidate();
}

// ---------------------------------------------------------------------------------------------
// per frame

void EnemySpawner::Update() {
  const GameManager& gm = world().Get<GameManager>();
  // Nothing below advances during a pause, so the countdown, the speed ramp and the storm timer
  // resume where they stopped.
  if (!gm.IsPlaying() || gm.IsPause()) return;
  const float dt = world().time().deltaTime;
  if (isCountDown) {
    countDownTime -= dt;
    if (countDownTime <= 0.0f) EndTime();
  }
  UpdateIncreaseTime(dt);
  UpdateThunderstormWeather(dt);
}

void EnemySpawner::OnDisable() { StopWatchingRevive(); }

void EnemySpawner::OnDestroy() { StopWatchingRevive(); }

// ---- speed-up ramp ----

engine::Routine EnemySpawner::IncreaseRoutine(float wait) {
  // Waits out the time after the wave's last enemy, then starts kIncreaseSteps ramps,
  // kIncreaseWait seconds apart. IncreaseSpeed just marks a ramp as begun; UpdateIncreaseTime
  // applies it frame by frame.
  co_await engine::WaitSeconds(wait);
  for (int i = 0; i < kIncreaseSteps; ++i) {
    IncreaseSpeed();
    co_await engine::WaitSeconds(kIncreaseWait);
  }
  increaseRoutine = 0;
}

void EnemySpawner::OnWaveCreateEnemyEnd() {
  // At most one ramp routine may run; a second would start extra ramps and overwrite the stored
  // id.
  if (increaseRoutine) StopRoutine(increaseRoutine);
  increaseRoutine = 0;
  const float wait = curWave >= 1 && curWave <= WaveCount()
                         ? enemyWaveList[static_cast<size_t>(curWave - 1)].endTime
                         : 0.0f;
  increaseRoutine = StartRoutine(IncreaseRoutine(wait));
}

void EnemySpawner::IncreaseInit() {
  if (increaseRoutine) StopRoutine(increaseRoutine);
  increaseRoutine = 0;
  otherUpSpeedP = 1.0f;
  isIncresae = false;
}

void EnemySpawner::IncreaseSpeed() {
  isIncresae = true;
  curIncreaseTime = 0.0f;
  // The multiplier at the start of the ramp is the base of its growth, so the ramps compound.
  curOtherUpSpeedP = otherUpSpeedP;
}

void EnemySpawner::UpdateIncreaseTime(float dt) {
  if (!isIncresae) return;
  curIncreaseTime += dt;
  // Spreads the growth evenly over increaseTime. With increasePercent 0.2 the first ramp goes from
  // 1 to about 1.2 and the second adds 0.2 * 1.2, to about 1.44. An increaseTime of 0 skips the
  // division and the ramp ends without growth.
  if (increaseTime > 0.0f) otherUpSpeedP += curOtherUpSpeedP * increasePercent / increaseTime * dt;
  for (const auto& r : enemyList)
    if (EnemyBase* e = ActorOf(r)) e->IncreaseSpeed(otherUpSpeedP);
  if (curIncreaseTime >= increaseTime) isIncresae = false;
}

// ---- weather ----

void EnemySpawner::UpdateThunderstormWeather(float dt) {
  const SceneControl* scene = SceneControl::Instance(world());
  const int id = scene ? scene->ThunderstormWeatherId : 0;
  if (id < 1) return;
  // Ids count from 1 and are capped at the last table entry: with 3 entries, id 2 reads index 1
  // and id 7 reads index 2. The same index is used for the number struck and the dizziness time.
  const size_t i = static_cast<size_t>(std::min(id, static_cast<int>(thunderstormTimes.size())) - 1);
  curThunderstormTime += dt;
  if (curThunderstormTime < thunderstormTimes[i]) return;
  // Restarts even if nobody can be struck, so a storm over an empty field is skipped and not saved
  // up.
  curThunderstormTime = 0.0f;
  std::vector<EnemyBase*> candidates;
  for (const auto& r : enemyList)
    if (EnemyBase* e = ActorOf(r); e && e->m_BehaviourState != EnemyBehaviourState::Die && !e->IsDied())
      candidates.push_back(e);
  std::vector<EnemyBase*> struck;
  engine::Random& rnd = world().random();
  while (static_cast<int>(struck.size()) < thunderstormDizzinessNum[i] && !candidates.empty()) {
    const int k = rnd.Range(0, static_cast<int>(candidates.size()));
    struck.push_back(candidates[static_cast<size_t>(k)]);
    // Removing the pick keeps an enemy from being struck twice in one storm; with fewer candidates
    // than the table asks for, all of them are struck.
    candidates.erase(candidates.begin() + k);
  }
  if (struck.empty()) return;
  for (EnemyBase* e : struck) e->Buff_ThunderstormWeather(thunderstormDizzinessTime[i]);
  PlaySound(SoundType::WaveSelect_LeiBao);
}

void EnemySpawner::FrozenAll(float time, const engine::GameObject* effect) {
  // Iterates over a copy, so that enemyList may change while enemies are being frozen without
  // upsetting the loop.
  const auto live = enemyList;
  for (const auto& r : live)
    if (EnemyBase* e = ActorOf(r)) e->Frozen(time, effect);
}

// ---- map change ----

void EnemySpawner::MapCellQuake() {
  // The same test as the path swap in AfterRemoval, so the quake belongs to the pause before wave
  // changeWaveNum. It reads curWave and must therefore run before Spawner raises it.
  if (!isChangeMap || changeWaveNum != curWave + 1) return;
  if (UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance()) fx->CreateShakeHintGo();
  if (UIMgr* ui = UIMgr::Instance(world())) ui->ShowTip(UITipId::MaskTip, Params::Factory::Create("3.3"));
  // The map itself changes once the quake is under way: pieces swap, the camera shakes.
  Invoke(
      [this] {
        MapControl* mc = MapControl::Instance(world());
        if (MapClip* map = mc ? mc->m_MapClip.Get() : nullptr) MapChange::ReplaceMapCellGroundUnit(*map);
        if (InputTouch* touch = InputTouch::Instance(world())) touch->CreateQuakeEffect();
        if (CameraBehavior* cam = CameraBehavior::Instance(world())) cam->VibrateCamera(kQuakeShake, kQuakeShakeSeconds);
        PlaySound(SoundType::CamShock);
      },
      1.5);
  Invoke(
      [this] {
        // Comes 2.5 seconds after the map pieces have been swapped, so the trap boxes are
        // refreshed against the new ground.
        if (TrapSpawner* traps = TrapSpawner::Instance(world())) traps->RefreshTrapBoxTriggerBox();
      },
      4.0);
}

// ---- paths ----

WayPoint* EnemySpawner::PathAt(int wayId) const {
  // Ids index the path set in force, so after a map change the same id can lead to a different
  // path.
  return wayId >= 0 && static_cast<size_t>(wayId) < newWayPointList.size()
             ? newWayPointList[static_cast<size_t>(wayId)].Get()
             : nullptr;
}

// Gives the target position for one step of a path. isEnd is set to true at the end but never to
// false, so the caller must clear it first. direction is written only when pointId is a valid
// index.
engine::Vector3 EnemySpawner::GetWayPointPos(int wayId, int pointId, bool& isEnd,
                                             DirectionType& direction, const GroundUnit* curUnit) {
  WayPoint* path = wayId >= 0 && static_cast<size_t>(wayId) < newWayPointList.size()
                       ? newWayPointList[static_cast<size_t>(wayId)].Get()
                       : nullptr;
  const std::vector<engine::Vector3>* points = path ? &path->GetWayPoint() : nullptr;
  if (!points || points->empty()) {
    Debugger::LogError("EnemySpawner: path " + std::to_string(wayId) +
                       " does not exist or has no point; the enemy ends there");
    isEnd = true;
    return {0.0f, 0.5f, 0.0f};
  }
  if (pointId >= 0 && static_cast<size_t>(pointId) < points->size()) {
    direction = path->GetDirection(pointId, curUnit);
    return (*points)[static_cast<size_t>(pointId)];
  }
  // An index past the last point, or a negative one, means the path is finished; the last point is
  // returned so the enemy keeps a sensible target.
  isEnd = true;
  return points->back();
}

namespace {

/// True when every cell the segment from a to b passes through, past the start cell, holds a
/// floor piece of type Ground (a cell without a piece blocks).
bool ClearOverFloor(const MapClip& map, engine::Vector3 a, engine::Vector3 b) {
  // Grid coordinates in which cell (c, r) spans [c, c + 1) x [r, r + 1).
  const float ax = a.x - map.originPos.x + 0.5f, az = a.z - map.originPos.z + 0.5f;
  const float bx = b.x - map.originPos.x + 0.5f, bz = b.z - map.originPos.z + 0.5f;
  int c = static_cast<int>(std::floor(ax)), r = static_cast<int>(std::floor(az));
  const int ec = static_cast<int>(std::floor(bx)), er = static_cast<int>(std::floor(bz));
  const float dx = bx - ax, dz = bz - az;
  const int sc = dx > 0 ? 1 : (dx < 0 ? -1 : 0), sr = dz > 0 ? 1 : (dz < 0 ? -1 : 0);
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // Share of the whole segment needed to cross one cell along each axis: a dx of 4 gives 0.25. An
  // axis without movement gets infinity and so is never the next one crossed.
  const float tdx = sc ? std::fabs(1.0f / dx) : kInf, tdz = sr ? std::fabs(1.0f / dz) : kInf;
  // Share of the segment at which the next cell border is met. Starting at 2.25 with dx 4, the
  // border at 3 is met at 0.75 * 0.25 = 0.1875; moving the other way, the distance to the border
  // at 2 counts.
  float tx = sc > 0 ? (std::floor(ax) + 1.0f - ax) * tdx : (sc < 0 ? (ax - std::floor(ax)) * tdx : kInf);
  float tz = sr > 0 ? (std::floor(az) + 1.0f - az) * tdz : (sr < 0 ? (az - std::floor(az)) * tdz : kInf);
  auto floorAt = [&map](int cc, int rr) {
    const GroundUnit* g = map.GetGroundUnitByMapId({static_cast<float>(cc), static_cast<float>(rr)});
    return g && g->m_Type == GroundType::Ground;
  };
  // A line crosses at most |dc| + |dr| + 1 cells; the bound guards against bad input.
  const int maxSteps = std::abs(ec - c) + std::abs(er - r) + 2;
  for (int step = 0; step < maxSteps && (c != ec || r != er); ++step) {
    // The smaller share is the border met first, so the walk steps along that axis and moves its
    // mark one cell further.
    if (tx < tz) {
      c += sc;
      tx += tdx;
    } else if (tz < tx) {
      r += sr;
      tz += tdz;
    } else {
      // Through a corner: both side cells are touched, so both must be open.
      if (!floorAt(c + sc, r) || !floorAt(c, r + sr)) return false;
      c += sc;
      r += sr;
      tx += tdx;
      tz += tdz;
    }
    // Tested after the step, which is why the start cell itself may hold something other than
    // ground.
    if (!floorAt(c, r)) return false;
  }
  return true;
}

}  // namespace

// Finds the nearest path point that can be reached from the unit in a straight line over ground,
// across all paths in force. If there is none, wayId and wayPointId keep the caller's values.
// Without a map the line is not checked and the nearest point wins.
void EnemySpawner::GetNewWayPointInfo(const GroundUnit* unit, int& wayId, int& wayPointId) {
  if (!unit) return;
  MapControl* mc = MapControl::Instance(world());
  const MapClip* map = mc ? mc->m_MapClip.Get() : nullptr;
  const engine::Vector3 origin = unit->transform().position();
  float best = std::numeric_limits<float>::max();
  for (size_t i = 0; i < newWayPointList.size(); ++i) {
    WayPoint* path = newWayPointList[i].Get();
    if (!path) continue;
    const auto& points = path->GetWayPoint();
    for (size_t j = 0; j < points.size(); ++j) {
      const float d = engine::Vector3::Distance(origin, points[j]);
      // Distance is compared first, so the costlier floor walk runs just for points that would
      // improve the result. Of equally near points the first found stays.
      if (!(d < best)) continue;
      if (map && !ClearOverFloor(*map, origin, points[j])) continue;
      wayId = static_cast<int>(i);
      wayPointId = static_cast<int>(j);
      best = d;
    }
  }
}

// Returns the point after the nearest one, so that a joining enemy does not walk back, and stops
// at the last: of 5 points, nearest index 2 gives 3, and 4 stays 4. A path that does not exist or
// is empty gives 0.
int EnemySpawner::GetWayPointId(int wayId, engine::Vector3 pos) {
  WayPoint* path = PathAt(wayId);
  if (!path || path->GetWayPoint().empty()) {
    Debugger::LogError("EnemySpawner: path " + std::to_string(wayId) + " does not exist or has no point");
    return 0;
  }
  const auto& points = path->GetWayPoint();
  size_t nearest = 0;
  float best = std::numeric_limits<float>::max();
  for (size_t j = 0; j < points.size(); ++j) {
    const float d = engine::Vector3::Distance(pos, points[j]);
    if (d < best) {
      best = d;
      nearest = j;
    }
  }
  return static_cast<int>(std::min(nearest + 1, points.size() - 1));
}

bool EnemySpawner::IsLastWayPoint(engine::Vector3 pos) {
  for (const auto& r : newWayPointList) {
    WayPoint* path = r.Get();
    if (!path || path->GetWayPoint().empty()) continue;
    // Half a unit of tolerance, measured against the last point of each path in force, whichever
    // path the position belongs to.
    if (engine::Vector3::Distance(pos, path->GetWayPoint().back()) < 0.5f) return true;
  }
  return false;
}

// ---- enemies that join ----

void EnemySpawner::SummonEnemy(int enemyId, int wayId, engine::Vector3 enemyPos, const engine::GameObject* effectGo) {
  const int p = GetWayPointId(wayId, enemyPos);
  WayPoint* path = PathAt(wayId);
  // GetWayPointId also returns 0 for an unusable path, so the path is checked again before
  // indexing; without points the enemy appears where it was asked for.
  const engine::Vector3 at = path && !path->GetWayPoint().empty()
                                 ? path->GetWayPoint()[static_cast<size_t>(p)]
                                 : enemyPos;
  if (effectGo)
    if (engine::GameObject* fx = world().Get<PoolManager>().GetObject(effectGo)) {
      fx->transform().SetPosition(at);
      fx->SetActive(true);
    }
  // Joins the totals, so victory and the end of the wave wait for summoned enemies as well.
  InitEnemyImpl(enemyId, wayId, p, at, false, true);
}

void EnemySpawner::SummonEnemy_Car(int enemyId, int wayId, int wayPointId, engine::Vector3 enemyPos) {
  // Uses the position and path point as given, without looking up the nearest point.
  InitEnemyImpl(enemyId, wayId, wayPointId, enemyPos, false, true);
}

void EnemySpawner::CallTotemsEnemy(int enemyId, engine::Vector3 enemyPos, const engine::GameObject* effectGo) {
  if (effectGo)
    if (engine::GameObject* fx = world().Get<PoolManager>().GetObject(effectGo)) {
      fx->transform().SetPosition(enemyPos);
      fx->SetActive(true);
    }
  // Starts on path 0 at point 0 and, unlike the other two summons, passes isNormal as true; it
  // joins the totals as they do.
  InitEnemyImpl(enemyId, 0, 0, enemyPos, true, true);
}

// ---- live-list queries ----

std::vector<engine::GameObject*> EnemySpawner::GetEnemyListByDistance(const engine::Transform& center,
                                                                      float distance, int num) {
  std::vector<engine::GameObject*> candidates = liveIndex_.Near(
      enemyList, world().time().frameCount, center.position(), distance, center.gameObject());
  std::vector<engine::GameObject*> picked;
  engine::Random& rnd = world().random();
  while (static_cast<int>(picked.size()) < num && !candidates.empty()) {
    // Draws without putting back, so an enemy appears at most once in the result. If num is larger
    // than the number in range, all of them are returned in random order.
    const int k = rnd.Range(0, static_cast<int>(candidates.size()));
    picked.push_back(candidates[static_cast<size_t>(k)]);
    candidates.erase(candidates.begin() + k);
  }
  return picked;
}

std::vector<engine::GameObject*> EnemySpawner::GetEnemyListByMapId(const std::vector<engine::Vector2>& ids) {
  return liveIndex_.OnCells(enemyList, world().time().frameCount, ids);
}

bool EnemySpawner::IsHaveSpecialEnemy(engine::Vector2 mapId) const {
  return std::any_of(enemyList.begin(), enemyList.end(), [mapId](const auto& r) {
    const EnemyBase* e = ActorOf(r);
    // Matches the enemy's current cell exactly, so the answer changes as enemies walk on.
    return e && e->m_EnemyType == EnemyType::Special && e->curMapId == mapId;
  });
}

int EnemySpawner::GetSpecialEnemyNumber() const {
  return static_cast<int>(std::count_if(enemyList.begin(), enemyList.end(), [](const auto& r) {
    const EnemyBase* e = ActorOf(r);
    return e && e->m_EnemyType == EnemyType::Special;
  }));
}

// One sound stands for all burning enemies: it is stopped only when none of the listed ones burns
// any more, so this must be called again after a burn starts or ends.
void EnemySpawner::UpdateAttackBurnSound() {
  const bool burning = std::any_of(enemyList.begin(), enemyList.end(), [](const auto& r) {
    const engine::GameObject* go = r.Get();
    const EnemyBase* e = go ? go->GetComponent<EnemyBase>() : nullptr;
    return e && e->isBuffAttackBurn;
  });
  SoundSys* sound = SoundSys::Instance(world());
  if (!sound) return;
  if (burning) sound->PlaySoundByType(SoundType::WaveSelect_ZhuoShao);
  else sound->StopSoundByType(SoundType::WaveSelect_ZhuoShao);
}

// ---------------------------------------------------------------------------------------------
// wave path preview

void EnemySpawner::ShowWaveWaySweepLight() {
  // The waves started so far are entries 0 .. curWave - 1; after the last there is nothing to
  // show. The HUD does ask then when the last wave ended with the boss still walking (its
  // next-wave button only counts), so this is ordinary play, not a fault.
  if (curWave < 0 || curWave >= WaveCount()) {
    engine::Log::Debug("EnemySpawner: no wave after wave " + std::to_string(curWave) + " to preview");
    return;
  }
  // As curWave counts from 1 and the list from 0, curWave is also the index of the next wave:
  // after wave 3 this reads entry 3, which is wave 4.
  const EnemyWave& next = enemyWaveList[static_cast<size_t>(curWave)];
  for (const auto& b : next.batchList)
    if (EnemyBatch* batch = b.Get()) batch->ShowSweepLight();
  ShowBornTrans(next);
}

void EnemySpawner::ShowBornTrans(const EnemyWave& wave) {
  for (size_t i = 0; i < bornTransList.size(); ++i) {
    engine::GameObject* born = bornTransList[i].Get();
    if (!born) continue;
    // A born point is shown only if a batch of this wave starts there; the others are switched
    // off, including those left on by an earlier preview.
    const bool used = std::any_of(wave.batchList.begin(), wave.batchList.end(), [i](const auto& b) {
      const EnemyBatch* batch = b.Get();
      return batch && batch->bornPointID == static_cast<int>(i);
    });
    born->SetActive(used);
    if (used) BornTransformItem::Of(*born).ShowPupple(true);
  }
}

// Looks up the two ids and calls cb at most once, before returning. The point list is passed by
// reference to the path's own data, so cb should copy what it wants to keep.
void EnemySpawner::StartSweepLight(
    int bornPointID, int wayPointID,
    const std::function<void(const engine::Transform&, const std::vector<engine::Vector3>&)>& cb) {
  if (!cb) return;
  const engine::GameObject* born = bornPointID >= 0 && static_cast<size_t>(bornPointID) < bornTransList.size()
                                       ? bornTransList[static_cast<size_t>(bornPointID)].Get()
                                       : nullptr;
  WayPoint* path = PathAt(wayPointID);
  if (!born || !path) {
    Debugger::LogError("EnemySpawner: no born point " + std::to_string(bornPointID) + " or path " +
                       std::to_string(wayPointID) + " for the preview light");
    return;
  }
  cb(born->transform(), path->GetWayPoint());
}

// Lists the map's template data. Counters, built waves and newWayPointList are left out because
// building a level sets them up again from these fields and the level info.
void EnemySpawner::VisitFields(engine::FieldVisitor& v) {
  v.Field("isChangeMap", isChangeMap);
  v.Field("changeWaveNum", changeWaveNum);
  v.Field("wayPointList_other", wayPointList_other);
  v.Field("wayPointList", wayPointList);
  v.Field("bornTransList", bornTransList);
  v.Field("increaseTime", increaseTime);
  v.Field("increasePercent", increasePercent);
}

}  // namespace game
