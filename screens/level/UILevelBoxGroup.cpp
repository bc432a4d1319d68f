/*
 * Builds a chapter's chest row by cloning two hidden templates, a chest and a dot, and slides the
 * row so that the chest to collect next stands at a fixed x. CreateItem removes the old copies,
 * makes new ones and ends in SetCenterChestPosition; RefreshChest repaints the existing copies and
 * centres again without rebuilding. Whether a chest is collected is asked of LevelDataMgr each
 * time, so the row keeps no award state of its own and must be refreshed after an award changes.
 */
#include "screens/level/UILevelBoxGroup.h"

#include "core/data/DataTables.h"
#include "core/data/LevelDataMgr.h"
#include "core/ui/UILayout.h"
#include "engine/UIRect.h"
#include "engine/World.h"
#include "screens/level/UILevelBoxItem.h"

namespace game {

namespace {
// The row's x when its first chest is the one in focus; each later chest in focus moves the row a
// further kStep to the left.
constexpr float kFirstX = 117.0f;
constexpr float kStep = 132.0f;
}  // namespace

UILevelBoxGroup* UILevelBoxGroup::Create(engine::GameObject& parent, const std::string& name, engine::Vector2 pos) {
  // The row moves inside a fixed frame, so its own position is free for the centring.
  engine::GameObject* frame = UILayout::Element(parent, name, pos, {700, 140});
  engine::GameObject* row = UILayout::Element(*frame, "Row", {0, 0}, {700, 140});
  auto* group = frame->AddComponent<UILevelBoxGroup>();
  group->groupTrans = &row->transform();
  UILevelBoxItem* item = UILevelBoxItem::Create(*frame, "BoxItem");
  item->gameObject()->SetActive(false);
  group->itemGo = item->gameObject();
  engine::UIImage* dot = UILayout::Image(*frame, "Point", {0, 0}, {20, 20}, "box_point");
  dot->raycastTarget = false;
  dot->gameObject()->SetActive(false);
  group->pointGo = dot->gameObject();
  return group;
}

void UILevelBoxGroup::CreateItem(int difficulty, int chapterId) {
  curChapterId = chapterId;
  engine::World& w = world();
  levelConfig = &w.Get<DataTables>().levelConfig();
  if (itemGo) itemGo->SetActive(false);
  if (pointGo) pointGo->SetActive(false);
  // The lists are the way to the old copies, so the copies are destroyed before the lists are
  // cleared. Cleared first, they would stay in the row under the new ones.
  for (auto& item : itemList)
    if (item) w.DestroyImmediate(item->gameObject());
  for (auto& dot : pointList)
    if (dot) w.DestroyImmediate(dot.Get());
  itemList.clear();
  pointList.clear();
  engine::Transform* parent = groupTrans ? groupTrans.Get() : &transform();
  const std::vector<const LevelInfo*> rows = levelConfig->GetInfoListWithChest(difficulty, chapterId);
  for (size_t i = 0; i < rows.size() && itemGo; ++i) {
    engine::GameObject* copy = w.Instantiate(*itemGo, parent);
    copy->SetName("Box" + std::to_string(rows[i]->checkpointId));
    copy->SetActive(true);
    // Chests stand kStep apart from the row's origin, dots half-way between them.
    if (auto* r = copy->GetComponent<engine::UIRect>()) r->SetAnchoredPosition({kStep * static_cast<float>(i), 0});
    if (UILevelBoxItem* item = copy->GetComponent<UILevelBoxItem>()) {
      item->InitData(*rows[i]);
      itemList.emplace_back(item);
    }
    // A dot follows each chest but the last: three chests at 0, 132 and 264 get dots at 66 and
    // 198.
    if (i + 1 < rows.size() && pointGo) {
      engine::GameObject* dot = w.Instantiate(*pointGo, parent);
      dot->SetActive(true);
      if (auto* r = dot->GetComponent<engine::UIRect>()) r->SetAnchoredPosition({kStep * (static_cast<float>(i) + 0.5f), 0});
      pointList.emplace_back(dot);
    }
  }
  SetCenterChestPosition();
}

void UILevelBoxGroup::SetCenterChestPosition() {
  LevelDataMgr& levels = world().Get<LevelDataMgr>();
  // Stays 0 when the row is empty or every chest is collected, which brings the row back to its
  // first chest.
  int a = 0;
  for (size_t i = 0; i < itemList.size(); ++i) {
    if (itemList[i] && !levels.GetLevelAward(itemList[i]->m_LevelInfo.index)) {
      a = static_cast<int>(i);
      break;
    }
  }
  engine::Transform* row = groupTrans ? groupTrans.Get() : nullptr;
  engine::UIRect* rect = row ? row->gameObject()->GetComponent<engine::UIRect>() : GetComponent<engine::UIRect>();
  // The shift cancels the chest's own offset: for a = 2 the row goes to 117 - 264 = -147, and the
  // chest at 264 inside it lands on 117 again.
  if (rect) rect->SetAnchoredPosition({kFirstX - kStep * static_cast<float>(a), -10.0f});
}

void UILevelBoxGroup::RefreshChest() {
  for (auto& item : itemList)
    if (item) item->Refresh();
  SetCenterChestPosition();
}

void UILevelBoxGroup::VisitFields(engine::FieldVisitor& v) {
  v.Field("itemGo", itemGo);
  v.Field("pointGo", pointGo);
  v.Field("groupTrans", groupTrans);
  v.Field("itemList", itemList);
  v.Field("pointList", pointList);
  v.Field("curChapterId", curChapterId);
}

}  // namespace game
