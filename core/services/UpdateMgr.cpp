#include "core/services/UpdateMgr.h"

#include <algorithm>

#include "core/services/Debugger.h"
#include "core/services/IUpdate.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

UpdateMgr* UpdateMgr::Live(engine::World& world) {
  Holder* h = world.TryGet<Holder>();
  UpdateMgr* m = h ? h->instance.Get() : nullptr;
  // A registry already asked to go would take registrations with it at the end of the frame.
  return m && !m->gameObject()->isDestroying() ? m : nullptr;
}

UpdateMgr& UpdateMgr::Instance() {
  engine::World& world = engine::World::Current();
  if (UpdateMgr* live = Live(world)) return *live;
  engine::GameObject* go = world.CreateObject(kObjectName);
  world.DontDestroyOnLoad(go);
  // Its Awake publishes the instance, as any copy of the component does when it is created.
  return *go->AddComponent<UpdateMgr>();
}

void UpdateMgr::Rigist(IUpdate* u) {
  if (!u) {
    Debugger::LogError("UpdateMgr.Rigist: no object given");
    return;
  }
  Instance().lists_.push_back(u);
}

void UpdateMgr::Remove(IUpdate* u) {
  engine::World* world = engine::World::CurrentOrNull();
  UpdateMgr* live = world ? Live(*world) : nullptr;
  if (!live) return;
  auto it = std::find(live->lists_.begin(), live->lists_.end(), u);
  if (it != live->lists_.end()) live->lists_.erase(it);
}

void UpdateMgr::RemoveAll(IUpdate* u) {
  engine::World* world = engine::World::CurrentOrNull();
  UpdateMgr* live = world ? Live(*world) : nullptr;
  if (live) std::erase(live->lists_, u);
}

void UpdateMgr::Awake() { world().Get<Holder>().instance = this; }

void UpdateMgr::Update() {
  // The length is read again before every step: an entry appended meanwhile runs this frame,
  // and an entry removed meanwhile shifts the rest down (the one after it waits a frame).
  for (size_t i = 0; i < lists_.size(); ++i) {
    IUpdate* u = lists_[i];
    u->OnUpdate();
  }
}

void UpdateMgr::OnDestroy() {
  Holder* h = world().TryGet<Holder>();
  if (h && h->instance.Get() == this) {
    lists_.clear();
    h->instance.Reset();
  }
}

}  // namespace game
