/*
 * Three pieces of state carry the work: the catalogue rows in tempTrapInfoDic, the live traps in
 * trapItemList and the single trap being edited in tempTrap. InitTrapListInfo has to run first,
 * because an id without a catalogue row yields no trap. CreateTrapById then puts a new trap into
 * tempTrap and the live list, TrapMove carries it from cell to cell, and StopNewTrapDrag either
 * destroys it or opens the panel, whose buttons finish the purchase. Default traps take a
 * separate, delayed path that does not go through tempTrap. Traps, cells and the panel are held as
 * Refs that turn empty when their object dies, so they are tested before use.
 */
#include "battle/trap/TrapSpawner.h"

#include <algorithm>
#include <string>

#include "battle/SceneControl.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/trap/TrapBox.h"
#include "battle/trap/TrapBoxUI.h"
#include "battle/trap/TrapBox_LawnMower.h"
#include "battle/trap/TrapLinks.h"
#include "battle_ui/NoviceGuideMgr.h"
#include "core/services/Factory.h"
#include "core/ui/UIIds.h"
#include "core/ui/UIMgr.h"
#include "battle/trap/TrapTrigger.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/DeBuffInfo.h"
#include "core/config/TrapConfig.h"
#include "core/data/CardDataMgr.h"
#include "core/data/LevelDataMgr.h"
#include "core/services/Delay.h"
#include "core/services/PoolManager.h"
#include "core/sound/SoundSys.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/MaterialLibrary.h"
#include "engine/PhysicsWorld.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "platform/ComponentSlot.h"

