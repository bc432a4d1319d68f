/*
 * Turns a parsed map file into a level template: a root with the map and its pieces, the enemy
 * spawner with its born points and paths, an optional house, the decoration and the props. The
 * grid pieces are made first and remembered by cell, because the map changes, moving walls and
 * paths that follow refer to them. The root's LevelClip then links the finished map and spawner.
 * The replacement pieces for map changes come from the same piece maker.
 */
#include "battle/map/MapBuilder.h"

#include <string>

#include "battle/enemy/EnemyHouseHp.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/LevelClip.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapElementCtrl.h"
#include "battle/map/MapFile.h"
#include "battle/map/MapProp.h"
#include "battle/map/WallMove.h"
#include "battle/map/WayPoint.h"
#include "engine/Animation.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/World.h"

namespace game {

namespace {

const char* PieceName(GroundType t) {
  switch (t) {
    case GroundType::Ground: return "Ground";
    case GroundType::Wall: return "Wall";
    case GroundType::Empty: return "Hole";
    case GroundType::Water: return "Water";
  }
  return "Ground";
}

std::string CellSuffix(int x, int y) { return "_" + std::to_string(x) + "_" + std::to_string(y); }

// One cell is one unit, and the cell's y runs along the world's z axis: with origin (1, 0, 1),
// cell (2, 5) lies at (3, 0, 6).
engine::Vector3 CellPosition(const MapFile& map, MapFile::Cell c) {
  return map.origin + engine::Vector3{static_cast<float>(c.x), 0.0f, static_cast<float>(c.y)};
}

}  // namespace

// These numbers are positions in the list DefaultGroundPrefabs builds, so both must keep the order
// ground, wall, hole, water. Build stores them in tagertUnitPrefabId.
int MapBuilder::ChangeIndex(GroundType type) {
  switch (type) {
    case GroundType::Ground: return 0;
    case GroundType::Wall: return 1;
    case GroundType::Empty: return 2;
    case GroundType::Water: return 3;
  }
  return 0;
}

// With a parent the piece becomes part of that tree; with nullptr it is a template of its own, as
// DefaultGroundPrefabs needs. The cell id is not set here.
GroundUnit* MapBuilder::MakePiece(engine::World& world, engine::Transform* parent, GroundType type,
                                  bool allowTraps, const std::string& name, engine::Vector3 position) {
  engine::GameObject* go = parent ? world.CreateObject(name, parent) : world.CreateTemplate(name);
  go->SetLayer(engine::Layers::GroundUnit);
  go->transform().SetLocalPosition(position);
  const bool wall = type == GroundType::Wall;
  // A floor's top is the cell's height; a wall's block stands one unit above it.
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->size = {1.0f, 1.0f, 1.0f};
  // Relative to the piece, a floor's box spans heights -1 to 0 and a wall's 0 to 1.
  box->center = wall ? engine::Vector3{0.0f, 0.5f, 0.0f} : engine::Vector3{0.0f, -0.5f, 0.0f};
  GroundUnit* unit = go->AddComponent<GroundUnit>();
  unit->m_Type = type;
  unit->isAllowAdditions = allowTraps;
  go->AddComponent<MapElementCtrl>();

  engine::GameObject* model = world.CreateObject("Model", &go->transform());
  unit->modeList.emplace_back(model);
  if (wall) {
    engine::GameObject* block = world.CreateObject("WallTrans", &go->transform());
    // Starts at the height ReplaceWallTween raises walls to, so a wall that has not been touched
    // is already in its raised position.
    block->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    unit->wallTrans = block;
    unit->downF = 0.0f;
  }
  engine::GameObject* light = world.CreateObject("HeighLight", &go->transform());
  auto* anim = light->AddComponent<engine::Animation>();
  anim->AddClip(GroundUnit::kGroundClip, kHighlightClipLength);
  anim->AddClip(GroundUnit::kOtherClip, kHighlightClipLength);
  anim->SetPlayAutomatically(false);
  light->SetActive(false);
  unit->heighLightGo = light;
  return unit;
}

engine::GameObject* MapBuilder::Build(engine::World& world, const MapFile& map) {
  engine::GameObject* root = world.CreateTemplate(map.name);
  auto* level = root->AddComponent<LevelClip>();
  level->cameraPos = map.cameraPosition;
  level->camerRotate = map.cameraRotation;

  engine::GameObject* mapGo = world.CreateObject("Map", &root->transform());
  auto* clip = mapGo->AddComponent<MapClip>();
  clip->widthNum = map.width;
  clip->heighNum = map.height;
  clip->originPos = map.origin;
  engine::GameObject* grounds = world.CreateObject("Grounds", &mapGo->transform());
  clip->boxParentTrans = grounds;

  const size_t cells = static_cast<size_t>(map.width) * static_cast<size_t>(map.height);
  // Each grid cell makes at most one piece, so at most one of the two entries for a cell is set;
  // both stay null where the map has no piece.
  std::vector<GroundUnit*> floorAt(cells, nullptr), wallAt(cells, nullptr);
  // Cells are numbered row by row: at width 10, cell (3, 2) is entry 23. The cell must be inside
  // the map, so callers check Contains first, or the lookup would leave the vectors.
  auto index = [&](MapFile::Cell c) { return static_cast<size_t>(c.y) * map.width + c.x; };
  for (int y = 0; y < map.height; ++y) {
    for (int x = 0; x < map.width; ++x) {
      GroundType type;
      bool allow;
      if (!MapFile::PieceOf(map.At(x, y), type, allow)) continue;
      const MapFile::Cell c{x, y};
      GroundUnit* g = MakePiece(world, &grounds->transform(), type, allow, PieceName(type) + CellSuffix(x, y),
                                CellPosition(map, c));
      (type == GroundType::Wall ? wallAt : floorAt)[index(c)] = g;
    }
  }
  for (const MapFile::Change& ch : map.changes) {
    if (!map.Contains(ch.cell)) continue;
    // The map change looks at a cell's floor first, so that is the piece to mark.
    GroundUnit* g = floorAt[index(ch.cell)] ? floorAt[index(ch.cell)] : wallAt[index(ch.cell)];
    if (!g) continue;
    g->isChangeUnit = true;
    g->tagertUnitPrefabId = ChangeIndex(ch.to);
  }
  for (size_t i = 0; i < map.movingWalls.size(); ++i) {
    const MapFile::MovingWall& w = map.movingWalls[i];
    // The first stop is also the starting position, so a wall without one inside the map is not
    // built.
    if (w.stops.empty() || !map.Contains(w.stops.front())) continue;
    // This wall is not entered in wallAt, so map changes and paths cannot pick it up; they see
    // only the grid's own pieces.
    GroundUnit* wall = MakePiece(world, &grounds->transform(), GroundType::Wall, true,
                                 "MovingWall_" + std::to_string(i), CellPosition(map, w.stops.front()));
    auto* move = wall->gameObject()->AddComponent<WallMove>();
    move->moveSpeed = w.speed;
    // Stops without a floor piece are dropped: of three stops with the middle one on a wall cell,
    // two remain.
    for (const MapFile::Cell& s : w.stops)
      if (map.Contains(s) && floorAt[index(s)]) move->moveList.emplace_back(floorAt[index(s)]);
  }

  engine::GameObject* spawnerGo = world.CreateObject("Spawner", &root->transform());
  auto* spawner = spawnerGo->AddComponent<EnemySpawner>();
  engine::GameObject* bornGo = world.CreateObject("Born", &spawnerGo->transform());
  for (size_t i = 0; i < map.born.size(); ++i) {
    engine::GameObject* b = world.CreateObject("Born_" + std::to_string(i), &bornGo->transform());
    b->transform().SetLocalPosition(CellPosition(map, map.born[i]));
    spawner->bornTransList.emplace_back(b);
  }
  // Path points are the piece objects themselves, a cell's floor before its wall, and cells
  // without a piece are left out. The path is added even if no point remains, so its index in out
  // stays the same as in the file.
  auto buildPaths = [&](const char* folder, const std::vector<std::vector<MapFile::Cell>>& paths,
                        std::vector<engine::Ref<WayPoint>>& out) {
    engine::GameObject* parent = world.CreateObject(folder, &spawnerGo->transform());
    for (size_t i = 0; i < paths.size(); ++i) {
      engine::GameObject* p = world.CreateObject("Path_" + std::to_string(i), &parent->transform());
      auto* way = p->AddComponent<WayPoint>();
      for (const MapFile::Cell& c : paths[i]) {
        if (!map.Contains(c)) continue;
        GroundUnit* g = floorAt[index(c)] ? floorAt[index(c)] : wallAt[index(c)];
        if (g) way->pointList.emplace_back(g->gameObject());
      }
      out.emplace_back(way);
    }
  };
  buildPaths("Paths", map.paths, spawner->wayPointList);
  buildPaths("PathsAfterChange", map.pathsAfterChange, spawner->wayPointList_other);
  // A changeWave of 0 or less means the map never changes, and changeWaveNum then keeps its
  // default.
  spawner->isChangeMap = map.changeWave > 0;
  if (map.changeWave > 0) spawner->changeWaveNum = map.changeWave;

  if (map.house) {
    engine::GameObject* house = world.CreateObject("House", &root->transform());
    house->transform().SetLocalPosition(CellPosition(map, *map.house));
    clip->m_EnemyHouseHp = house->AddComponent<EnemyHouseHp>();
  }
  engine::GameObject* decoration = world.CreateObject("Decoration", &root->transform());
  level->elementCtrl = decoration->AddComponent<MapElementCtrl>();

  engine::GameObject* props = world.CreateObject("Props", &root->transform());
  for (size_t i = 0; i < map.props.size(); ++i) {
    const MapFile::Prop& p = map.props[i];
    engine::GameObject* go = world.CreateObject(p.kind + "_" + std::to_string(i), &props->transform());
    go->transform().SetLocalPosition(CellPosition(map, p.cell));
    // Directions count from 1 in quarter turns about the vertical axis: 1 gives 0 degrees, 2 gives
    // 90 and 4 gives 270.
    go->transform().SetLocalEulerAngles({0.0f, (p.direction - 1) * 90.0f, 0.0f});
    auto* prop = go->AddComponent<MapProp>();
    prop->kind = p.kind;
    prop->cell = {static_cast<float>(p.cell.x), static_cast<float>(p.cell.y)};
    prop->direction = p.direction;
    prop->wave = p.wave;
  }
  level->_mapClip = clip;
  level->_enemySpanwer = spawner;
  return root;
}

// The four pieces are made once and every chapter's entry refers to the same ones, so altering a
// template for one chapter alters it for all.
std::vector<GroundPrefabC> MapBuilder::DefaultGroundPrefabs(engine::World& world, const std::vector<int>& chapters) {
  std::vector<engine::Ref<engine::GameObject>> set;
  for (GroundType t : {GroundType::Ground, GroundType::Wall, GroundType::Empty, GroundType::Water}) {
    // Hole and water replacements accept no traps.
    const bool allow = t == GroundType::Ground || t == GroundType::Wall;
    set.emplace_back(MakePiece(world, nullptr, t, allow, std::string("Change") + PieceName(t), {})->gameObject());
  }
  std::vector<GroundPrefabC> out;
  for (int chapter : chapters) out.push_back({chapter, set});
  return out;
}

}  // namespace game
