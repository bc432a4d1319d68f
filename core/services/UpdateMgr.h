#pragma once
// The per-frame registry: plain objects that implement IUpdate register here and are called once
// per frame, in registration order, for as long as the program runs. The registry is a component
// on the scene object "UpdataMgr", made on first use and kept across scene changes.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class World;
}

namespace game {

class IUpdate;

class UpdateMgr : public engine::Behaviour<UpdateMgr> {
 public:
  /// Name of the scene object that carries the registry.
  static constexpr const char* kObjectName = "UpdataMgr";

  /// Where the world keeps the live registry (a world subsystem).
  struct Holder {
    engine::Ref<UpdateMgr> instance;
  };

  /// Return the registry of the current world, making its scene object when there is none.
  static UpdateMgr& Instance();
  /// Append u to the registry (twice registered means called twice per frame).
  static void Rigist(IUpdate* u);
  /// Remove the first registration of u; nothing when there is no registry or no list.
  static void Remove(IUpdate* u);
  /// Remove every registration of u (used when u is destroyed).
  static void RemoveAll(IUpdate* u);

  /// Return the registered objects in registration order.
  const std::vector<IUpdate*>& lists() const { return lists_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static UpdateMgr* Live(engine::World& world);
  std::vector<IUpdate*> lists_;
};

}  // namespace game
