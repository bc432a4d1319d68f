#include "core/services/PoolSpawn.h"

#include "core/services/Debugger.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

namespace {
// A copy that other code destroyed (or asked to destroy) is no longer ours to hand out.
bool Usable(engine::GameObject* go) { return go && !go->isDestroying(); }
}  // namespace

engine::GameObject* PoolSpawn::GetObject(const engine::GameObject* go, engine::Transform* parent) {
  engine::Transform* under = parent ? parent : &transform();
  if (!objectList.empty()) {
    engine::GameObject* idle = objectList.front().Get();
    objectList.erase(objectList.begin());
    if (Usable(idle)) {
      idle->transform().SetParent(under);
      return idle;
    }
    // A lost copy is dropped and a new one made; the next idle copy waits for the next call.
  }
  if (!go) {
    Debugger::LogError("PoolSpawn.GetObject: no template given");
    return nullptr;
  }
  engine::GameObject* copy = world().Instantiate(*go, under);
  copy->SetName(go->name());
  return copy;
}

bool PoolSpawn::IsIdle(const engine::GameObject* go) const {
  for (const auto& r : objectList)
    if (r.Get() == go) return true;
  return false;
}

void PoolSpawn::RecycleObj(engine::GameObject* go) {
  if (!Usable(go) || go->isTemplate()) return;
  if (go->transform().IsAncestorOf(&transform())) {
    // The pool, or something that holds it, cannot go into itself.
    Debugger::LogError("PoolSpawn.RecycleObj: " + go->name() + " holds the pool itself");
    return;
  }
  // Keeping the copy twice would hand it to two users later.
  if (IsIdle(go)) return;
  engine::Ref<engine::GameObject> ref(go);
  go->SetActive(false);
  // Disable handlers of the copy run inside SetActive: they may have destroyed it, or already
  // returned it.
  if (!Usable(ref.Get()) || IsIdle(go)) return;
  go->transform().SetParent(&transform());
  if (objectList.size() >= static_cast<size_t>(maxCount)) {
    world().Destroy(go);
    return;
  }
  objectList.emplace_back(go);
}

void PoolSpawn::ResetList() {
  for (auto it = objectList.rbegin(); it != objectList.rend(); ++it)
    if (engine::GameObject* go = it->Get()) world().Destroy(go);
  objectList.clear();
}

}  // namespace game
