/*
 * Gathers the figures of a finished battle from the scene, the battle window, the spawner and the
 * data services, then passes them on to the statistics service. Make copies everything into a
 * plain record, so Send can run later without the battle objects. Sources that may be absent are
 * tested first, and their fields then keep their defaults or read 0.
 */
#include "battle/life/BattleReport.h"

#include <cmath>

#include "battle/SceneControl.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/map/MapControl.h"
#include "battle/trap/TrapLinks.h"
#include "battle_ui/PlayWindow.h"
#include "battle_ui/TrapPoolSelectCtrl.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/LevelInfo.h"
#include "core/data/CardDataMgr.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/TrapSkillDataMgr.h"
#include "engine/World.h"

namespace game {

namespace {

// The wave-choice picks that improved one card: single-trap rows naming it.
int ExtraPicks(engine::World& world, int cardId) {
  const ConfigAssetsMgr* config = ConfigAssetsMgr::Find(world);
  const WaveSelectConfig* rows = config ? config->_waveSelectConfig.get() : nullptr;
  if (!rows) return 0;
  int n = 0;
  // The count goes by chosen id, so a row listed twice among the choices adds 2.
  for (int id : TrapLinks::ChosenWaveBuffIds(world))
    if (const WaveSelectInfo* row = rows->GetInfo(id); row && row->type == AdditionType::AloneTrap && row->additionId == cardId)
      ++n;
  return n;
}

}  // namespace

BattleReport BattleReport::Make(engine::World& world, const SceneControl& scene, bool isSuccess) {
  BattleReport r;
  if (const LevelInfo* row = world.Get<LevelDataMgr>().GetLevelInfo(scene.CurLevel)) {
    r.chapterId = row->chapterId;
    r.levelType = static_cast<int>(row->type);
  }
  if (const PlayWindow* pw = PlayWindow::Instance(world)) {
    r.fightId = pw->fightId;
    // A clock that ran for ever is not a number of seconds; it reads as 0.
    const float t = pw->gameTime;
    // The bound stays below the int maximum of 2147483647, so the rounded value fits: 83.6 s
    // becomes 84, while infinity gives 0.
    r.gameTimes = std::isfinite(t) && std::fabs(t) < 2.0e9f ? static_cast<int>(std::lround(t)) : 0;
  }
  r.levelId = scene.CurLevel;
  // Both fields carry the same total, and Send passes them as separate arguments.
  r.skillNum = r.skillTotalLevel = world.Get<TrapSkillDataMgr>().GetTotalLevelTimes();
  r.resultId = isSuccess ? kResultWon : kResultLost;
  r.specialKill = scene.SpecialDieNumber;
  r.specialTrapQua = scene.IsUsedSpecialTrap ? 1 : 0;
  int wave = 0;
  if (const MapControl* mc = MapControl::Instance(world))
    if (const EnemySpawner* s = mc->m_EnemySpawner.Get()) wave = s->curWave;
  r.passWave = wave;
  // Losing in wave 4 reports 4 as both passWave and failWave; winning there leaves passWave 4 and
  // sets failWave to 0.
  r.failWave = isSuccess ? 0 : wave;
  // Hit points equal to or above the total count as perfect.
  r.perfectPassId = scene.CurLevelHp >= scene.TotalLevelHp() ? 1 : 0;
  r.adNum = scene.CurLevelVideoNum;
  r.totalChickenNum = scene.chickenTotalAddNum;
  r.useChickenNum = scene.chickenTotalSpendNum;
  r.surplusChickenNum = scene.CurLevelGold;
  const TrapPoolSelectCtrl* pool = TrapPoolSelectCtrl::Instance(world);
  const auto& cards = world.Get<CardDataMgr>();
  for (int id : cards.GetSelectCardList()) {
    if (id <= 1) continue;  // an empty slot of the carried list
    // A carried card without a record is still reported, at level 0.
    const CardDataMgr::CardStruct* card = cards.GetCardStruct(id);
    r.cardInfo.emplace_back(id, card ? card->level : 0, pool ? pool->GetSelectTrapUsedClassNumber(id) : 0,
                            ExtraPicks(world, id));
  }
  return r;
}

void BattleReport::Send(engine::World& world) const {
  // Arguments are matched by position, and neighbouring numbers swapped by mistake could still
  // compile, so keep this order in step with the callee's parameters.
  StatisticsControl::Instance(world).DoStatistics_NormalLevelResult(
      chapterId, fightId, levelId, levelType, userLv, skillNum, resultId, gameTimes, useSkillNum, specialKill,
      specialTrapQua, failWave, passWave, perfectPassId, adNum, totalChickenNum, useChickenNum, surplusChickenNum,
      skillTotalLevel, cardInfo);
}

}  // namespace game
