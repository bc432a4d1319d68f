#pragma once
// A star row laid out by hand: lights the first k of its stars.
#include <vector>

#include "engine/Component.h"

namespace game {

class UIStarItem;

class UINewStarGroup : public engine::Behaviour<UINewStarGroup> {
 public:
  /// Its stars, in order.
  std::vector<engine::Ref<UIStarItem>> itemList;

  /// Light the first passNum stars; totalNum is not used (the layout fixes the count).
  void SetStarData(int passNum, int totalNum);

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
