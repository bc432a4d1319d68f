#pragma once
// A star row built in code: n copies of a star template, the first k lit.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace game {

class UIStarItem;

class UIStarGroup : public engine::Behaviour<UIStarGroup> {
 public:
  /// Parent of the copies.
  engine::Ref<engine::Transform> parentTrans;
  /// Star template (carries a UIStarItem; kept hidden).
  engine::Ref<engine::GameObject> itemGo;
  /// The copies.
  std::vector<engine::Ref<UIStarItem>> itemList;

  /// Lay out a row with its template under parent as "name"; return its component.
  static UIStarGroup* Create(engine::GameObject& parent, const std::string& name, engine::Vector2 pos);
  /// Replace the stars by totalNum copies, the first passNum lit.
  void SetStarData(int passNum, int totalNum);

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
