#pragma once
// The row of stage chests of a chapter, joined by dots and centred on the first uncollected one.
#include <vector>

#include "core/config/LevelConfig.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace game {

class UILevelBoxItem;

class UILevelBoxGroup : public engine::Behaviour<UILevelBoxGroup> {
 public:
  engine::Ref<engine::GameObject> itemGo;
  engine::Ref<engine::GameObject> pointGo;
  engine::Ref<engine::Transform> groupTrans;
  std::vector<engine::Ref<UILevelBoxItem>> itemList;
  std::vector<engine::Ref<engine::GameObject>> pointList;
  const LevelConfig* levelConfig = nullptr;
  int curChapterId = 1;

  /// Lay out a row with its templates under parent as "name".
  static UILevelBoxGroup* Create(engine::GameObject& parent, const std::string& name, engine::Vector2 pos);

  /// Rebuild the chests of a chapter.
  void CreateItem(int difficulty, int chapterId);
  /// Refresh every chest's look and re-centre the row.
  void RefreshChest();
  /// Centre the row on the first uncollected chest.
  void SetCenterChestPosition();

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