namespace game {

namespace {

// Sent through OnReplaceWallTweenAction where no cell is meant, so that no wall stays lowered.
const engine::Vector2 kNoCell{-1.0f, -1.0f};

// Null when the scene has no map control or no map is loaded; callers test the result before using
// it.
MapClip* CurrentMap(engine::World& w) {
  MapControl* maps = MapControl::Instance(w);
  return maps ? maps->m_MapClip.Get() : nullptr;
}

}  // namespace

TrapSpawner* TrapSpawner::Instance() { return Instance(engine::World::Current()); }

TrapSpawner* TrapSpawner::Instance(engine::World& world) {
  auto* slot = world.TryGet<ComponentSlot<TrapSpawner>>();
  return slot ? slot->instance.Get() : nullptr;
}

// conveyorTween_ is left out on purpose of ownership: each spawner kills its own tween in
// OnDestroy, so a copy must not hold the original's handle.
TrapSpawner::TrapSpawner(const TrapSpawner& o)
    : Behaviour(o),
      boxUI(o.boxUI),
      smokeEffect(o.smokeEffect),
      conveyorMat(o.conveyorMat),
      overSelectEffect(o.overSelectEffect),
      waitShowTime(o.waitShowTime),
      audioClipPlayTime(o.audioClipPlayTime) {}

void TrapSpawner::Awake() {
  world().Get<ComponentSlot<TrapSpawner>>().instance = this;
  // Trap volumes listen for enemies only: contacts with other traps and with the cells under
  // them would be delivered every frame for nothing.
  auto& physics = world().Get<engine::PhysicsWorld>();
  physics.SetLayerCollision(engine::Layers::TrapBox, engine::Layers::TrapBox, false);
  physics.SetLayerCollision(engine::Layers::TrapBox, engine::Layers::GroundUnit, false);
  // Everything below serves the conveyor alone, so a scene that names no material stops here.
  if (conveyorMat.empty()) return;
  auto& lib = world().Get<engine::MaterialLibrary>();
  std::shared_ptr<engine::Material> mat = lib.Find(conveyorMat);
  if (!mat) mat = lib.Create(conveyorMat);
  // The tween runs from this offset, (0, 1), down to (0, 0) in one second and then restarts. On a
  // repeating texture both ends look alike, so the jump back does not show.
  mat->SetMainTextureOffset({0.0f, 1.0f});
  // Both lambdas hold the shared_ptr, which keeps the material alive as long as the tween can call
  // them.
  conveyorTween_ = engine::Tweens::DoVector2(
      this, [mat] { return mat->mainTextureOffset(); }, [mat](engine::Vector2 o) { mat->SetMainTextureOffset(o); },
      {0.0f, 0.0f}, 1.0f);
  conveyorTween_->SetEase(engine::Ease::Linear)->SetLoops(-1, engine::LoopType::Restart)->SetUpdate(true);
}

void TrapSpawner::OnDestroy() {
  if (conveyorTween_) conveyorTween_->Kill();
}

// ---- catalogue ----

void TrapSpawner::InitConfig() {
  // Without a config manager both tables become null, so every user of them has to test first.
  const ConfigAssetsMgr* config = ConfigAssetsMgr::Find(world());
  _trapConfig = config ? config->_trapConfig : nullptr;
  _trapConfigPro = config ? config->_trapConfigPro : nullptr;
}

// The catalogue works on copies, so changing a limit, price or cooldown during battle leaves the
// config tables as they were.
TrapInfo TrapSpawner::ConvertTrapInfo(const TrapInfo& info) { return info; }

// The pointer leads into the vector and is valid only until tempTrapInfoDic is cleared or grows.
TrapSpawner::Entry* TrapSpawner::FindEntry(int trapId) {
  for (Entry& e : tempTrapInfoDic)
    if (e.id == trapId) return &e;
  return nullptr;
}

const TrapSpawner::Entry* TrapSpawner::FindEntry(int trapId) const {
  for (const Entry& e : tempTrapInfoDic)
    if (e.id == trapId) return &e;
  return nullptr;
}

void TrapSpawner::InitTrapListInfo() {
  InitConfig();
  tempTrapInfoDic.clear();
  if (!_trapConfig) {
    engine::Log::Error("InitTrapListInfo: no trap table");
    return;
  }
  const SceneControl* scene = SceneControl::Instance(world());
  const bool levelUp = scene && scene->isTempLevelUpCard;
  const auto& cards = world().Get<CardDataMgr>();
  for (int id : _trapConfig->GetCardList()) {
    const CardDataMgr::CardStruct* card = cards.GetCardStruct(id);
    // A card the player has no data for counts as level 1. With the temporary level-up, a level 3
    // card reads the row of level 5; if the table has no such row, the id is left out of the
    // catalogue.
    int level = card ? card->level : 1;
    if (levelUp) level += 2;
    if (const TrapInfo* row = _trapConfig->GetInfo(id, level)) tempTrapInfoDic.push_back({id, ConvertTrapInfo(*row)});
  }
  // This runs before the second table is added, so the endless limit overrides only rows from the
  // first one. A value of 0 or less changes nothing.
  if (scene && scene->IsEndlessLevel) {
    const int limit = world().Get<LevelDataMgr>().GetValueByDebuffEnum(DeBuffEnum::TrapNumLimit);
    if (limit > 0)
      for (Entry& e : tempTrapInfoDic)
        if (e.info.trapQuality != TrapQuality::SpecialCard) e.info.limitNum = limit;
  }
  if (!_trapConfigPro) return;
  for (int id : _trapConfigPro->GetCardList()) {
    // Rows of the second table are read at level 1, whatever the card level or the temporary
    // level-up.
    const TrapInfo* row = _trapConfigPro->GetInfo(id, 1);
    if (!row) continue;
    // One entry per id: the tables are meant to hold distinct ids, and the first one stays.
    if (FindEntry(id)) {
      engine::Log::Error("InitTrapListInfo: trap " + std::to_string(id) + " is in both trap tables");
      continue;
    }
    tempTrapInfoDic.push_back({id, ConvertTrapInfo(*row)});
  }
}

const TrapInfo* TrapSpawner::GetTempTrapInfo(int trapId) const {
  const Entry* e = FindEntry(trapId);
  return e ? &e->info : nullptr;
}

std::vector<int> TrapSpawner::CatalogueIds() const {
  std::vector<int> ids;
  for (const Entry& e : tempTrapInfoDic) ids.push_back(e.id);
  return ids;
}

// Rows are rebuilt from the tables rather than from the current entries, so repeated calls do not
// compound: a cd of 10 with cdPercent 0.5 gives 5 each time. An entry whose row is not found keeps
// its present values.
void TrapSpawner::SpecialLevelCardSet(float cdPercent) {
  InitConfig();
  for (Entry& e : tempTrapInfoDic) {
    if (e.info.trapQuality == TrapQuality::SpecialCard) {
      const TrapInfo* row = _trapConfig ? _trapConfig->GetInfo(e.id, 1) : nullptr;
      if (!row && _trapConfigPro) row = _trapConfigPro->GetInfo(e.id, 1);
      if (!row) continue;
      e.info = ConvertTrapInfo(*row);
      // Zero means unlimited, as IsFullLimit reads it.
      e.info.limitNum = 0;
    } else {
      const TrapInfo* row = _trapConfig ? _trapConfig->GetInfo(e.id, 10) : nullptr;
      if (!row) continue;
      e.info = ConvertTrapInfo(*row);
      e.info.cd = e.info.cd * cdPercent;
    }
  }
}

void TrapSpawner::SetTempTrapInfoLimitNum(int trapId, int num, int buyNum) {
  if (Entry* e = FindEntry(trapId)) {
    e->info.limitNum = num;
    e->info.value = buyNum;
  }
}

// ---- the edited trap ----

TrapBox* TrapSpawner::TakeTrapObject(const TrapInfo& entry) {
  // The template is found by the row's prefabName and the pooled object is parented to the
  // spawner. Null is returned on each failure, so callers stop before touching their own state any
  // further.
  ConfigAssetsMgr* config = ConfigAssetsMgr::Find(world());
  const engine::GameObject* tmpl = config ? config->_trapModeListConfig.GetObject(entry.prefabName) : nullptr;
  if (!tmpl) {
    engine::Log::Error("TrapSpawner: no trap template \"" + entry.prefabName + "\"");
    return nullptr;
  }
  engine::GameObject* go = world().Get<PoolManager>().GetObject(tmpl, &transform());
  if (!go) return nullptr;
  TrapBox* trap = go->GetComponent<TrapBox>();
  if (!trap) {
    engine::Log::Error("TrapSpawner: template \"" + entry.prefabName + "\" carries no trap");
    // The object just taken is of no use without a TrapBox and would otherwise stay behind under
    // the spawner.
    world().DestroyImmediate(go);
    return nullptr;
  }
  return trap;
}

void TrapSpawner::RaiseAllWalls() {
  if (MapClip* map = CurrentMap(world())) map->OnReplaceWallTweenAction.Raise(kNoCell);
}

// A bought trap stays on the map and only loses its preview and effect. An unbought one is
// destroyed, and the walls rise because it may have lowered one. tempTrap still points to a bought
// trap afterwards, so the caller has to replace it.
void TrapSpawner::GiveUpEditedTrap() {
  TrapBox* t = tempTrap.Get();
  if (!t) return;
  if (t->isBuy) {
    t->ShowPreviewGo(false);
    t->SetModeEffect(false);
  } else {
    DestroyTrap();
    RaiseAllWalls();
  }
}

void TrapSpawner::CreateTrapById(int id) {
  const Entry* e = FindEntry(id);
  if (!e) return;
  // Copied, so that nothing run during the set-up below can invalidate the row by changing the
  // catalogue.
  const TrapInfo entry = e->info;
  // This has to come before tempTrap is overwritten, since it acts on the trap found there.
  GiveUpEditedTrap();
  TrapBox* trap = TakeTrapObject(entry);
  if (!trap) return;
  trap->SetDirection(DirectionType::Left);
  trap->gameObject()->SetActive(true);
  trap->InitTrapInfo(entry, false);
  trap->SetTrapInfoByBuffId();
  trap->OnCreateInit();
  // AddTrap takes its trap from tempTrap, so this assignment comes first.
  tempTrap = trap;
  AddTrap();
  // Closing the panel also switches off the highlight of tempTrap, which is already the new trap.
  // The highlight is therefore switched on after this call, not before.
  HideTrapBoxUI();
  if (MapClip* map = CurrentMap(world())) map->ShowGroundUnitHeighLightArea(trap, true);
}

void TrapSpawner::TrapMove(GroundUnit* cell) {
  TrapBox* t = tempTrap.Get();
  if (!t || !cell) return;
  const engine::Vector3 p = cell->transform().position();
  // Only x and z come from the cell; the height is the same fixed one that PlaceDefaultTrap uses.
  // The trap is moved before it is told about its new cell.
  t->transform().SetPosition({p.x, 1.05f, p.z});
  t->UpdateGroundUnit(cell);
  if (TrapBoxUI* ui = boxUI.Get())
    if (ui->gameObject()->activeInHierarchy()) ui->UpdateUIPosition(t->transform());
}

void TrapSpawner::StopNewTrapDrag() {
  TrapBox* t = tempTrap.Get();
  if (!t) return;
  // No possible direction means the trap fits nowhere on its cell.
  if (t->GetDirectionNumber() <= 0) {
    DestroyTrap();
    HideTrapBoxUI();
    if (SceneControl* scene = SceneControl::Instance(world())) scene->ChangeTimeScale();
    // A wall-replacing trap lowered the wall under it on its way; it goes, so the wall rises.
    RaiseAllWalls();
    return;
  }
  // Read before the panel opens: opening it moves the tutorial on from the wall-thorn lesson.
  const GuideStepEnum step = world().Get<NoviceGuideMgr>().CurGuideStep();
  ShowTrapBoxUI();
  if (step == GuideStepEnum::FirstLevel_WallThornTeaching) t->TurnRoundTo(DirectionType::Left);
  // When the second table has a card list for this trap, the purchase is confirmed at once,
  // without waiting for the player. PlaceTrap allows for this by testing isBuy right after the
  // drag ends.
  if (_trapConfigPro && !_trapConfigPro->GetCardList(static_cast<int>(t->trapEnum())).empty())
    if (TrapBoxUI* ui = GetBoxUI()) ui->Btn_OnSureClick();
}

void TrapSpawner::PointClickTrap(TrapBox* trap) {
  if (!trap) return;
  const SceneControl* scene = SceneControl::Instance(world());
  if (scene && scene->IsSpecialLevel && trap->isDefaultTrap) return;
  // Tapping the trap already being edited must not give it up: an unbought one would be destroyed
  // while the lines below still use it.
  if (tempTrap.Get() != trap) GiveUpEditedTrap();
  tempTrap = trap;
  ShowTrapBoxUI();
  trap->ShowPreviewGo(true);
  if (trap->isBuy) trap->SetModeEffect(true);
}

void TrapSpawner::CloseTrapUIAndTrapBox() {
  TrapBox* t = tempTrap.Get();
  if (t) {
    if (t->isBuy) {
      t->ShowPreviewGo(false);
      t->SetModeEffect(false);
    } else {
      DestroyTrap();
    }
  }
  // Also correct after DestroyTrap, which has emptied tempTrap: then only the panel is left to
  // close.
  SetTempTrapState();
}

TrapBoxUI* TrapSpawner::GetBoxUI() {
  // The Ref empties if the panel is destroyed, and the next call then fetches or makes another.
  if (TrapBoxUI* ui = boxUI.Get()) return ui;
  TrapBoxUI* ui = TrapLinks::PlayWindowTrapBoxUI(world());
  if (!ui) {
    // No battle window (the text front end, tests): a bare panel without buttons does the
    // panel's work, so placing and selling run the same steps.
    engine::GameObject* go = world().CreateObject("TrapBoxUI", &transform());
    // Made inactive so that the panel counts as closed until ShowTrapBoxUI activates it.
    go->SetActive(false);
    ui = go->AddComponent<TrapBoxUI>();
  }
  boxUI = ui;
  return ui;
}

void TrapSpawner::ShowTrapBoxUI() {
  TrapBox* t = tempTrap.Get();
  TrapBoxUI* ui = GetBoxUI();
  if (!t || !ui) return;
  // The panel gets its trap before it becomes active, so it does not open with the data of the
  // previous one.
  ui->InitData(t);
  ui->gameObject()->SetActive(true);
  ui->UpdateUIPosition(t->transform());
  struct Next {
    GuideStepEnum at;
    GuideStepEnum next;
  };
  // Opening the panel completes these lessons. During FirstLevel_GroundThornTeaching, for example,
  // the step is reset and the tip for FirstLevel_BuyButton is shown. At any other step the
  // tutorial is left alone.
  constexpr Next kSteps[] = {{GuideStepEnum::FirstLevel_GroundThornTeaching, GuideStepEnum::FirstLevel_BuyButton},
                             {GuideStepEnum::FirstLevel_WallThornTeaching, GuideStepEnum::FirstLevel_SelectDirection},
                             {GuideStepEnum::SixLevel_BoxingTeaching, GuideStepEnum::SixLevel_BuyButton},
                             {GuideStepEnum::ThirdLevel_SpringBordTeaching, GuideStepEnum::ThirdLevel_SpringBordRotate}};
  NoviceGuideMgr& guide = world().Get<NoviceGuideMgr>();
  const GuideStepEnum step = guide.CurGuideStep();
  for (const Next& n : kSteps)
    if (step == n.at) {
      guide.ResetGuideStep();
      if (UIMgr* mgr = UIMgr::Instance(world()))
        mgr->ShowTip(UITipId::NoviceGuideTip, Params::Factory::Create(static_cast<int>(n.next)));
      break;
    }
}

void TrapSpawner::HideTrapBoxUI() {
  // Reads boxUI directly instead of calling GetBoxUI, so that closing never creates a panel.
  // tempTrap is kept; SetTempTrapState is the call that forgets it.
  if (TrapBoxUI* ui = boxUI.Get()) ui->CloseUITween();
  if (TrapBox* t = tempTrap.Get())
    if (MapClip* map = CurrentMap(world())) map->ShowGroundUnitHeighLightArea(t, false);
}

void TrapSpawner::SetTempTrapState() {
  // The highlight is switched off with the trap it shows, before the trap is forgotten.
  if (TrapBox* t = tempTrap.Get())
    if (MapClip* map = CurrentMap(world())) map->ShowGroundUnitHeighLightArea(t, false);
  tempTrap.Reset();
  HideTrapBoxUI();
}

// ---- the live list ----

void TrapSpawner::PruneList() {
  // Traps can be destroyed without passing through this class's methods, which leaves empty Refs
  // in the list.
  std::erase_if(trapItemList, [](const engine::Ref<TrapBox>& r) { return !r; });
}

void TrapSpawner::AddTrap() {
  TrapBox* t = tempTrap.Get();
  if (!t) return;
  PruneList();
  for (const auto& r : trapItemList)
    if (r.Get() == t) return;
  trapItemList.emplace_back(t);
}

void TrapSpawner::DestroyTrap() {
  TrapBox* t = tempTrap.Get();
  if (!t) return;
  // The list entry, the highlight and tempTrap are all cleared while the trap still exists. Code
  // that runs during its destruction then no longer finds it here, and the highlight call gets a
  // live object.
  std::erase_if(trapItemList, [t](const engine::Ref<TrapBox>& r) { return !r || r.Get() == t; });
  if (MapClip* map = CurrentMap(world())) map->ShowGroundUnitHeighLightArea(t, false);
  tempTrap.Reset();
  world().DestroyImmediate(t->gameObject());
}

void TrapSpawner::DestroyTrapBox(TrapBox* trap) {
  if (!trap) return;
  // Must precede the destruction, because switching off the highlight needs the live trap.
  if (tempTrap.Get() == trap) HideTrapBoxUI();
  std::erase_if(trapItemList, [trap](const engine::Ref<TrapBox>& r) { return !r || r.Get() == trap; });
  world().DestroyImmediate(trap->gameObject());
}

void TrapSpawner::ResetTrap() {
  // Works on a copy, since destroying a trap may change trapItemList during the loop. The index is
  // tested before it is decremented: three traps are visited as 2, 1, 0, and an empty list not at
  // all.
  const std::vector<engine::Ref<TrapBox>> live = trapItemList;
  for (size_t i = live.size(); i-- > 0;)
    if (TrapBox* t = live[i].Get()) world().DestroyImmediate(t->gameObject());
  trapItemList.clear();
  tempTrap.Reset();
  if (TrapBoxUI* ui = boxUI.Get()) ui->gameObject()->SetActive(false);
}

void TrapSpawner::RefreshTrapBoxTriggerBox() {
  // Copied so that a change to the list during a refresh cannot upset the loop.
  const std::vector<engine::Ref<TrapBox>> live = trapItemList;
  for (const auto& r : live)
    if (TrapBox* t = r.Get()) t->RefreshTrapHint();
}

// ---- money ----

void TrapSpawner::BuyTrap(int num, const std::function<void(bool)>& cb) {
  SceneControl* scene = SceneControl::Instance(world());
  if (!scene) {
    if (cb) cb(false);
    return;
  }
  // Relies on ExpendGold calling back before it returns: paid is read straight afterwards, and the
  // lambda refers to local variables.
  bool paid = false;
  scene->ExpendGold(num, [&](bool ok, int) {
    paid = ok;
    if (cb) cb(ok);
  });
  if (!paid) return;
  OnTrapChangeAction.Raise();
  // Looked up again instead of reusing scene, because cb and the event's listeners have run in
  // between.
  if (SceneControl* s = SceneControl::Instance(world())) s->OnAdditionSelectAction.Raise();
}

void TrapSpawner::SellTrap(int num, const std::function<void()>& cb) {
  SceneControl* scene = SceneControl::Instance(world());
  // Unlike BuyTrap, a missing scene means cb is not called at all.
  if (!scene) return;
  scene->AddLevelGold(num, nullptr);
  // Runs before the events, so listeners see the state that cb leaves behind.
  if (cb) cb();
  OnTrapChangeAction.Raise();
  if (SceneControl* s = SceneControl::Instance(world())) s->OnAdditionSelectAction.Raise();
}

int TrapSpawner::SellPrice(const TrapBox& trap) {
  // The product below is formed in 64 bits, so tripling a large price cannot overflow. A price of
  // 44 gives 132 / 5 = 26.
  if (trap.isDefaultTrap) return 0;
  // 60 % truncated towards zero, in integers so 45 pays 27 exactly.
  return static_cast<int>(static_cast<long long>(trap.m_TrapInfo.value) * 3 / 5);
}

// ---- limits ----

int TrapSpawner::CountingTraps(int trapId) const {
  // Traps with isCountLinmit set, such as the level's default traps, take up no place in the
  // limit. An unbought trap in the list does count unless that flag is set.
  int n = 0;
  for (const auto& r : trapItemList)
    if (const TrapBox* t = r.Get())
      if (static_cast<int>(t->trapEnum()) == trapId && !t->isCountLinmit) ++n;
  return n;
}

bool TrapSpawner::IsFullLimit(int trapId) const {
  const Entry* e = FindEntry(trapId);
  // An unknown id or a limit of 0 or less is never full. Otherwise the bonus is added to the
  // limit: with limit 3 and bonus 1, the id is full from the fourth counting trap on.
  if (!e || e->info.limitNum <= 0 || trapItemList.empty()) return false;
  engine::World& w = world();
  return CountingTraps(trapId) >= e->info.limitNum + TrapLinks::GetLimitAdditionValue(w, trapId);
}

int TrapSpawner::GetTrapLimitNumber(int trapId, int& curTrapNumber) const {
  curTrapNumber = 0;
  const Entry* e = FindEntry(trapId);
  if (!e) return 0;
  int limit = e->info.limitNum;
  engine::World& w = world();
  // The bonus goes to a positive limit only; added to 0, it would turn an unlimited trap into a
  // limited one.
  if (limit > 0) limit += TrapLinks::GetLimitAdditionValue(w, trapId);
  curTrapNumber = CountingTraps(trapId);
  return limit;
}

int TrapSpawner::GetTrapEnumNumber() const {
  // Default and unbought traps are included. Three live traps of one kind and one of another give
  // 2.
  std::vector<TrapEnum> seen;
  for (const auto& r : trapItemList)
    if (const TrapBox* t = r.Get())
      if (std::find(seen.begin(), seen.end(), t->trapEnum()) == seen.end()) seen.push_back(t->trapEnum());
  return static_cast<int>(seen.size());
}

// ---- default traps ----

void TrapSpawner::DefaultCreateTrap(int trapId, DirectionType direction, GroundUnit* cell) {
  if (!cell) return;
  if (const engine::GameObject* fx = overSelectEffect.Get())
    if (engine::GameObject* go = world().Get<PoolManager>().GetObject(fx)) {
      go->transform().SetPosition(cell->transform().position());
      go->SetActive(true);
    }
  // The sound has its own timer and does not depend on the placing: with the default delays the
  // trap appears after 0.5 seconds and the sound follows at 1.0.
  Delay::DelayInvoke(this, [this] {
    if (SoundSys* s = SoundSys::Instance(world())) s->PlaySoundByType(SoundType::TrapPlaced);
  }, audioClipPlayTime, true);
  // A Ref instead of the raw pointer, because the cell may be destroyed before the delay ends.
  engine::Ref<GroundUnit> ref(cell);
  Delay::DelayInvoke(this, [this, trapId, direction, ref] { PlaceDefaultTrap(trapId, direction, ref); },
                     waitShowTime, true);
}

void TrapSpawner::PlaceDefaultTrap(int trapId, DirectionType direction, engine::Ref<GroundUnit> ref) {
  GroundUnit* cell = ref.Get();
  // Looked up only now, so the trap gets the row as it stands after the delay.
  const Entry* e = FindEntry(trapId);
  if (!cell || !e) return;
  const TrapInfo entry = e->info;
  TrapBox* trap = TakeTrapObject(entry);
  if (!trap) return;
  trap->SetDirection(direction);
  trap->gameObject()->SetActive(true);
  trap->InitTrapInfo(entry, true);
  trap->SetTrapInfoByBuffId();
  trap->OnCreateInit();
  if (engine::GameObject* p = trap->previewGo.Get()) p->SetActive(false);
  trap->curGroundUnit = cell;
  // Lowers the wall of this one cell, which a wall-replacing trap takes the place of.
  if (trap->type() == TrapType::Wall_Replace) cell->ReplaceWallTween(cell->mapId);
  const engine::Vector3 p = cell->transform().position();
  trap->transform().SetPosition({p.x, 1.05f, p.z});
  trap->TrapInitData();
  // Keeps the trap out of CountingTraps, so default traps do not use up the player's limit.
  trap->isCountLinmit = true;
  PruneList();
  // AddTrap is no use here, since it adds tempTrap; the trap the player may be editing meanwhile
  // stays untouched.
  trapItemList.emplace_back(trap);
}

// ---- looping sounds ----

void TrapSpawner::UpdateFurnacePlaysound() {
  if (trapItemList.empty()) return;
  SoundSys* s = SoundSys::Instance(world());
  if (!s) return;
  // All furnaces share one loop, which plays while at least one burns. Empty Refs are skipped.
  const bool burning = std::any_of(trapItemList.begin(), trapItemList.end(),
                                   [](const engine::Ref<TrapBox>& r) { return r && r->IsBurning(); });
  if (burning) s->PlaySoundByType(SoundType::Furnace_Ing);
  else s->StopSoundByType(SoundType::Furnace_Ing);
}

void TrapSpawner::UpdateLawnMoverPlaysound() {
  if (trapItemList.empty()) return;
  SoundSys* s = SoundSys::Instance(world());
  if (!s) return;
  size_t inside = 0;
  for (const auto& r : trapItemList)
    if (auto* mower = dynamic_cast<TrapBox_LawnMower*>(r.Get()))
      if (const TrapTrigger* t = mower->trigger.Get()) inside += t->Count();
  if (inside > 0) s->PlaySoundByType(SoundType::LawnMower);
  else s->StopSoundByType(SoundType::LawnMower);
}

void TrapSpawner::GuideUICtrl(GuideStepEnum step) {
  if (TrapBoxUI* ui = GetBoxUI()) ui->SetButtonInteractable(step);
}

// ---- placing from code ----

TrapBox* TrapSpawner::PlaceTrap(int trapId, GroundUnit* cell, DirectionType d) {
  // The limit is tested here because CreateTrapById does not look at it.
  if (!cell || !FindEntry(trapId) || IsFullLimit(trapId)) return nullptr;
  CreateTrapById(trapId);
  TrapBox* t = tempTrap.Get();
  if (!t) return nullptr;
  // Tells below whether the trap survived the drag; the raw pointer t may be used only after this
  // Ref has been tested.
  const engine::Ref<TrapBox> ref(t);
  TrapMove(cell);
  StopNewTrapDrag();
  if (!ref) return nullptr;       // it fits nowhere on that cell and was dropped
  if (t->isBuy) return t;         // a special-level trap is bought at once
  if (tempTrap.Get() != t) return nullptr;
  TrapBoxUI* ui = GetBoxUI();
  // The delete button clears away the unbought trap, so a direction that is not possible leaves
  // nothing behind.
  if (!t->TurnRoundTo(d)) {
    ui->Btn_OnDeleteClick();
    return nullptr;
  }
  ui->Btn_OnSureClick();
  // A purchase that did not go through shows only in isBuy, which is still false.
  if (!t->isBuy) {
    ui->Btn_OnDeleteClick();
    return nullptr;
  }
  return t;
}

bool TrapSpawner::SellPlacedTrap(TrapBox* trap) {
  if (!trap || !trap->isBuy) return false;
  PointClickTrap(trap);
  // PointClickTrap can refuse, for instance for a default trap on a special level. Pressing sell
  // would then act on whatever trap the panel last showed.
  if (tempTrap.Get() != trap) return false;
  engine::Ref<TrapBox> ref(trap);
  GetBoxUI()->Btn_OnSellClick();
  // The sale is judged by its effect: the Ref is empty once the trap has been destroyed.
  return !ref;
}

// The same fields as in the copy constructor; a new scene field belongs in both.
void TrapSpawner::VisitFields(engine::FieldVisitor& v) {
  v.Field("boxUI", boxUI);
  v.Field("smokeEffect", smokeEffect);
  v.Field("conveyorMat", conveyorMat);
  v.Field("overSelectEffect", overSelectEffect);
  v.Field("waitShowTime", waitShowTime);
  v.Field("audioClipPlayTime", audioClipPlayTime);
}

}  // namespace game
