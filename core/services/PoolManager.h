#pragma once
// Object pools by template name. A copy carries its template's name, so a returned copy goes
// back to its template's pool. All pools hang under the scene object "Pool", made with the
// manager and kept across scene changes.
#include <map>
#include <string>
#include <string_view>

#include "engine/Object.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace game {

class PoolSpawn;

class PoolManager {
 public:
  /// Name of the scene object under which the pools hang.
  static constexpr const char* kRootName = "Pool";

  explicit PoolManager(engine::World& world);

  /// Return the manager of the current world, making it (and "Pool") on first use.
  static PoolManager& Instance();

  /// Hand out a copy of go from the pool of go's name (see PoolSpawn::GetObject).
  engine::GameObject* GetObject(const engine::GameObject* go, engine::Transform* parent = nullptr);
  /// Return go to the pool of its name.
  void RecycleObject(engine::GameObject* go);
  /// Return the pool of that name, making it under "Pool" when there is none.
  PoolSpawn& GetPool(std::string_view keyStr);
  /// Destroy every pool with its idle copies and forget them; "Pool" itself stays.
  void ResetPool();

  /// Return the pool of that name, or nullptr when there is none.
  PoolSpawn* FindPool(std::string_view keyStr) const;
  /// Return the transform of "Pool" (made again if something destroyed it).
  engine::Transform& parentTrans();

 private:
  engine::World& world_;
  std::map<std::string, engine::Ref<PoolSpawn>, std::less<>> poolDic;
  engine::Ref<engine::GameObject> root_;
};

}  // namespace game
