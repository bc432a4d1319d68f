#pragma once
// The gold carrier: pays into the battle's gold award each time its hit points fall past one of
// its thresholds, and whatever is left when it dies; each payment throws a ring of coins.
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class EnemyBase;

class EnemyGold : public engine::Behaviour<EnemyGold> {
 public:
  /// One threshold: pay goldNum when the HP fraction is at or below hpPercent.
  struct GoldAwardClass {
    float hpPercent = 0.0f;
    int goldNum = 0;
    bool isGet = false;
  };

  /// Multipliers of special levels by the highest passed level of difficulty 1.
  static int SpecialLevelMultiplier(int maxPassLevel);

  engine::Ref<engine::GameObject> explosionEffectGo;
  /// The coin template (optional; its copies carry a DropMoveBehaviour).
  engine::Ref<engine::GameObject> goldEffect;
  /// Coins per payment.
  int goldEffectNum = 5;
  /// The thresholds as authored (template: "goldPercents" and "goldNums").
  std::vector<GoldAwardClass> goldList;
  /// This life's copy with the amounts in force.
  std::vector<GoldAwardClass> naturalGoldList;
  engine::Ref<EnemyBase> _enemy;

  /// Build this life's thresholds and amounts.
  void InitData();
  /// Pay every unpaid threshold at or above percent, in list order.
  void CutHpDownGold(float percent);
  /// The actor's death handler: pay what is left.
  void OnDie(bool isSpecial);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
