#pragma once
// The boss bar: shown while a boss is on the map, with its picture, its hit points and the rage
// mark.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace engine {
class GameObject;
}

namespace game {

class EnemySpawner;

class UIInsideBossInfo : public engine::Behaviour<UIInsideBossInfo> {
 public:
  /// The bar.
  engine::Ref<engine::GameObject> bossGo;
  engine::Ref<engine::UIImage> bossFillImage, iconImage;
  engine::Ref<engine::UIText> bossHpText;
  /// The rage mark.
  engine::Ref<engine::GameObject> crazyGo;

  /// Lay out the boss bar under parent as "Boss" at pos (bar "Bar" with "Icon", "Fill", "Text"
  /// and the rage mark "Crazy") and return it.
  static UIInsideBossInfo* Build(engine::GameObject& parent, engine::Vector2 pos);
  /// A boss appeared (or left): show or hide the bar, with the boss's picture and a full fill.
  void BossAappence(int enemyId, int difficultyId, bool isActive);
  /// Show the boss's hit points (never below 0).
  void UpdateBossInfo(float curHp, float totalHp);
  /// The boss raged: show the mark.
  void BossCrazy();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<EnemySpawner> spawner_;
};

}  // namespace game
