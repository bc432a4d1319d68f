/*
 * Swaps marked ground pieces for copies of their replacement templates while keeping the map's
 * lists and cells in step. ChangeMapCell does one swap: it makes and checks the copy, picks the
 * timing from both types, takes the old piece out of the model, then puts the new one in. The
 * model changes at once, while destroying the old piece and moving the new one may wait, so for a
 * time the new piece is registered but still parked far away.
 */
#include "battle/world/MapChange.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/SceneControl.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/MapCell.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "core/config/LevelInfo.h"
#include "core/services/Delay.h"
#include "core/services/PoolManager.h"
#include "core/sound/SoundSys.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace game {

namespace {

bool IsOpen(GroundType t) { return t == GroundType::Empty || t == GroundType::Water; }

// Run now when the wait is none, else after it on the host's scaled time (now as well when the
// host cannot wait, so a swap never stops half-way).
void After(GroundUnit& host, float seconds, const std::function<void()>& fn) {
  // A wait of 0 runs fn inside this call, before After returns, so a caller must not go on using
  // what fn destroys.
  if (seconds <= 0.0f || Delay::DelayInvoke(&host, fn, seconds, true) == 0) fn();
}

void ShowEffect(engine::World& world, const engine::GameObject* effect, engine::Vector3 at, SoundType sound) {
  if (effect) {
    if (engine::GameObject* copy = world.Get<PoolManager>().GetObject(effect)) {
      copy->transform().SetPosition(at);
      copy->SetActive(true);
    }
  }
  if (SoundSys* s = SoundSys::Instance(world)) s->PlaySoundByType(sound);
}

void Erase(std::vector<engine::Ref<GroundUnit>>& list, const GroundUnit* unit) {
  std::erase_if(list, [unit](const engine::Ref<GroundUnit>& r) { return r.Get() == unit; });
}

}  // namespace

// Empty and Water count as open. Ground to Empty is Quick, Empty to Wall is Slow, Empty to Water
// is Silent, and Wall to Wall is Slow.
MapChange::Pace MapChange::PaceOf(GroundType oldType, GroundType newType) {
  if (IsOpen(oldType)) return IsOpen(newType) ? Pace::Silent : Pace::Slow;
  if (IsOpen(newType)) return Pace::Quick;
  // Ground or wall into ground or wall: only a wall sinking into ground is quick.
  return oldType == GroundType::Wall && newType == GroundType::Ground ? Pace::Quick : Pace::Slow;
}

MapChange::Timing MapChange::TimingOf(Pace pace) {
  switch (pace) {
    // In a slow swap the new piece's effect starts at once, the old piece goes at 1.8 s and the
    // new one lands at 2.0 s.
    case Pace::Slow: return {1.8f, 0.0f, 2.0f, false, true};
    case Pace::Quick: return {0.0f, 0.0f, 0.0f, true, false};
    case Pace::Silent: return {0.0f, 0.0f, 0.0f, false, false};
  }
  return {};
}

void MapChange::ReplaceMapCellGroundUnit(MapClip& map) {
  // A trace of the swap, not a fault: it stays out of the error lines of ordinary play.
  engine::Log::Debug("cellList.count = " + std::to_string(map.cellList.size()));
  // A swap edits the slots of the cell it works on (never the list itself); read them first.
  for (size_t i = 0; i < map.cellList.size(); ++i) {
    GroundUnit* floor = map.cellList[i].floor.Get();
    GroundUnit* wall = map.cellList[i].wall.Get();
    // When a floor exists the wall is not looked at, even if the floor is unmarked and
    // ChangeMapCell refuses it.
    if (floor) ChangeMapCell(*floor);
    else if (wall) ChangeMapCell(*wall);
  }
}

