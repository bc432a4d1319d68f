/*
 * Loads the special templates from JSON files and hands them out by name or as shot items. Of is
 * the entry point: it loads the folder on first use, and both EnsureSpawner and ArmProps go
 * through it. The first fills a spawner's template list, the second mounts template copies on a
 * map's marks and ties each cannon to a path. Failures are logged and skipped, so one bad file or
 * mark doesn't stop the others.
 */
#include "battle/special/NewTrapLibrary.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include "battle/enemy/EnemySpawner.h"
#include "battle/map/LevelClip.h"
#include "battle/map/MapProp.h"
#include "battle/map/WayPoint.h"
#include "battle/trap/TrapLibrary.h"
#include "battle/special/NewTrapSpawner.h"
#include "battle/special/NewTrap_HomeMine.h"
#include "battle/special/NewTrap_PropBase.h"
#include "battle/special/NewTrap_ShootCannon.h"
#include "battle/trapkinds/TrapKindComponents.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace game {

namespace {

// Template files are small; anything larger is not one of ours.
constexpr std::uintmax_t kMaxBytes = 1 << 20;

// Searches below the mark as well, because Mount puts the copy there as a child.
template <class T>
bool HasBehaviour(const engine::GameObject& mark) {
  return !mark.GetComponentsInChildren<T>(true).empty();
}

// Put a copy of the template on a mark; nullptr without a template.
engine::GameObject* Mount(engine::World& world, const engine::GameObject* tmpl, engine::GameObject& mark) {
  // The caller may pass the result of Find straight in, as a name that isn't found arrives here as
  // nullptr.
  if (!tmpl) return nullptr;
  engine::GameObject* go = world.Instantiate(*tmpl, &mark.transform());
  go->transform().SetLocalPosition(engine::Vector3::zero());
  return go;
}

}  // namespace

NewTrapLibrary& NewTrapLibrary::Of(engine::World& world) {
  NewTrapLibrary& lib = world.Get<NewTrapLibrary>();
  if (!lib.loaded_) {
    // Set before loading, so a call to Of made during the load returns the library instead of
    // loading again, and a failed load isn't repeated on each call.
    lib.loaded_ = true;
    lib.LoadFolder(world, (std::filesystem::path(world.paths().resources) / kFolder).string());
  }
  return lib;
}

