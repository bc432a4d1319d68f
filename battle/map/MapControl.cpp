/*
 * Turns a level number into a running battle map and keeps the references to it. CreateMap and
 * CreateMapPro both go through Build, which drops the old map, finds the level row and its
 * template, copies the template and hands over to InitData. InitData then sets up the cells, the
 * spawner, the water or lava surface, the materials and the camera. Awake publishes the controller
 * in a per-world slot, so Instance finds it before Start builds a map.
 */
#include "battle/map/MapControl.h"

#include <string>

#include "battle/SceneControl.h"
#include "battle/camera/InputTouch.h"
#include "battle/enemy/EnemyHouseHp.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/map/LevelClip.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapElementCtrl.h"
#include "battle/special/NewTrapLibrary.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/data/LevelDataMgr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/ComponentSlot.h"

namespace game {

MapControl* MapControl::Instance() { return Instance(engine::World::Current()); }

MapControl* MapControl::Instance(engine::World& world) {
  auto* slot = world.TryGet<ComponentSlot<MapControl>>();
  return slot ? slot->instance.Get() : nullptr;
}

// Waking puts this controller in the world's slot, replacing an earlier one. In test mode the
// level is selected here already, so code that asks LevelDataMgr before Start sees testLevel.
void MapControl::Awake() {
  world().Get<ComponentSlot<MapControl>>().instance = this;
  if (isOpenTest) world().Get<LevelDataMgr>().SelectLevel(testLevel, true);
}

void MapControl::Start() {
  SceneControl* sc = SceneControl::Instance(world());
  // A battle scene is made and prepared at once (by a start button or a command): the map the
  // preparation built is the battle's, so it stays as it is.
  if (curLevelMode) return;
  auto& levels = world().Get<LevelDataMgr>();
  int level = levels.GetCurLevel();
  // Test mode wins over a selection made since Awake, so the level is selected again and the value
  // just read is discarded.
  if (isOpenTest) {
    level = testLevel;
    levels.SelectLevel(testLevel, true);
  }
  if (sc) sc->CurLevel = level;
  CreateMap(level);
}

void MapControl::CreateMap(int level) { Build(level, true); }

void MapControl::CreateMapPro(int level) { Build(level, false); }

// The references are cleared before the lookups, so a missing row or template leaves no map at all
// rather than a stale one. isNormal picks both the level table and the template list, and the two
// must match.
void MapControl::Build(int level, bool isNormal) {
  // The old copy is destroyed at once, so two maps never stand under this object while the new one
  // is built.
  if (engine::GameObject* old = curLevelMode.Get()) world().DestroyImmediate(old);
  curLevelMode.Reset();
  m_MapClip.Reset();
  m_EnemySpawner.Reset();
  auto& levels = world().Get<LevelDataMgr>();
  const LevelInfo* row = isNormal ? levels.GetLevelInfo(level) : levels.GetLevelInfoPro(level);
  if (!row) {
    engine::Log::Error("MapControl: no level row " + std::to_string(level));
    return;
  }
  const LevelInfo info = *row;  // the table may be replaced while the map lives
  const ConfigAssetsMgr* config = ConfigAssetsMgr::Find(world());
  const engine::GameObject* tmpl =
      config ? (isNormal ? config->_levelModeListConfig : config->_levelModeListConfigPro).GetObject(info.levelName)
             : nullptr;
  if (!tmpl) {
    engine::Log::Error("MapControl: no level map named " + info.levelName);
    return;
  }
  engine::GameObject* copy = world().Instantiate(*tmpl, &transform());
  copy->transform().SetPosition(engine::Vector3::zero());
  copy->SetActive(true);
  curLevelMode = copy;
  // A special map's cannon and home-mine marks become working props on the battle's copy.
  NewTrapLibrary::ArmProps(world(), *copy);
  InitData(info, isNormal);
}

// Without a LevelClip, map or spawner this stops before m_MapClip and m_EnemySpawner are set, so
// both stay empty although curLevelMode already holds the copy.
void MapControl::InitData(const LevelInfo& row, bool isNormal) {
  engine::GameObject* copy = curLevelMode.Get();
  LevelClip* clip = copy ? copy->GetComponent<LevelClip>() : nullptr;
  if (!clip || !clip->_mapClip || !clip->_enemySpanwer) {
    engine::Log::Error("MapControl: level map " + row.levelName + " lacks its LevelClip, map or spawner");
    return;
  }
  m_MapClip = clip->_mapClip;
  m_EnemySpawner = clip->_enemySpanwer;
  m_MapClip->InitData(row.modelDifficulty);
  // Lava needs a normal level beyond chapter 4: chapter 4 shows water, chapter 5 lava, and a
  // special level of chapter 5 still water. GetDrowingWaterEffect repeats this test, so the two
  // must change together.
  const bool lava = isNormal && row.chapterId > 4;
  if (isNormal) m_EnemySpawner->InitData(row);
  else m_EnemySpawner->InitDataPro(row);
  if (MapElementCtrl* water = waterElementCtrl.Get()) water->gameObject()->SetActive(!lava);
  if (MapElementCtrl* magma = magmaElementCtrl.Get()) magma->gameObject()->SetActive(lava);
  clip->SetElementMaterial(row.modelDifficulty);
  SetElementMaterial(row.modelDifficulty);
  if (InputTouch* touch = InputTouch::Instance(world())) touch->SetCameraPositionByLevel(clip->cameraPos, clip->camerRotate);
  if (EnemyHouseHp* house = m_MapClip->m_EnemyHouseHp.Get()) house->SetLocalEulerAngles();
  // Stored last: until this point, and after an early return, GetDrowingWaterEffect still answers
  // for the previous map.
  isNormalLevel = isNormal;
  curLevelInfo = row;
}

engine::GameObject* MapControl::GetDrowingWaterEffect(bool& isNormal) const {
  if (isNormalLevel && curLevelInfo.chapterId > 4) {
    isNormal = false;
    return effectDrowing_2.Get();
  }
  isNormal = true;
  return effectDrowing_1.Get();
}

// The chapter comes from SceneControl's CurLevel, not from curLevelInfo. A group fits when its
// list reaches the id: id 3 needs at least four pieces. A shorter group of the same chapter is
// passed over and the search goes on.
engine::GameObject* MapControl::GetGroundPrefab(int id) const {
  if (id < 0) return nullptr;
  const SceneControl* sc = SceneControl::Instance(world());
  const LevelInfo* row = sc ? world().Get<LevelDataMgr>().GetLevelInfo(sc->CurLevel) : nullptr;
  if (!row) return nullptr;
  for (const GroundPrefabC& p : groundPrefabList)
    if (p.chapterId == row->chapterId && p.unitList.size() > static_cast<size_t>(id))
      return p.unitList[static_cast<size_t>(id)].Get();
  return nullptr;
}

// Both surfaces change, including the one InitData has just hidden.
void MapControl::SetElementMaterial(int difficultyId) {
  if (MapElementCtrl* c = waterElementCtrl.Get()) c->ElementMaterialChange(difficultyId);
  if (MapElementCtrl* c = magmaElementCtrl.Get()) c->ElementMaterialChange(difficultyId);
}

// The references and the row that Build and InitData fill are left out, since they belong to one
// running map.
void MapControl::VisitFields(engine::FieldVisitor& v) {
  v.Field("isOpenTest", isOpenTest);
  v.Field("testLevel", testLevel);
  v.Field("sweepLightEffectGo", sweepLightEffectGo);
  v.Field("intervalTime", intervalTime);
  v.Field("pupplePrefab", pupplePrefab);
  // Here "at" is the name prefix of one list entry, to which the member's own name is added.
  v.Records("m_hurtLevel", m_hurtLevel, [&v](const std::string& at, HurtLevel& h) {
    v.Field(at + "m_level", h.m_level);
    v.Field(at + "m_power", h.m_power);
  });
  v.Field("waterElementCtrl", waterElementCtrl);
  v.Field("magmaElementCtrl", magmaElementCtrl);
  v.Field("effectDrowing_1", effectDrowing_1);
  v.Field("effectDrowing_2", effectDrowing_2);
  v.Records("groundPrefabList", groundPrefabList, [&v](const std::string& at, GroundPrefabC& g) {
    v.Field(at + "chapterId", g.chapterId);
    v.Field(at + "unitList", g.unitList);
  });
  v.Field("groundUnitHideEffect", groundUnitHideEffect);
  v.Field("groundUnitShowEffect", groundUnitShowEffect);
  v.Field("quakeEffect", quakeEffect);
  v.Field("thunderstormWeatherEffect", thunderstormWeatherEffect);
  v.Field("electricShockEffect", electricShockEffect);
  v.Field("electricShockEffect_2", electricShockEffect_2);
  v.Field("attackBurnEffect", attackBurnEffect);
  v.Field("iceThronEffect", iceThronEffect);
  v.Field("icicleEffect", icicleEffect);
}

}  // namespace game
