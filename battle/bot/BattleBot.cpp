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
#include "battle/trap/TrapSpawner.h"
#include "battle_ui/TrapPoolSelectCtrl.h"
#include "core/config/ConfigAssetsMgr.h"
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

}  // namespace

std::vector<engine::Vector2> BattleBot::PathCells(engine::World& world) {
  std::vector<engine::Vector2> cells;
  MapControl* mc = MapControl::Instance(world);
  MapClip* map = mc ? mc->m_MapClip.Get() : nullptr;
  EnemySpawner* spawner = mc ? mc->m_EnemySpawner.Get() : nullptr;
  if (!map || !spawner) return cells;
  for (const auto& ref : spawner->newWayPointList) {
    WayPoint* path = ref.Get();
    if (!path) continue;
    const std::vector<engine::Vector3>& points = path->GetWayPoint();
    for (size_t i = 0; i < points.size(); ++i) {
      const engine::Vector2 to = map->GetMapIdByPos(points[i]);
      engine::Vector2 at = i == 0 ? to : map->GetMapIdByPos(points[i - 1]);
      // Corner points may be far apart: walk the cells between them, one axis step at a time.
      for (int guard = 0; guard < 256 && !(at == to); ++guard) {
        if (!Contains(cells, at)) cells.push_back(at);
        if (at.x != to.x) at.x += to.x > at.x ? 1.0f : -1.0f;
        else at.y += to.y > at.y ? 1.0f : -1.0f;
      }
      if (!Contains(cells, to)) cells.push_back(to);
    }
  }
  return cells;
}

int BattleBot::PlaceAffordableTraps() {
  engine::World& w = world();
  SceneControl* sc = SceneControl::Instance(w);
  TrapSpawner* traps = TrapSpawner::Instance(w);
  MapControl* mc = MapControl::Instance(w);
  MapClip* map = mc ? mc->m_MapClip.Get() : nullptr;
  if (!sc || !traps || !map) return 0;
  const std::vector<engine::Vector2> path = PathCells(w);
  std::vector<engine::Vector2> beside;
  for (engine::Vector2 p : path)
    for (DirectionType d : kDirections)
      if (const engine::Vector2 n = MapClip::StepId(p, d); !Contains(path, n) && !Contains(beside, n)) beside.push_back(n);

  int placed = 0;
  for (bool progress = true; progress;) {
    progress = false;
    // Dearest first: the strongest traps cost the most.
    std::vector<const TrapInfo*> offer;
    for (int id : traps->CatalogueIds()) {
      if (!Carried(w, id)) continue;
      if (const TrapInfo* info = traps->GetTempTrapInfo(id);
          info && info->value <= sc->CurLevelGold && !traps->IsFullLimit(id) && HasTemplate(w, *info))
        offer.push_back(info);
    }
    std::stable_sort(offer.begin(), offer.end(), [](const TrapInfo* a, const TrapInfo* b) { return a->value > b->value; });
    for (const TrapInfo* info : offer) {
      const int id = static_cast<int>(info->trapEnum);
      const bool floor = MapClip::IsGroundKind(info->trapType);
      for (engine::Vector2 cellId : floor ? path : beside) {
        GroundUnit* cell = map->GetGroundUnitByMapId(cellId);
        if (!cell || !cell->isAllowAdditions || cell->HasTrap()) continue;
        // A wall trap faces the path cell next to it first.
        std::vector<DirectionType> order;
        if (!floor)
          for (DirectionType d : kDirections)
            if (Contains(path, MapClip::StepId(cellId, d))) order.push_back(d);
        for (DirectionType d : kDirections)
          if (std::find(order.begin(), order.end(), d) == order.end()) order.push_back(d);
        for (DirectionType d : order) {
          if (traps->PlaceTrap(id, cell, d)) {
            ++placed;
            progress = true;
            break;
          }
        }
        if (progress) break;
      }
      if (progress) break;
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
  for (auto& ref : choice->itemList)
    if (UIWaveSelectItem* item = ref.Get(); item && item->gameObject()->activeSelf()) {
      choice->OnItemSelect(*item);
      return;
    }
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
}

}  // namespace game
