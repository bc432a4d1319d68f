#pragma once
// One fly effect of the overlay (gold, diamonds, stamina, coupons, cards): the item template,
// how many items fly, the burst radius, the counter they fly to, and the idle items kept for
// reuse.
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace engine {
class FieldVisitor;
}

namespace game {

struct UIAnimItemInfo {
  /// Template of one flying item.
  engine::Ref<engine::GameObject> itemTemplate;
  /// Items per effect.
  int num = 0;
  /// Smallest burst radius (overlay units).
  float radiusMin = 0.0f;
  /// Largest burst radius (overlay units).
  float radiusMax = 0.0f;
  /// The counter icon the items fly to.
  engine::Ref<engine::GameObject> endPositionGo;
  /// Idle items for reuse, oldest first.
  std::vector<engine::Ref<engine::GameObject>> storage;

  /// Take the first idle item out of storage, activate and return it; nullptr when storage
  /// holds no live item (items destroyed meanwhile are dropped).
  engine::GameObject* recycleObject();
  /// Deactivate target and keep it for reuse.
  void DisableObject(engine::GameObject* target);

  /// List the record's fields under prefix ("mianWindowGoldInfo.num").
  void VisitFields(engine::FieldVisitor& v, const std::string& prefix);
};

}  // namespace game
