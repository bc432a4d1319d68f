#pragma once
// The special level's shot items: makes one from its kind's template when the player drags a
// belt card, follows the finger, hands it to a cannon or destroys it, and destroys every item
// when the scene is cleared. It lists every item made and not yet destroyed.
#include <vector>

#include "battle/special/NewTrap_PropBase.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class NewTrapSpawner : public engine::Behaviour<NewTrapSpawner> {
 public:
  /// Height at which a dragged item follows the finger.
  static constexpr float kDragHeight = 1.05f;

  /// Return the spawner of this world, or nullptr.
  static NewTrapSpawner* Instance(engine::World& world);

  /// One template per kind, each with a NewTrap_PropBase (scene).
  std::vector<engine::Ref<engine::GameObject>> newTrapTemplateList;
  /// The item being dragged.
  engine::Ref<engine::GameObject> tempNewTrap;
  /// Every item made and not yet destroyed.
  std::vector<engine::Ref<engine::GameObject>> trapItemList;

  /// A belt card is dragged off: make an inert item of that kind and hold it.
  void DragCreateTrap(NewTrapEnum trapId);
  /// Put the held item over a cell.
  void TrapMove(const engine::Transform& tf);
  /// Release the held item: return it for a cannon when isCreate, else destroy it (nullptr).
  engine::GameObject* EndDragTrap(bool isCreate);
  /// Destroy a listed item; false when go is not listed.
  bool DestroyTrap(engine::GameObject* go);
  /// Destroy every listed item, last first.
  void ResetTrap();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace game
