#pragma once
// A special map's set of enemy houses, one batch of houses per wave.
#include <vector>

#include "battle/world/SpecialMapClipBase.h"

namespace game {

class Prop_EnemyHouse;

/// The houses of one wave.
struct EnemyHouseBatch {
  std::vector<engine::Ref<Prop_EnemyHouse>> enemyHouseList;
};

class Special_EnemyHouse : public engine::Behaviour<Special_EnemyHouse, SpecialMapClipBase> {
 public:
  /// One batch per wave (template: "waveCount" and one list "houses_1", "houses_2", ...).
  std::vector<EnemyHouseBatch> enemyHouseBatches;

  /// Return whether some house of wave's batch still has points (false for unknown waves).
  bool RefreshEnemyHouse(int wave) const;

  void VisitFields(engine::FieldVisitor& v) override;
};

/// A special map's timer add-on: no behaviour beyond its base.
class Special_Timer : public engine::Behaviour<Special_Timer, SpecialMapClipBase> {};

}  // namespace game
