#pragma once
// The look of an electric shock on a struck enemy: one child per buff level, only one shown.
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class ElectricShockEffect : public engine::Behaviour<ElectricShockEffect> {
 public:
  /// One look per buff level.
  std::vector<engine::Ref<engine::GameObject>> childList;

  /// Show child id and hide every other (an id outside the list hides them all).
  void SetChildActive(int id);

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