bool MapChange::ChangeMapCell(GroundUnit& unit) {
  if (!unit.isChangeUnit) return false;
  engine::World& world = unit.world();
  MapControl* control = MapControl::Instance(world);
  const engine::GameObject* tmpl = control ? control->GetGroundPrefab(unit.tagertUnitPrefabId) : nullptr;
  if (!tmpl) {
    engine::Log::Error("替换地块不存在");
    return false;
  }
  MapClip* map = unit.Map();
  if (!map) {
    engine::Log::Error("MapChange: the piece at " + MapCell::IdText(unit.mapId) + " belongs to no map");
    return false;
  }
  engine::GameObject* copy = world.Instantiate(*tmpl, unit.transform().parent());
  GroundUnit* fresh = copy->GetComponent<GroundUnit>();
  if (!fresh) {
    engine::Log::Error("MapChange: replacement " + copy->name() + " carries no GroundUnit");
    // The copy already hangs under the old piece's parent, so it has to go before the swap is
    // given up.
    world.DestroyImmediate(copy);
    return false;
  }
  copy->transform().SetLocalRotation(engine::Quaternion::identity());
  copy->transform().SetPosition(kParkPosition);
  // CreateNewGroundUnit finds the cell by this id, so it must be copied before that call.
  fresh->mapId = unit.mapId;
  if (const SceneControl* sc = SceneControl::Instance(world))
    if (const LevelInfo* row = sc->GetCurLevelInfo()) fresh->SetElementMaterial(row->modelDifficulty);

  // Traps go only after the last check that can refuse the swap, so a false return leaves the old
  // piece as it was.
  unit.TrapDeleteAll();
  const Timing t = TimingOf(PaceOf(unit.m_Type, fresh->m_Type));
  SetEffectDestribe(unit, t.waitTime_1, t.waitTime_2, t.waitTime_3, t.isCreateEffect_1, t.isCreateEffect_2);
  if (unit.isCreateEffect_1)
    ShowEffect(world, control->groundUnitHideEffect.Get(), unit.mapPosition, SoundType::Map_Disappear);
  // Copy these out first: with a wait of 0 DeleteGroundUnit hands the old piece to Destroy within
  // the call, so it is not read afterwards.
  const bool createEffect = unit.isCreateEffect_2;
  const float showAfter = unit.waitTime_2, placeAfter = unit.waitTime_3;
  DeleteGroundUnit(*map, unit, unit.waitTime_1);
  CreateNewGroundUnit(*map, *fresh, createEffect, showAfter, placeAfter);
  return true;
}

void MapChange::SetEffectDestribe(GroundUnit& unit, float time_1, float time_2, float time_3, bool isCreate_1,
                                  bool isCreate_2) {
  unit.waitTime_1 = time_1;
  unit.waitTime_2 = time_2;
  unit.waitTime_3 = time_3;
  unit.isCreateEffect_1 = isCreate_1;
  unit.isCreateEffect_2 = isCreate_2;
}

void MapChange::QuakeInitPosition(GroundUnit& unit, bool isCreateEffect, engine::Vector3 position, float time_1,
                                  float time_2) {
  // The waits hold a Ref, so a piece that is gone when the time comes is skipped rather than
  // touched.
  engine::Ref<GroundUnit> ref(&unit);
  if (isCreateEffect) {
    After(unit, time_1, [ref, position] {
      GroundUnit* g = ref.Get();
      if (!g) return;
      const MapControl* control = MapControl::Instance(g->world());
      ShowEffect(g->world(), control ? control->groundUnitShowEffect.Get() : nullptr, position,
                 SoundType::Map_Create);
    });
  }
  After(unit, time_2, [ref, position] {
    GroundUnit* g = ref.Get();
    if (!g) return;
    if (!g->modeList.empty()) {
      const int pick = g->world().random().Range(0, static_cast<int>(g->modeList.size()));
      // At most one model stays on; a piece with an empty modeList keeps its look.
      for (size_t i = 0; i < g->modeList.size(); ++i)
        if (engine::GameObject* m = g->modeList[i].Get()) m->SetActive(static_cast<int>(i) == pick);
    }
    g->transform().SetPosition(position);
    // mapPosition must follow the move, because a later quick swap shows its hide effect there.
    g->mapPosition = position;
  });
}

void MapChange::DeleteGroundUnit(MapClip& map, GroundUnit& oldUnit, float waitTime) {
  // The lists, cells and wall-tween handlers let go of the piece now, though in a slow swap the
  // object itself stands for another 1.8 s.
  Erase(map.groundList, &oldUnit);
  Erase(map.floorList, &oldUnit);
  Erase(map.wallList, &oldUnit);
  for (MapCell& cell : map.cellList) cell.SpendGroundUnit(&oldUnit);
  map.OnReplaceWallTweenAction.RemoveAll(&oldUnit);
  engine::Ref<engine::GameObject> go(oldUnit.gameObject());
  After(oldUnit, waitTime, [go] {
    if (engine::GameObject* g = go.Get()) g->world().Destroy(g);
  });
}

void MapChange::CreateNewGroundUnit(MapClip& map, GroundUnit& newUnit, bool isCreate, float waitTime_1,
                                    float waitTime_2) {
  (newUnit.m_Type == GroundType::Wall ? map.wallList : map.floorList).emplace_back(&newUnit);
  map.groundList.emplace_back(&newUnit);
  MapCell* cell = map.GetMapCell(newUnit.mapId);
  if (!cell) {
    engine::Log::Error("MapChange: no cell " + MapCell::IdText(newUnit.mapId) + " for the new piece");
    return;
  }
  cell->AddGroundUnit(&newUnit);
  QuakeInitPosition(newUnit, isCreate, cell->mapPosition, waitTime_1, waitTime_2);
}

}  // namespace game
