#pragma once
// One enemy icon of the enemy preview.
#include "core/config/EnemyConfig.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/UIImage.h"

namespace game {

class UIEnemyShowItem : public engine::Behaviour<UIEnemyShowItem> {
 public:
  engine::Ref<engine::UIImage> iconImage;
  engine::Ref<engine::GameObject> newGo;
  const EnemyConfig* enemyConfig = nullptr;
  /// The enemy id shown.
  int enemyId = 0;

  /// Lay out an icon template under parent as "name".
  static UIEnemyShowItem* Create(engine::GameObject& parent, const std::string& name);

  /// Show the icon of an enemy in a level's difficulty.
  void InitData(int enemyId, int level);

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
