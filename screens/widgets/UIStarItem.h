#pragma once
// One star of a star row: the lit star shown or hidden.
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace game {

class UIStarItem : public engine::Behaviour<UIStarItem> {
 public:
  /// The lit star.
  engine::Ref<engine::GameObject> starGo;

  /// Show or hide the lit star.
  void SetStarActive(bool isShow);

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
