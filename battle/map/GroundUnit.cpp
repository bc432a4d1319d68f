/*
 * Answers whether a trap fits on this piece, records the traps that stand on it or reach over it,
 * and drives its highlight, wall tween and rest flag. The placement tests read the two trap lists
 * and ask the map about the neighbouring cells. AddTrap and SpendTrap change trapList first and
 * then go through SetOccupy to the map, which handles the covered cells; SetOccupyBool edits this
 * piece's own covering list. Deletion takes a trap out of the lists before the spawner destroys
 * it.
 */
#include "battle/map/GroundUnit.h"

#include <algorithm>

#include "battle/SceneControl.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/map/MapElementCtrl.h"
#include "battle/trap/TrapBox.h"
#include "battle/trap/TrapSpawner.h"
#include "core/data/SecretComboMgr.h"
#include "core/services/PoolManager.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/World.h"

namespace game {

namespace {
// Sent where a cell id is expected, to match no cell: ReplaceWallTween then takes its raising
// branch.
const engine::Vector2 kNoCell{-1.0f, -1.0f};
}  // namespace

// The parent chain comes first, so a piece inside a map finds that map even when another one is
// current. The result can be nullptr, which callers must test.
MapClip* GroundUnit::Map() const {
  if (MapClip* m = GetComponentInParent<MapClip>()) return m;
  if (MapControl* c = MapControl::Instance(world())) return c->m_MapClip.Get();
  return nullptr;
}

// The lists may hold references whose trap is gone; testing r first makes such entries count as no
// trap.
bool GroundUnit::HasTrapOfType(TrapType t) const {
  return std::any_of(trapList.begin(), trapList.end(),
                     [t](const engine::Ref<TrapBox>& r) { return r && r->type() == t; });
}

bool GroundUnit::IsCoveredByType(TrapType t) const {
  return std::any_of(trapOccupyList.begin(), trapOccupyList.end(),
                     [t](const engine::Ref<TrapBox>& r) { return r && r->type() == t; });
}

bool GroundUnit::HasTrap() const {
  return std::any_of(trapList.begin(), trapList.end(),
                     [](const engine::Ref<TrapBox>& r) { return static_cast<bool>(r); });
}

// One wall can hold several Wall_Implant traps as long as their facings differ, while a
// Wall_Replace shuts out every implant and is itself shut out by any. With an implant facing d
// standing here, another facing d is refused but one facing elsewhere still gets base. Every other
// type may stand here once.
bool GroundUnit::GetCenterBool(TrapType t, DirectionType d) const {
  const int ti = static_cast<int>(t);
  // Types numbered outside 1 to 5 fit no piece, and NeedGroundType is not asked about them.
  const bool base = ti >= 1 && ti <= 5 && m_Type == MapClip::NeedGroundType(t);
  if (t == TrapType::Wall_Implant) {
    for (const auto& r : trapList) {
      if (!r) continue;
      if (r->type() == TrapType::Wall_Replace) return false;
      if (r->type() == TrapType::Wall_Implant && r->direction() == d) return false;
    }
    return base;
  }
  if (HasTrapOfType(t)) return false;
  if (t == TrapType::Wall_Replace && HasTrapOfType(TrapType::Wall_Implant)) return false;
  return base;
}

bool GroundUnit::GetOccupyBool(TrapType t, DirectionType d) const {
  bool answer = false;
  for (const auto& r : trapOccupyList) {
    if (!r || r->type() != t) continue;
    answer = t == TrapType::Wall_Implant ? r->direction() == d : true;
  }
  return answer;
}

// Facing counts only for covering implants: a Wall_Implant standing here already fails the first
// test, whichever way it faces.
bool GroundUnit::CompareGroundUnitIsNull(TrapType t, DirectionType d) const {
  if (HasTrapOfType(t)) return false;
  return !GetOccupyBool(t, d);
}

// The local checks run before the map's neighbour check, and all of them must pass. Without a map
// nothing fits.
bool GroundUnit::CompareTrap(const TrapBox& trap) const {
  if (!isAllowAdditions) return false;
  if (GetOccupyBool(trap.type(), trap.direction())) return false;
  const MapClip* map = Map();
  if (!map) return false;
  return map->CompareTrap(true, mapId, trap.m_Struct) && GetCenterBool(trap.type(), trap.direction());
}

// Starts from the map's count for the surrounding cells and reduces it by what is already on this
// piece, never going below 0. On a wall where the map answers 4, one implant standing here and one
// covering it leave 2.
int GroundUnit::CompareTrapNumber(const TrapBox& trap) const {
  if (!isAllowAdditions) return 0;
  const MapClip* map = Map();
  if (!map) return 0;
  int n = map->CompareTrapAroundNumber(mapId, trap.m_Struct);
  const TrapType t = trap.type();
  // On a floor, a trap of the same type, standing or covering, rules the piece out; a trap of
  // another type does not lower the count.
  if (MapClip::IsGroundKind(t)) {
    if (m_Type != GroundType::Ground || HasTrapOfType(t) || IsCoveredByType(t)) return 0;
    return std::max(0, n);
  }
  if (MapClip::IsWallKind(t)) {
    if (m_Type != GroundType::Wall) return 0;
    // A wall replacement needs the whole wall, so one live trap of any type, standing or covering,
    // is enough to refuse it.
    if (t == TrapType::Wall_Replace) {
      const bool anyCover = std::any_of(trapOccupyList.begin(), trapOccupyList.end(),
                                        [](const engine::Ref<TrapBox>& r) { return static_cast<bool>(r); });
      if (HasTrap() || anyCover) return 0;
      return std::max(0, n);
    }
    // Each implant uses up one facing whichever list it is in, and a Wall_Replace in either list
    // ends the count at 0.
    for (const auto& r : trapList) {
      if (!r) continue;
      if (r->type() == TrapType::Wall_Implant) --n;
      if (r->type() == TrapType::Wall_Replace) return 0;
    }
    for (const auto& r : trapOccupyList) {
      if (!r) continue;
      if (r->type() == TrapType::Wall_Implant) --n;
      if (r->type() == TrapType::Wall_Replace) return 0;
    }
    return std::max(0, n);
  }
  return std::max(0, n);
}

// A refused trap changes nothing. An accepted one is listed before the map is told to mark its
// extension.
bool GroundUnit::AddTrap(TrapBox* trap) {
  if (!trap || !CompareTrap(*trap)) return false;
  trapList.emplace_back(trap);
  SetOccupy(true, trap);
  return true;
}

// A trap that is not listed returns before SetOccupy, so a second call has no effect on the
// covered cells. The trap itself is not destroyed here.
void GroundUnit::SpendTrap(TrapBox* trap) {
  if (!trap) return;
  auto it = std::find_if(trapList.begin(), trapList.end(),
                         [trap](const engine::Ref<TrapBox>& r) { return r.Get() == trap; });
  if (it == trapList.end()) return;
  trapList.erase(it);
  SetOccupy(false, trap);
}

void GroundUnit::SetOccupy(bool isOccupy, TrapBox* trap) {
  if (MapClip* map = Map()) map->SetGroundUnitOccupy(mapId, isOccupy, trap);
}

void GroundUnit::SetOccupyBool(TrapBox* trap, bool isOccupy) {
  if (!trap) return;
  auto it = std::find_if(trapOccupyList.begin(), trapOccupyList.end(),
                         [trap](const engine::Ref<TrapBox>& r) { return r.Get() == trap; });
  if (isOccupy) {
    if (it == trapOccupyList.end()) trapOccupyList.emplace_back(trap);
  } else if (it != trapOccupyList.end()) {
    trapOccupyList.erase(it);
  }
}

bool GroundUnit::IsHaveTrapByEnum(TrapEnum e) const {
  return std::any_of(trapList.begin(), trapList.end(),
                     [e](const engine::Ref<TrapBox>& r) { return r && r->trapEnum() == e; });
}

bool GroundUnit::IsBlack() const {
  return world().Get<SecretComboMgr>().CurState() == GameSecretState::Black;
}

void GroundUnit::HideHighlight() {
  if (engine::GameObject* h = heighLightGo.Get()) h->SetActive(false);
}

void GroundUnit::ShowHeighLightArea(const TrapBox& trap, bool isShow) {
  engine::GameObject* h = heighLightGo.Get();
  if (!h) return;
  h->SetActive(isShow && CompareTrapNumber(trap) > 0);
  // The Black state overrides the result above, so no piece is lit while it lasts.
  if (IsBlack()) h->SetActive(false);
}

// isHave is only ever set to true, so one flag can be passed through many pieces to learn whether
// the trap fits on at least one. It is set even when the Black state then hides the highlight.
void GroundUnit::PlayHeighLightAnimation(const TrapBox& trap, bool& isHave) {
  engine::GameObject* h = heighLightGo.Get();
  if (!h) return;
  h->SetActive(false);
  if (CompareTrapNumber(trap) > 0) {
    h->SetActive(true);
    if (auto* anim = h->GetComponent<engine::Animation>()) {
      const char* clip = m_Type == GroundType::Ground ? kGroundClip : kOtherClip;
      anim->Rewind(clip);
      anim->Play(clip);
    }
    isHave = true;
  }
  if (IsBlack()) h->SetActive(false);
}

void GroundUnit::ReplaceWallTween(engine::Vector2 id) {
  if (m_Type != GroundType::Wall || !isAllowAdditions) return;
  if (HasTrapOfType(TrapType::Wall_Replace) || HasTrapOfType(TrapType::Wall_Implant)) return;
  engine::GameObject* part = wallTrans.Get();
  if (!part) return;
  // The previous tween must stop first, or two would move the same part towards different heights.
  if (m_Sequence) m_Sequence->Kill();
  // 1.0f is the raised height, the same one MapBuilder gives the wall part; with its downF of 0
  // the wall sinks by one unit.
  const float to = id == mapId ? downF : 1.0f;
  m_Sequence = engine::Tweens::DoLocalMoveY(part->transform(), to, 0.3f);
  m_Sequence->SetUpdate(true);
}

void GroundUnit::SelectTrapDelete() {
  std::vector<TrapBox*> live;
  for (const auto& r : trapList)
    if (r) live.push_back(r.Get());
  if (live.empty()) return;
  TrapBox* pick = live.front();
  if (m_Type == GroundType::Wall) {
    // The index is valid because live is not empty here and Range must leave out its upper bound.
    pick = live[static_cast<size_t>(world().random().Range(0, static_cast<int>(live.size())))];
  } else if (m_Type == GroundType::Ground) {
    // Only a strictly higher type number replaces the pick, so among equal types the one listed
    // first goes.
    for (TrapBox* t : live)
      if (static_cast<int>(t->type()) > static_cast<int>(pick->type())) pick = t;
  }
  // Unregister before destroying, because SetOccupy still passes the trap to the map.
  SpendTrap(pick);
  TrapSpawner* spawner = TrapSpawner::Instance(world());
  if (spawner) {
    spawner->DestroyTrapBox(pick);
    spawner->OnTrapChangeAction.Raise();
  }
  if (MapClip* map = Map()) map->OnReplaceWallTweenAction.Raise(kNoCell);
}

void GroundUnit::TrapDeleteAll() {
  // A piece that is only covered, with no live trap standing on it, is left as it is.
  if (!HasTrap()) return;
  TrapSpawner* spawner = TrapSpawner::Instance(world());
  MapClip* map = Map();
  // SpendTrap and the covering traps' own cells edit these lists, so walk copies.
  const std::vector<engine::Ref<TrapBox>> standing = trapList;
  for (const auto& r : standing) {
    TrapBox* t = r.Get();
    if (!t) continue;
    SpendTrap(t);
    if (spawner) spawner->DestroyTrapBox(t);
    if (map) map->OnReplaceWallTweenAction.Raise(kNoCell);
  }
  // Copied after the first loop, so it holds only what still covers the piece once the standing
  // traps are gone.
  const std::vector<engine::Ref<TrapBox>> covering = trapOccupyList;
  for (const auto& r : covering) {
    TrapBox* t = r.Get();
    if (!t) continue;
    if (GroundUnit* centre = t->curGroundUnit.Get()) centre->SpendTrap(t);
    SetOccupyBool(t, false);  // a trap whose centre forgot it still leaves this piece
    if (spawner) spawner->DestroyTrapBox(t);
    if (map) map->OnReplaceWallTweenAction.Raise(kNoCell);
  }
}

void GroundUnit::FireBoss_RestTrap(float restTime, const engine::GameObject* effect) {
  isRestTrap = true;
  engine::Ref<engine::GameObject> copy;
  if (effect) {
    engine::GameObject* go = world().Get<PoolManager>().GetObject(effect);
    if (go) {
      // A wall's top is one unit above its position, so the effect is lifted onto it.
      const float lift = m_Type == GroundType::Wall ? 1.0f : 0.0f;
      go->transform().SetPosition(transform().position() + engine::Vector3{0.0f, lift, 0.0f});
      go->SetActive(true);
      copy = go;
    }
  }
  // The effect is held by reference: if it is gone when the time is up, only the flag is cleared.
  // The rest also runs its course when no effect was given or obtained.
  Invoke(
      [this, copy] {
        isRestTrap = false;
        if (engine::GameObject* go = copy.Get()) world().Get<PoolManager>().RecycleObject(go);
      },
      restTime);
}

// A trap rests as a whole: when its centre piece rests, each piece it covers reports rest too,
// though its own flag is not set.
bool GroundUnit::IsFullRestTrap() const {
  if (isRestTrap) return true;
  for (const auto& r : trapOccupyList) {
    if (!r) continue;
    if (const GroundUnit* centre = r->curGroundUnit.Get(); centre && centre->isRestTrap) return true;
  }
  return false;
}

MapElementCtrl* GroundUnit::ElementCtrl() {
  if (!elementCtrl) elementCtrl = GetComponent<MapElementCtrl>();
  return elementCtrl.Get();
}

void GroundUnit::SetElementMaterial(int difficultyId) {
  if (MapElementCtrl* c = ElementCtrl()) c->ElementMaterialChange(difficultyId);
}

// Clears only this piece's lists, without SpendTrap, so the traps themselves and their marks on
// other cells stay. That suits a reset in which the other pieces are cleared as well.
void GroundUnit::UnitFormat() {
  HideHighlight();
  trapList.clear();
  trapOccupyList.clear();
}

// Every enabling forgets the registered traps, so add traps only once the piece is active.
void GroundUnit::OnEnable() {
  HideHighlight();
  if (engine::GameObject* h = heighLightGo.Get())
    if (auto* anim = h->GetComponent<engine::Animation>()) anim->SetPlayAutomatically(false);
  trapList.clear();
  trapOccupyList.clear();
  isRestTrap = false;
}

void GroundUnit::OnPointerClick(engine::PointerEventData&) { OnTouch(); }

void GroundUnit::OnTouch() {
  if (HasTrap()) return;
  if (TrapSpawner* spawner = TrapSpawner::Instance(world())) spawner->CloseTrapUIAndTrapBox();
  if (SceneControl* sc = SceneControl::Instance(world())) sc->ChangeTimeScale();
  if (MapClip* map = Map()) map->OnReplaceWallTweenAction.Raise(kNoCell);
}

// Covers the values a template sets; the cell id and position, trap lists, running tween and rest
// flag are left out because they are filled at run time.
void GroundUnit::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_Type", m_Type);
  v.Field("isAllowAdditions", isAllowAdditions);
  v.Field("wallTrans", wallTrans);
  v.Field("downF", downF);
  v.Field("heighLightGo", heighLightGo);
  v.Field("elementCtrl", elementCtrl);
  v.Field("isChangeUnit", isChangeUnit);
  v.Field("tagertUnitPrefabId", tagertUnitPrefabId);
  v.Field("modeList", modeList);
  v.Field("waitTime_1", waitTime_1);
  v.Field("waitTime_2", waitTime_2);
  v.Field("waitTime_3", waitTime_3);
  v.Field("isCreateEffect_1", isCreateEffect_1);
  v.Field("isCreateEffect_2", isCreateEffect_2);
}

}  // namespace game
