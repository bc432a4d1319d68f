#pragma once
// The enemy preview of the selected level: one icon per distinct enemy of its waves, in order of
// first appearance.
#include <vector>

#include "core/config/BatchConfig.h"
#include "core/config/LevelConfig.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace game {

class UIEnemyShowItem;

class UIEnemyShowGroup : public engine::Behaviour<UIEnemyShowGroup> {
 public:
  engine::Ref<engine::GameObject> itemGo;
  engine::Ref<engine::GameObject> pointGo;
  std::vector<engine::Ref<UIEnemyShowItem>> itemList;
  const LevelConfig* levelConfig = nullptr;
  const BatchConfig* batchConfig = nullptr;

  /// Lay out a preview with its templates under parent as "name".
  static UIEnemyShowGroup* Create(engine::GameObject& parent, const std::string& name, engine::Vector2 pos);
  /// Return the distinct enemy ids of a level's batches, in order of first appearance.
  static std::vector<int> EnemyIds(const LevelConfig& levels, const BatchConfig& batches, int level);

  /// Rebuild the icons for a level.
  void CreateItem(int level);

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
