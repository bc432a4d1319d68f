#pragma once
// The row of picked trap-offer tiles: one tile per pick, the five most recent in pick order.
// Kinds are indexes into trapItems (the tile templates), not trap ids.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {
class World;
}

namespace game {

class UITrapGroup : public engine::Behaviour<UITrapGroup> {
 public:
  /// The most tiles the row shows.
  static constexpr size_t kMaxTiles = 5;

  /// The world's record of its first group (the instance is kept even when others are made).
  struct InstanceSlot {
    engine::Ref<UITrapGroup> first;
  };

  UITrapGroup() = default;
  /// A copy starts with no tiles of its own.
  UITrapGroup(const UITrapGroup& o) : Behaviour(o), trapItems(o.trapItems), groupTrans(o.groupTrans) {}

  /// Return the first group made in world (nullptr when none, or it is gone).
  static UITrapGroup* Instance(engine::World& world);
  /// Return the first group of the current world.
  static UITrapGroup* Instance();

  /// One tile template per kind index.
  std::vector<engine::Ref<engine::GameObject>> trapItems;
  /// The row the tiles are made under (this object when unset).
  engine::Ref<engine::Transform> groupTrans;
  /// The tiles shown, oldest first.
  std::vector<engine::Ref<engine::GameObject>> trapItemList;
  /// The tile marked as selected.
  engine::Ref<engine::GameObject> curUITrapGo;

  /// Add a tile of kind id, dropping the oldest when the row is full; an unknown kind is ignored.
  void AddTrap(int id);
  /// Make and show a tile from template id under the row; nullptr for an unknown kind.
  engine::GameObject* CreateItem(int id);
  /// Hide every template and remove every tile.
  void ResetList();
  /// Mark a tile as selected.
  void SetSelectTrap(engine::GameObject* tile);
  /// Remove the selected tile when it is in the row.
  void SpendTrap();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace game
