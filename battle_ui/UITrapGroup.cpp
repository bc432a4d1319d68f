/*
 * Keeps a capped row of tiles cloned from templates. AddTrap checks the kind, makes room and
 * leaves the cloning to CreateItem, which appends to trapItemList, so list order is pick order.
 * SetSelectTrap and SpendTrap work as a pair: the first remembers a tile, the second removes it.
 */
#include "battle_ui/UITrapGroup.h"

#include <algorithm>

#include "engine/World.h"

namespace game {

UITrapGroup* UITrapGroup::Instance(engine::World& world) { return world.Get<InstanceSlot>().first.Get(); }

UITrapGroup* UITrapGroup::Instance() { return Instance(engine::World::Current()); }

void UITrapGroup::Awake() {
  InstanceSlot& slot = world().Get<InstanceSlot>();
  // A later group takes the slot only when the recorded one is gone, so lookups keep giving the
  // same group.
  if (!slot.first) slot.first = this;
}

void UITrapGroup::AddTrap(int id) {
  // A kind outside the templates would index past them; it must not cost the oldest tile.
  if (id < 0 || static_cast<size_t>(id) >= trapItems.size() || !trapItems[id]) return;
  // Tiles destroyed elsewhere leave empty references; dropping them first keeps them from counting
  // towards the cap.
  std::erase_if(trapItemList, [](const auto& t) { return !t; });
  // With tiles a, b, c, d, e in the row, a sixth pick f destroys a and leaves b to f.
  if (trapItemList.size() >= kMaxTiles) {
    if (engine::GameObject* oldest = trapItemList.front().Get()) world().DestroyImmediate(oldest);
    trapItemList.erase(trapItemList.begin());
  }
  CreateItem(id);
}

// Does not apply the cap itself; AddTrap makes the room before calling it.
engine::GameObject* UITrapGroup::CreateItem(int id) {
  if (id < 0 || static_cast<size_t>(id) >= trapItems.size()) return nullptr;
  engine::GameObject* tmpl = trapItems[id].Get();
  if (!tmpl) return nullptr;
  engine::Transform* parent = groupTrans ? groupTrans.Get() : &transform();
  engine::GameObject* tile = world().Instantiate(*tmpl, parent);
  trapItemList.emplace_back(tile);
  // ResetList hides the templates, so a clone may start hidden and has to be switched on.
  tile->SetActive(true);
  return tile;
}

void UITrapGroup::ResetList() {
  for (auto& t : trapItems)
    if (t) t->SetActive(false);
  for (auto it = trapItemList.rbegin(); it != trapItemList.rend(); ++it)
    if (engine::GameObject* go = it->Get()) world().DestroyImmediate(go);
  trapItemList.clear();
}

void UITrapGroup::SetSelectTrap(engine::GameObject* tile) { curUITrapGo = tile; }

void UITrapGroup::SpendTrap() {
  engine::GameObject* sel = curUITrapGo.Get();
  if (!sel) return;
  // The selection may point at a tile that has already left the row; then nothing is destroyed.
  auto it = std::find_if(trapItemList.begin(), trapItemList.end(), [sel](const auto& t) { return t.Get() == sel; });
  if (it == trapItemList.end()) return;
  trapItemList.erase(it);
  world().DestroyImmediate(sel);
}

// Only the templates and the row are visited; the tiles and the selection belong to the running
// battle.
void UITrapGroup::VisitFields(engine::FieldVisitor& v) {
  v.Field("trapItems", trapItems);
  v.Field("groupTrans", groupTrans);
}

}  // namespace game
