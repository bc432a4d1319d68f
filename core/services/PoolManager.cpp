/*
 * Routes hand-outs and returns to one pool per name, so an object's current name decides where it
 * goes. The pools and their root are scene objects that other code can destroy, so they are held
 * by references checked at each use. A lost one is made again on the next request.
 */
#include "core/services/PoolManager.h"

#include "core/services/Debugger.h"
#include "core/services/PoolSpawn.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

PoolManager::PoolManager(engine::World& world) : world_(world) { parentTrans(); }

PoolManager& PoolManager::Instance() { return engine::World::Current().Get<PoolManager>(); }

engine::Transform& PoolManager::parentTrans() {
  engine::GameObject* root = root_.Get();
  // A root already being destroyed counts as missing, or new pools would hang under a dying
  // object.
  if (!root || root->isDestroying()) {
    root = world_.CreateObject(kRootName);
    world_.DontDestroyOnLoad(root);
    root_ = root;
  }
  return root->transform();
}

PoolSpawn* PoolManager::FindPool(std::string_view keyStr) const {
  auto it = poolDic.find(keyStr);
  if (it == poolDic.end()) return nullptr;
  PoolSpawn* pool = it->second.Get();
  return pool && !pool->gameObject()->isDestroying() ? pool : nullptr;
}

PoolSpawn& PoolManager::GetPool(std::string_view keyStr) {
  if (PoolSpawn* pool = FindPool(keyStr)) return *pool;
  // A missing pool, or one whose object was destroyed behind our back, is made afresh.
  engine::GameObject* go = world_.CreateObject(std::string(keyStr), &parentTrans());
  auto* pool = go->AddComponent<PoolSpawn>();
  // A dead entry may still sit under this name; a plain insert would keep it.
  poolDic.insert_or_assign(std::string(keyStr), engine::Ref<PoolSpawn>(pool));
  return *pool;
}

engine::GameObject* PoolManager::GetObject(const engine::GameObject* go, engine::Transform* parent) {
  if (!go) {
    Debugger::LogError("PoolManager.GetObject: no template given");
    return nullptr;
  }
  return GetPool(go->name()).GetObject(go, parent);
}

void PoolManager::RecycleObject(engine::GameObject* go) {
  if (!go) return;
  // A name without a pool gets one here, so a copy returned after ResetPool is still taken in.
  GetPool(go->name()).RecycleObj(go);
}

void PoolManager::ResetPool() {
  for (auto& [name, ref] : poolDic) {
    PoolSpawn* pool = ref.Get();
    if (!pool) continue;
    // Only idle copies are listed; copies in use under another parent outlive the reset.
    pool->ResetList();
    world_.Destroy(pool->gameObject());
  }
  poolDic.clear();
}

}  // namespace game
