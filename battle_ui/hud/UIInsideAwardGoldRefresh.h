#pragma once
// The coin counter of gold levels: coins dropped by enemies are counted 1.75 s after each drop
// (real time), when they have flown to the counter.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/UIText.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class EnemySpawner;

class UIInsideAwardGoldRefresh : public engine::Behaviour<UIInsideAwardGoldRefresh> {
 public:
  /// Real seconds between a drop and its count.
  static constexpr float kCountDelay = 1.75f;

  engine::Ref<engine::UIText> goldLevelText;
  /// The counter and its coin icon.
  engine::Ref<engine::GameObject> goldLevelGo;
  engine::Ref<engine::Transform> iconTrans;
  /// Coins counted.
  int m_CurGoldNum = 0;

  /// Lay out the coin counter under parent as "AwardGold" at pos (counter "Counter" with "Icon"
  /// and "Text") and return it.
  static UIInsideAwardGoldRefresh* Build(engine::GameObject& parent, engine::Vector2 pos);
  /// Coins dropped: count them 1.75 s later (only on gold levels).
  void RefreshGoldLevel(int addNum);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<EnemySpawner> spawner_;
};

}  // namespace game
