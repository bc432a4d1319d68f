#include "battle/bot/BattleBot.h"

#include "battle_ui/buff/PlayingBuffDlg.h"
#include "battle_ui/buff/RecoveryHpTip.h"
#include "battle_ui/wave/UIWaveSelectItem.h"
#include "battle_ui/wave/WaveSelectDlg.h"
#include "core/ui/UIMgr.h"

#include <algorithm>
#include <cmath>

#include "battle/SceneControl.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/map/WayPoint.h"
#include "battle/spawner/EnemyBatch.h"
#include "battle/trap/TrapSpawner.h"
#include "battle_ui/TrapPoolSelectCtrl.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/EnemyConfig.h"
#include "core/config/WaveSelectConfig.h"
#include "core/data/CardDataMgr.h"
#include "core/data/DataTables.h"
#include "core/services/GameManager.h"
#include "engine/World.h"

namespace game {

namespace {

constexpr DirectionType kDirections[] = {DirectionType::Forward, DirectionType::Right, DirectionType::Back,
                                         DirectionType::Left};

bool Contains(const std::vector<engine::Vector2>& list, engine::Vector2 id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

bool HasTemplate(engine::World& world, const TrapInfo& info) {
  const ConfigAssetsMgr* config = ConfigAssetsMgr::Find(world);
  if (!config || !config->_trapModeListConfig.modeList) return false;
  // The belt's shot items are in the catalogue too, but the trap pool never sells them.
  if (config->_trapConfigPro && !config->_trapConfigPro->GetCardList(static_cast<int>(info.trapEnum)).empty())
    return false;
  for (const ModeObject& m : *config->_trapModeListConfig.modeList)
    if (!m.missing() && m.name() == info.prefabName) return true;
  return false;
}

// A player places only the cards carried into the battle (all of them where no pool is shown).
bool Carried(engine::World& world, int id) {
  const TrapPoolSelectCtrl* pool = TrapPoolSelectCtrl::Instance(world);
  if (!pool || !pool->usedTrapIdList || pool->usedTrapIdList->empty()) return true;
  const std::vector<int>& carried = *pool->usedTrapIdList;
  return std::find(carried.begin(), carried.end(), id) != carried.end();
}

// The cells of one path, in walking order, each once.
std::vector<engine::Vector2> CellsOf(MapClip& map, WayPoint& path) {
  std::vector<engine::Vector2> cells;
  const std::vector<engine::Vector3>& points = path.GetWayPoint();
  for (size_t i = 0; i < points.size(); ++i) {
    const engine::Vector2 to = map.GetMapIdByPos(points[i]);
    engine::Vector2 at = i == 0 ? to : map.GetMapIdByPos(points[i - 1]);
    // Corner points may be far apart: walk the cells between them, one axis step at a time.
    for (int guard = 0; guard < 256 && !(at == to); ++guard) {
      if (!Contains(cells, at)) cells.push_back(at);
      if (at.x != to.x) at.x += to.x > at.x ? 1.0f : -1.0f;
      else at.y += to.y > at.y ? 1.0f : -1.0f;
    }
    if (!Contains(cells, to)) cells.push_back(to);
  }
  return cells;
}

constexpr float kBossWeight = 12.0f;

// A path cell with the number of enemies still to come that walk over it, and the direction
// they come from.
struct PathCell {
  engine::Vector2 id;
  float weight = 0.0f;
  DirectionType from = DirectionType::Back;
};

DirectionType Towards(engine::Vector2 a, engine::Vector2 b) {
  for (DirectionType d : kDirections)
    if (MapClip::StepId(a, d) == b) return d;
  return DirectionType::Back;
}

// The cells of the paths in force, weighted by the enemies of the running and the coming waves
// that walk them (every path counts once when no wave is left), heaviest first.
std::vector<PathCell> WeightedPathCells(engine::World& world) {
  std::vector<PathCell> out;
  MapControl* mc = MapControl::Instance(world);
  MapClip* map = mc ? mc->m_MapClip.Get() : nullptr;
  EnemySpawner* spawner = mc ? mc->m_EnemySpawner.Get() : nullptr;
  if (!map || !spawner) return out;
  std::vector<float> pathWeight(spawner->newWayPointList.size(), 0.0f);
  const ConfigAssetsMgr* config = ConfigAssetsMgr::Find(world);
  const EnemyConfig* enemies = config ? config->_enemyConfig.get() : nullptr;
  const int mode = spawner->_levelInfo.modelDifficulty;
  const int first = std::max(0, spawner->curWave - (spawner->isWaveStay ? 1 : 0));
  for (int w = first; w < spawner->WaveCount(); ++w)
    for (const auto& ref : spawner->enemyWaveList[static_cast<size_t>(w)].batchList)
      if (const EnemyBatch* batch = ref.Get();
          batch && batch->wayPointID >= 0 && static_cast<size_t>(batch->wayPointID) < pathWeight.size())
        for (const BatchItemInfo& item : batch->batchItemList) {
          // The boss decides the battle: its path counts as much as a crowd.
          const EnemyInfo* row = enemies ? enemies->GetInfo(mode, item.enemyId) : nullptr;
          pathWeight[static_cast<size_t>(batch->wayPointID)] +=
              row && row->enemyType == EnemyType::Boss ? kBossWeight : 1.0f;
        }
  const bool none = std::all_of(pathWeight.begin(), pathWeight.end(), [](float v) { return v <= 0.0f; });
  for (size_t i = 0; i < spawner->newWayPointList.size(); ++i) {
    WayPoint* path = spawner->newWayPointList[i].Get();
    const float weight = none ? 1.0f : pathWeight[i];
    if (!path || weight <= 0.0f) continue;
    const std::vector<engine::Vector2> cells = CellsOf(*map, *path);
    for (size_t c = 0; c < cells.size(); ++c) {
      auto it = std::find_if(out.begin(), out.end(), [&](const PathCell& p) { return p.id == cells[c]; });
      if (it == out.end()) {
        out.push_back({cells[c], 0.0f, c > 0 ? Towards(cells[c], cells[c - 1]) : DirectionType::Back});
        it = out.end() - 1;
      }
      it->weight += weight;
    }
  }
  // Heaviest first; among equals the cells nearer the born points, where enemies are met first.
  std::stable_sort(out.begin(), out.end(), [](const PathCell& a, const PathCell& b) { return a.weight > b.weight; });
  return out;
}

// How much a wave buff helps the bot's traps: more damage or faster strikes for the traps it
// places, all traps before a class and a class before one trap; others least.
int BuffScore(engine::World& world, int buffId) {
  const ConfigAssetsMgr* config = ConfigAssetsMgr::Find(world);
  const WaveSelectInfo* row = config && config->_waveSelectConfig ? config->_waveSelectConfig->GetInfo(buffId) : nullptr;
  if (!row) return 0;
  int reach = 1;
  if (row->type == AdditionType::ClassOfTrap) reach = row->additionId == 3 ? 4 : 3;
  if (row->type == AdditionType::AloneTrap) reach = Carried(world, row->additionId) ? 2 : 0;
  int gain = 1;
  if (row->upType == UpType::Damage) gain = 4;
  if (row->upType == UpType::CD) gain = 3;
  if (row->upType == UpType::LimitNum || row->upType == UpType::ThroughNum) gain = 2;
  return reach * gain * 100 + row->additionValue;
}

}  // namespace

std::vector<engine::Vector2> BattleBot::PathCells(engine::World& world) {
  std::vector<engine::Vector2> cells;
  MapControl* mc = MapControl::Instance(world);
  MapClip* map = mc ? mc->m_MapClip.Get() : nullptr;
  EnemySpawner* spawner = mc ? mc->m_EnemySpawner.Get() : nullptr;
  if (!map || !spawner) return cells;
  for (const auto& ref : spawner->newWayPointList)
    if (WayPoint* path = ref.Get())
      for (engine::Vector2 c : CellsOf(*map, *path))
        if (!Contains(cells, c)) cells.push_back(c);
  return cells;
}

// A trap that stays strikes again and again over a battle; a single-use one once.
constexpr float kSingleUseShare = 0.04f;

float BattleBot::TrapWorth(const TrapInfo& t) {
  if (t.value <= 0) return 0.0f;
  const float shots = static_cast<float>(std::max(1, t.bulletNumber));
  const float crowd = static_cast<float>(std::clamp(t.attackNumber, 1, 3));
  float hit = t.damage * shots * (1.0f + 0.25f * (crowd - 1.0f));
  // A single-use trap strikes once; a burning one keeps hurting after the flames.
  if (t.functionType == TrapFunctionType::Consume) return hit * kSingleUseShare / static_cast<float>(t.value);
  hit *= 1.0f + t.continueDamageMul;
  return hit / std::max(1.0f, t.cd) / static_cast<float>(t.value);
}

void BattleBot::ChooseCards(engine::World& world) {
  CardDataMgr& cards = world.Get<CardDataMgr>();
  const TrapConfig& table = world.Get<DataTables>().trapConfig();
  std::vector<int> owned = cards.GetAllUnLockedTrapList();
  auto worth = [&](int id) {
    const CardDataMgr::CardStruct* c = cards.GetCardStruct(id);
    const TrapInfo* row = table.GetInfo(id, c ? c->level : 1);
    return row ? TrapWorth(*row) : 0.0f;
  };
  std::stable_sort(owned.begin(), owned.end(), [&](int a, int b) { return worth(a) > worth(b); });
  const auto most = static_cast<size_t>(TrapPoolSelectCtrl::kMaxCarried);
  if (owned.size() > most) owned.resize(most);
  if (!owned.empty()) cards.SetSelectCardList(owned);
}

int BattleBot::PlaceAffordableTraps() {
  if (!placeTraps) return 0;
  engine::World& w = world();
  SceneControl* sc = SceneControl::Instance(w);
  TrapSpawner* traps = TrapSpawner::Instance(w);
  MapControl* mc = MapControl::Instance(w);
  MapClip* map = mc ? mc->m_MapClip.Get() : nullptr;
  if (!sc || !traps || !map) return 0;
  const std::vector<PathCell> path = WeightedPathCells(w);
  auto onPath = [&](engine::Vector2 id) {
    return std::any_of(path.begin(), path.end(), [&](const PathCell& p) { return p.id == id; });
  };
  // Wall spots: a cell beside the path facing a path cell, as heavy as the cell it faces.
  struct WallSpot {
    engine::Vector2 id;
    DirectionType facing;
  };
  std::vector<WallSpot> beside;
  for (const PathCell& p : path)
    for (DirectionType d : kDirections)
      if (const engine::Vector2 n = MapClip::StepId(p.id, d); !onPath(n))
        beside.push_back({n, Towards(n, p.id)});

  int placed = 0;
  for (bool progress = true; progress;) {
    progress = false;
    // The most damage for the gold first.
    std::vector<const TrapInfo*> offer;
    for (int id : traps->CatalogueIds()) {
      if (!Carried(w, id)) continue;
      if (const TrapInfo* info = traps->GetTempTrapInfo(id);
          info && info->value <= sc->CurLevelGold && !traps->IsFullLimit(id) && HasTemplate(w, *info))
        offer.push_back(info);
    }
    std::stable_sort(offer.begin(), offer.end(),
                     [](const TrapInfo* a, const TrapInfo* b) { return TrapWorth(*a) > TrapWorth(*b); });
    for (const TrapInfo* info : offer) {
      const int id = static_cast<int>(info->trapEnum);
      if (MapClip::IsGroundKind(info->trapType)) {
        for (const PathCell& p : path) {
          GroundUnit* cell = map->GetGroundUnitByMapId(p.id);
          if (!cell || !cell->isAllowAdditions || cell->HasTrap()) continue;
          // A floor trap faces the way the enemies come from: a spring board throws them back,
          // a mower runs into them.
          std::vector<DirectionType> order{p.from};
          for (DirectionType d : kDirections)
            if (d != p.from) order.push_back(d);
          for (DirectionType d : order)
            if (traps->PlaceTrap(id, cell, d)) {
              progress = true;
              break;
            }
          if (progress) break;
        }
      } else {
        for (const WallSpot& s : beside) {
          GroundUnit* cell = map->GetGroundUnitByMapId(s.id);
          if (!cell || !cell->isAllowAdditions || cell->HasTrap()) continue;
          if (traps->PlaceTrap(id, cell, s.facing)) {
            progress = true;
            break;
          }
        }
      }
      if (progress) {
        ++placed;
        break;
      }
    }
  }
  placedCount += placed;
  return placed;
}

void BattleBot::AnswerDialogs() {
  UIMgr* ui = UIMgr::Instance(world());
  if (!ui) return;
  // The start buff is declined: the bot pays for traps only.
  if (ui->IsShowByDlg(UIDlgId::PlayingBuffDlg))
    if (auto* buff = dynamic_cast<PlayingBuffDlg*>(ui->FindDlg(UIDlgId::PlayingBuffDlg)))
      buff->Btn_OnCloseClick();
  // The house repair before the last wave is declined too.
  if (ui->IsShowByTip(UITipId::RecoveryHpTip))
    if (auto* repair = dynamic_cast<RecoveryHpTip*>(ui->FindTip(UITipId::RecoveryHpTip)))
      repair->Btn_OnContinueClick();
  // The wave choice: open the offers, then take the first one shown.
  if (!ui->IsShowByDlg(UIDlgId::WaveSelectDlg)) return;
  auto* choice = dynamic_cast<WaveSelectDlg*>(ui->FindDlg(UIDlgId::WaveSelectDlg));
  if (!choice) return;
  if (!choice->IsChoosing()) {
    if (!choice->isPointOpenAll) choice->Btn_OnOpendAllCardClick();
    return;
  }
  UIWaveSelectItem* best = nullptr;
  int bestScore = -1;
  for (auto& ref : choice->itemList)
    if (UIWaveSelectItem* item = ref.Get(); item && item->gameObject()->activeSelf())
      if (const int score = BuffScore(world(), item->index); score > bestScore) {
        best = item;
        bestScore = score;
      }
  if (best) choice->OnItemSelect(*best);
}

void BattleBot::Update() {
  engine::World& w = world();
  if (answerDialogs) AnswerDialogs();
  SceneControl* sc = SceneControl::Instance(w);
  TrapPoolSelectCtrl* pool = TrapPoolSelectCtrl::Instance(w);
  // The bot takes the carried cards as they are.
  if (pool && pool->IsChoosing() && pool->usedTrapIdList && !pool->usedTrapIdList->empty()) pool->FinishSelect();
  if (!sc || !sc->IsFinishSelect) return;
  GameManager& gm = w.Get<GameManager>();
  if (!gm.IsPlaying()) {
    // Prepared and not started: the pre-battle clock runs. One round of buying per pause.
    if (!sc->isStartStatictisTime || !sc->isSelectTrap) {
      placedThisPause_ = false;
      return;
    }
    if (!placedThisPause_) PlaceAffordableTraps();
    placedThisPause_ = true;
    if (autoStart) {
      if (pool)
        pool->Btn_OnStartGame();
      else
        gm.StartGame();
    }
    return;
  }
  const bool between = pool && pool->IsBetweenWaves();
  if (between && !placedThisPause_) {
    PlaceAffordableTraps();
    // Placed what it can: no need to wait out the count-down.
    if (autoStart) pool->StartNextWaveNow();
  }
  placedThisPause_ = between;
  // During a wave the kill rewards pile up: spend them now and then, as a player does.
  if (!between && !gm.IsPause()) {
    buyClock_ += w.time().deltaTime;
    if (buyClock_ >= kBuyInterval) {
      buyClock_ = 0.0f;
      PlaceAffordableTraps();
    }
  }
}

}  // namespace game
