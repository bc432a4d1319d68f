/*
 * Builds the row of enemy icons for a level. CreateItem drops the old icons, collects the level's
 * distinct enemies through EnemyIds and clones the hidden template once per id, leaving each clone
 * to look up its own picture. The config pointers are borrowed from their managers and fetched
 * again on each call.
 */
#include "screens/level/UIEnemyShowGroup.h"

#include <algorithm>

#include "core/config/ConfigAssetsMgr.h"
#include "core/data/DataTables.h"
#include "core/ui/UILayout.h"
#include "engine/UIRect.h"
#include "engine/World.h"
#include "screens/level/UIEnemyShowItem.h"

namespace game {

UIEnemyShowGroup* UIEnemyShowGroup::Create(engine::GameObject& parent, const std::string& name, engine::Vector2 pos) {
  engine::GameObject* go = UILayout::Element(parent, name, pos, {700, 100});
  auto* group = go->AddComponent<UIEnemyShowGroup>();
  UIEnemyShowItem* item = UIEnemyShowItem::Create(*go, "EnemyItem");
  item->gameObject()->SetActive(false);
  group->itemGo = item->gameObject();
  engine::UIImage* point = UILayout::Image(*go, "Point", {0, -60}, {20, 20}, "enemy_point");
  point->raycastTarget = false;
  point->gameObject()->SetActive(false);
  group->pointGo = point->gameObject();
  return group;
}

std::vector<int> UIEnemyShowGroup::EnemyIds(const LevelConfig& levels, const BatchConfig& batches, int level) {
  std::vector<int> ids;
  // Batches holding 4, 7 and 7, 2 give 4, 7, 2: the linear search keeps the first-seen order,
  // which sorting would lose.
  for (int batch : levels.GetLevelBatchIdList(level))
    for (int id : batches.GetEnemyIdList(batch))
      if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  return ids;
}

void UIEnemyShowGroup::CreateItem(int level) {
  engine::World& w = world();
  levelConfig = &w.Get<DataTables>().levelConfig();
  batchConfig = ConfigAssetsMgr::Instance(w)._batchConfig.get();
  if (itemGo) itemGo->SetActive(false);
  if (pointGo) pointGo->SetActive(false);
  for (auto& item : itemList)
    if (item) w.DestroyImmediate(item->gameObject());
  itemList.clear();
  // This test comes after the clearing, so a missing template or batch table leaves an empty row,
  // not the icons of the previous level.
  if (!itemGo || !batchConfig) return;
  const std::vector<int> ids = EnemyIds(*levelConfig, *batchConfig, level);
  for (size_t i = 0; i < ids.size(); ++i) {
    engine::GameObject* copy = w.Instantiate(*itemGo, &transform());
    copy->SetName("Enemy" + std::to_string(i + 1));
    copy->SetActive(true);
    // The row grows rightwards from a fixed left end instead of being centred: -300, -210, -120
    // and so on.
    if (auto* r = copy->GetComponent<engine::UIRect>()) r->SetAnchoredPosition({-300.0f + 90.0f * static_cast<float>(i), 0});
    if (UIEnemyShowItem* item = copy->GetComponent<UIEnemyShowItem>()) {
      item->InitData(ids[i], level);
      itemList.emplace_back(item);
    }
  }
}

void UIEnemyShowGroup::VisitFields(engine::FieldVisitor& v) {
  v.Field("itemGo", itemGo);
  v.Field("pointGo", pointGo);
  v.Field("itemList", itemList);
}

}  // namespace game
