#pragma once
// The level list of a chapter: one item per level in stage order, scrolled so the selected level
// stands in view.
#include <vector>

#include "core/config/LevelConfig.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace game {

class UILevelItem;

class UILevelGroup : public engine::Behaviour<UILevelGroup> {
 public:
  /// The width of one item in the scrolled row.
  static constexpr float kItemStep = -66.81f;

  /// Level item template (hidden).
  engine::Ref<engine::GameObject> itemGo;
  /// The items.
  std::vector<engine::Ref<UILevelItem>> itemList;
  /// The level table.
  const LevelConfig* levelConfig = nullptr;
  /// The chapter shown.
  int curChapterId = 1;

  /// Lay out a group with its item template under parent as "name".
  static UILevelGroup* Create(engine::GameObject& parent, const std::string& name, engine::Vector2 pos);
  /// Return the scroll index for checkpoint k of n items.
  static int ScrollIndex(int k, int n);

  /// Rebuild the items for a chapter.
  void CreateItem(int difficulty, int chapterId);
  /// Select a level: persisted current level, battle level, scroll and selection mark.
  void SelectLevel(int level);
  /// Refresh every item's chest look.
  void RefreshLevelAwardBox();

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
