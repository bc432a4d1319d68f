/*
 * Attaches tutorial markers to widgets and to level maps. Mark works on one widget, while
 * PlaceMapMarks looks the level up in the lesson table, then builds one enemy trigger across the
 * paths and one drop marker per listed cell. The objects become children of the map, and the
 * trigger's name is how a later call sees that the map is already marked.
 */
#include "battle_ui/tutorial/GuideMarks.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/enemy/EnemySpawner.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/map/WayPoint.h"
#include "battle_ui/tutorial/GuideEnemyTrigger.h"
#include "battle_ui/tutorial/GuideModeDriver.h"
#include "battle_ui/tutorial/UIGuideDriver.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace game {

namespace {

struct DropTarget {
  GuideStepEnum step;
  int x, y;
};

struct Lesson {
  int level;
  GuideStepEnum opens;  // the step the first chicken opens
  std::vector<DropTarget> targets;
};

// The cells are those the traps accept during the lessons.
const std::vector<Lesson>& Lessons() {
  // Built once and kept, so iterators taken from separate Lessons() calls belong to the same
  // vector.
  static const std::vector<Lesson> kLessons = {
      {1, GuideStepEnum::FirstLevel_GroundThornTeaching,
       {{GuideStepEnum::FirstLevel_GroundThornTeaching, 3, 3}, {GuideStepEnum::FirstLevel_WallThornTeaching, 4, 2}}},
      {3, GuideStepEnum::ThirdLevel_SpringBordTeaching, {{GuideStepEnum::ThirdLevel_SpringBordTeaching, 6, 2}}},
      {6, GuideStepEnum::SixLevel_BoxingTeaching, {{GuideStepEnum::SixLevel_BoxingTeaching, 5, 10}}},
  };
  return kLessons;
}

constexpr const char* kTriggerName = "GuideEnemyTrigger";

}  // namespace

UIGuideDriver* GuideMarks::Mark(engine::GameObject* widget, std::initializer_list<GuideStepEnum> steps) {
  if (!widget) return nullptr;
  UIGuideDriver* d = widget->GetComponent<UIGuideDriver>();
  // An existing marker is reused, so marking a widget again adds steps to it.
  if (!d) d = widget->AddComponent<UIGuideDriver>();
  for (GuideStepEnum s : steps) d->AddGuideStep(s, false);
  d->fingerTrans = &widget->transform();
  return d;
}

void GuideMarks::PlaceMapMarks(engine::World& world, int level) {
  const auto it = std::find_if(Lessons().begin(), Lessons().end(), [level](const Lesson& l) { return l.level == level; });
  if (it == Lessons().end() || !world.Get<NoviceGuideMgr>().IsFullGuideStep(it->opens)) return;
  MapControl* maps = MapControl::Instance(world);
  MapClip* map = maps ? maps->m_MapClip.Get() : nullptr;
  EnemySpawner* spawner = maps ? maps->m_EnemySpawner.Get() : nullptr;
  if (!map || !spawner) return;
  engine::Transform& root = map->transform();
  // Finding the trigger ends the call before the drop targets too, so they are not doubled.
  for (size_t i = 0; i < root.childCount(); ++i)
    if (root.GetChild(i)->gameObject()->name() == kTriggerName) return;

  // The trigger covers the cells kTriggerCell steps along every path, so whichever path the first
  // chicken takes, it walks in.
  bool any = false;
  engine::Vector3 lo{}, hi{};
  for (const auto& ref : spawner->wayPointList) {
    WayPoint* path = ref.Get();
    if (!path) continue;
    const std::vector<engine::Vector3>& points = path->GetWayPoint();
    if (points.empty()) continue;
    // Short paths use their last point: with two points the index is min(2, 1) = 1.
    const engine::Vector3 p = points[std::min<size_t>(kTriggerCell, points.size() - 1)];
    // Starting from the first real point keeps the zero vectors from stretching the box to the
    // origin.
    if (!any) lo = hi = p;
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    any = true;
  }
  if (any) {
    engine::GameObject* go = world.CreateObject(kTriggerName, &root);
    // Kept inactive until guideStep is set, because GuideEnemyTrigger::OnEnable reads it to decide
    // whether the box is live.
    go->SetActive(false);
    go->transform().SetPosition({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2 + 1.0f, (lo.z + hi.z) / 2});
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    // The margins keep the box solid even when the points coincide. Points (2, 0, 4) and (6, 0, 4)
    // give centre (4, 1, 4) and size (5, 3, 1), so it spans x from 1.5 to 6.5.
    box->size = {hi.x - lo.x + 1.0f, hi.y - lo.y + 3.0f, hi.z - lo.z + 1.0f};
    go->AddComponent<GuideEnemyTrigger>()->guideStep = it->opens;
    go->SetActive(true);
  }

  for (const DropTarget& t : it->targets) {
    GroundUnit* cell = map->GetGroundUnitByMapId({static_cast<float>(t.x), static_cast<float>(t.y)});
    if (!cell) continue;  // the map has no such cell: the hand then has no target
    engine::GameObject* go = world.CreateObject("GuideModeDriver_" + std::to_string(static_cast<int>(t.step)), &root);
    // Inactive until the step and tap marker are assigned, since GuideModeDriver::Awake hides
    // tapGo and has to find it there.
    go->SetActive(false);
    go->transform().SetPosition(cell->transform().position());
    engine::GameObject* tap = world.CreateObject("TapGo", &go->transform());
    tap->transform().SetLocalPosition({0, 0, 0});
    auto* driver = go->AddComponent<GuideModeDriver>();
    driver->curGuideEnum = t.step;
    driver->tapGo = tap;
    go->SetActive(true);
  }
}

}  // namespace game