int NewTrapLibrary::LoadFolder(engine::World& world, const std::string& dir) {
  RegisterTrapKindComponents();  // the shot items and props are kinds of this folder
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> files;
  // The error_code forms report failure without throwing; a missing folder leaves the list empty,
  // logs an error and adds nothing.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
  if (ec) engine::Log::Error("special templates: cannot read " + dir + " (" + ec.message() + ")");
  // Directory order is unspecified. Sorting fixes which file wins when two templates share a name:
  // the one whose path sorts last.
  std::sort(files.begin(), files.end());
  int added = 0;
  for (const fs::path& path : files) {
    const std::uintmax_t size = fs::file_size(path, ec);
    // file_size sets ec afresh for each file, so an error on one doesn't carry over to the next.
    if (ec || size > kMaxBytes) {
      engine::Log::Error("special template " + path.string() + ": unreadable or too large");
      continue;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    // When the file can't be opened Build isn't called and error stays empty, which is why the
    // message below falls back to "unreadable".
    engine::GameObject* go = in ? TrapLibrary::Build(world, text.str(), error) : nullptr;
    if (!go) {
      engine::Log::Error("special template " + path.string() + ": " + (error.empty() ? "unreadable" : error));
      continue;
    }
    // A later file of the same name replaces the earlier one, so a name always finds one template.
    templates_.erase(std::remove_if(templates_.begin(), templates_.end(),
                                    [&](const engine::Ref<engine::GameObject>& r) {
                                      return !r.Get() || r.Get()->name() == go->name();
                                    }),
                     templates_.end());
    templates_.emplace_back(go);
    // Counts files built, not names held: two files with the same template name add 2 but leave
    // one template.
    ++added;
  }
  return added;
}

engine::GameObject* NewTrapLibrary::Find(std::string_view name) const {
  for (const auto& r : templates_)
    if (engine::GameObject* go = r.Get(); go && go->name() == name) return go;
  return nullptr;
}

// Only a NewTrap_PropBase on the template itself counts. Names are unique after LoadFolder's
// replacement, so sorting by name gives one definite order.
std::vector<engine::GameObject*> NewTrapLibrary::ItemTemplates() const {
  std::vector<engine::GameObject*> out;
  for (const auto& r : templates_)
    if (engine::GameObject* go = r.Get(); go && go->GetComponent<NewTrap_PropBase>()) out.push_back(go);
  std::sort(out.begin(), out.end(), [](const engine::GameObject* a, const engine::GameObject* b) {
    return a->name() < b->name();
  });
  return out;
}

NewTrapSpawner* NewTrapLibrary::EnsureSpawner(engine::World& world, engine::GameObject& host) {
  NewTrapSpawner* spawner = NewTrapSpawner::Instance(world);
  // A spawner that already has items keeps them untouched, so calling this again adds no
  // duplicates.
  if (spawner && !spawner->newTrapTemplateList.empty()) return spawner;
  // A scene's spawner without items takes the library's.
  if (!spawner) spawner = host.AddComponent<NewTrapSpawner>();
  // The list receives references to the library's own templates, not copies; DragCreateTrap
  // instantiates from them later.
  for (engine::GameObject* t : Of(world).ItemTemplates()) spawner->newTrapTemplateList.emplace_back(t);
  // The spawner is still returned when no items exist; DragCreateTrap then finds no matching kind
  // and does nothing.
  if (spawner->newTrapTemplateList.empty())
    engine::Log::Error("special templates: no shot items, the belt's bombs cannot be fired");
  return spawner;
}

// Measures to each path's points, not to the lines between them. Since 0 is also a valid index, a
// caller can't tell "path 0" from "no path found".
int NewTrapLibrary::NearestPath(const engine::GameObject& level, float x, float z) {
  const LevelClip* clip = level.GetComponent<LevelClip>();
  const EnemySpawner* spawner = clip ? clip->_enemySpanwer.Get() : nullptr;
  if (!spawner) return 0;
  int best = 0;
  float bestDistance = std::numeric_limits<float>::max();
  for (size_t i = 0; i < spawner->wayPointList.size(); ++i) {
    const WayPoint* way = spawner->wayPointList[i].Get();
    if (!way) continue;
    for (const auto& p : way->pointList) {
      const engine::GameObject* point = p.Get();
      if (!point) continue;
      const engine::Vector3 at = point->transform().position();
      const float dx = at.x - x, dz = at.z - z;
      // Squared distances rank the same as real ones. From (2,0), a point at (0,1) scores 5 and
      // one at (4,0) scores 4, so the second point's path wins.
      const float d = dx * dx + dz * dz;
      if (d < bestDistance) {
        bestDistance = d;
        best = static_cast<int>(i);
      }
    }
  }
  return best;
}

int NewTrapLibrary::ArmProps(engine::World& world, engine::GameObject& level) {
  // The marks are collected before anything is mounted, so copies added in the loop don't change
  // the list being walked.
  std::vector<MapProp*> marks = level.GetComponentsInChildren<MapProp>(true);
  // Returning before Of means a map without marks doesn't trigger the template load.
  if (marks.empty()) return 0;
  const NewTrapLibrary& lib = Of(world);
  int armed = 0;
  for (MapProp* mark : marks) {
    engine::GameObject& go = *mark->gameObject();
    if (mark->kind == "Cannon") {
      // Makes a repeated call harmless: a second cannon is not stacked on the same mark.
      if (HasBehaviour<NewTrap_ShootCannon>(go)) continue;
      engine::GameObject* cannon = Mount(world, lib.Find(kCannonTemplate), go);
      NewTrap_ShootCannon* shooter = cannon ? cannon->GetComponent<NewTrap_ShootCannon>() : nullptr;
      if (!shooter) {
        engine::Log::Error(std::string("special templates: no cannon template ") + kCannonTemplate);
        // A copy without the shooter component is removed again, so the mark stays bare and a
        // later call can try it afresh.
        if (cannon) world.DestroyImmediate(cannon);
        continue;
      }
      // A plain cast without a range check, so the mark's direction numbers must match the values
      // of DirectionType.
      shooter->shootDirection = static_cast<DirectionType>(mark->direction);
      const engine::Vector3 at = go.transform().position();
      // Uses the mark's world position, and the index refers to the wayPointList of this level's
      // spawner.
      shooter->wayPointId = NearestPath(level, at.x, at.z);
      ++armed;
    } else if (mark->kind == "HomeMine") {
      // Same steps as for a cannon, but a mine needs no direction or path.
      if (HasBehaviour<NewTrap_HomeMine>(go)) continue;
      engine::GameObject* mine = Mount(world, lib.Find(kHomeMineTemplate), go);
      if (!mine || !mine->GetComponent<NewTrap_HomeMine>()) {
        engine::Log::Error(std::string("special templates: no home-mine template ") + kHomeMineTemplate);
        if (mine) world.DestroyImmediate(mine);
        continue;
      }
      ++armed;
    }
  }
  return armed;
}

}  // namespace game
