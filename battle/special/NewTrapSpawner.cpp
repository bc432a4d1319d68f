/*
 * Makes, moves and destroys shot items for one drag at a time. DragCreateTrap creates and holds an
 * item, TrapMove places it, and EndDragTrap lets it go. trapItemList tracks the items to be
 * destroyed, while tempNewTrap merely points at the one in hand.
 */
#include "battle/special/NewTrapSpawner.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "platform/ComponentSlot.h"

namespace game {

NewTrapSpawner* NewTrapSpawner::Instance(engine::World& world) {
  auto* slot = world.TryGet<ComponentSlot<NewTrapSpawner>>();
  return slot ? slot->instance.Get() : nullptr;
}

// The world has one slot, so the spawner that wakes last is the one Instance returns.
void NewTrapSpawner::Awake() { world().Get<ComponentSlot<NewTrapSpawner>>().instance = this; }

void NewTrapSpawner::DragCreateTrap(NewTrapEnum trapId) {
  const engine::GameObject* tmpl = nullptr;
  for (const auto& ref : newTrapTemplateList) {
    const engine::GameObject* t = ref.Get();
    const NewTrap_PropBase* item = t ? t->GetComponent<NewTrap_PropBase>() : nullptr;
    if (item && item->m_TrapEnum == trapId) {
      tmpl = t;
      break;
    }
  }
  // An unknown kind returns before the held item is touched, so that item stays in hand.
  if (!tmpl) return;
  // Only one item is held at a time: a drag that was never ended loses its item here.
  if (engine::GameObject* old = tempNewTrap.Get()) DestroyTrap(old);
  tempNewTrap = {};
  engine::GameObject* go = world().Instantiate(*tmpl);
  if (!go) return;
  go->SetActive(true);
  trapItemList.emplace_back(go);
  tempNewTrap = go;
}

void NewTrapSpawner::TrapMove(const engine::Transform& tf) {
  engine::GameObject* go = tempNewTrap.Get();
  if (!go) return;
  const engine::Vector3 p = tf.position();
  go->transform().SetPosition({p.x, kDragHeight, p.z});
}

engine::GameObject* NewTrapSpawner::EndDragTrap(bool isCreate) {
  engine::GameObject* go = tempNewTrap.Get();
  tempNewTrap = {};
  if (!go) return nullptr;
  // A handed-over item stays in trapItemList, so ResetTrap still destroys it if nothing else has
  // by then.
  if (isCreate) return go;
  DestroyTrap(go);
  return nullptr;
}

bool NewTrapSpawner::DestroyTrap(engine::GameObject* go) {
  if (!go) return false;
  const auto it = std::find_if(trapItemList.begin(), trapItemList.end(),
                               [go](const engine::Ref<engine::GameObject>& r) { return r.Get() == go; });
  if (it == trapItemList.end()) return false;
  // Unlisted before it is destroyed, so a second call for the same item returns false instead of
  // destroying it twice.
  trapItemList.erase(it);
  if (tempNewTrap.Get() == go) tempNewTrap = {};
  world().Destroy(go);
  return true;
}

void NewTrapSpawner::ResetTrap() {
  // Refs whose item is already gone are skipped.
  for (auto it = trapItemList.rbegin(); it != trapItemList.rend(); ++it)
    if (engine::GameObject* go = it->Get()) world().Destroy(go);
  trapItemList.clear();
  tempNewTrap = {};
}

void NewTrapSpawner::VisitFields(engine::FieldVisitor& v) { v.Field("newTrapTemplateList", newTrapTemplateList); }

}  // namespace game
