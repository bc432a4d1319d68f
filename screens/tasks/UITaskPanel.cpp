/*
 * Builds the achievement list on the first show and keeps it ordered afterwards. OnEnable creates
 * the items once, then refreshes them and scrolls to the top. A claim in an item comes back
 * through Refresh, so sorting, stacking and red points are updated together.
 */
#include "screens/tasks/UITaskPanel.h"

#include "core/config/TaskConfig.h"
#include "core/data/DataTables.h"
#include "core/ui/UILayout.h"
#include "engine/GameObject.h"
#include "engine/UIRect.h"
#include "engine/UIScrollView.h"
#include "engine/World.h"
#include "screens/tasks/TaskDlg.h"
#include "screens/tasks/TaskListLayout.h"
#include "screens/tasks/UITaskItem.h"

namespace game {

UITaskPanel* UITaskPanel::Layout(engine::GameObject& root) {
  auto* panel = root.AddComponent<UITaskPanel>();
  engine::GameObject* list = UILayout::Element(root, "List", {0, 0}, {1000, 1400});
  engine::GameObject* content = UILayout::Element(*list, "Content", {0, 700}, {1000, 10});
  auto* scroll = list->AddComponent<engine::UIScrollView>();
  scroll->content = content->GetComponent<engine::UIRect>();
  scroll->clamped = false;
  panel->groupTrans = &content->transform();
  engine::GameObject* tmpl = UILayout::Element(root, "ItemGo", {0, 0}, {950, 220});
  UITaskItem::Build(*tmpl);
  tmpl->SetActive(false);
  panel->itemGo = tmpl;
  return panel;
}

void UITaskPanel::SetDlg(TaskDlg* dlg) { taskDlg = dlg; }

void UITaskPanel::OnEnable() {
  if (!created_) {
    created_ = true;
    CreateItem();
  }
  Refresh();
  // Back to the top of the list on every show.
  if (engine::Transform* group = groupTrans.Get()) {
    if (auto* rect = group->gameObject()->GetComponent<engine::UIRect>())
      rect->SetAnchoredPosition({0.0f, 0.0f});
  }
}

// Needs both the template and the list parent; if either is gone, no items are made.
void UITaskPanel::CreateItem() {
  engine::World& w = world();
  engine::GameObject* tmpl = itemGo.Get();
  if (tmpl) tmpl->SetActive(false);
  engine::Transform* group = groupTrans.Get();
  if (!tmpl || !group) return;
  const TaskConfig& config = w.Get<DataTables>().taskConfig();
  for (TaskType type : config.GetTaskList()) {
    if (config.GetInfoList(type).empty()) continue;  // nothing to show for a type without rows
    engine::GameObject* go = w.Instantiate(*tmpl, group);
    auto* item = go->GetComponent<UITaskItem>();
    if (!item) continue;
    go->SetName("Task" + std::to_string(static_cast<int>(type)));
    // The item gets its type and data before it is switched on, so it does not appear with the
    // template's blank content.
    item->InitData(this, type);
    go->SetActive(true);
    itemList.emplace_back(item);
  }
}

// Items move themselves to the top or bottom while they refresh, so stacking has to follow the
// loop. itemList itself keeps its order: of two claimable items, the one later in the list ends up
// above the other.
void UITaskPanel::Refresh() {
  for (auto& item : itemList)
    if (UITaskItem* i = item.Get()) i->Refresh();
  if (engine::Transform* group = groupTrans.Get()) TaskListLayout::Stack(*group, kSpacing);
  if (TaskDlg* dlg = taskDlg.Get()) dlg->SetRedPoint();
}

void UITaskPanel::VisitFields(engine::FieldVisitor& v) {
  v.Field("groupTrans", groupTrans);
  v.Field("itemGo", itemGo);
  v.Field("itemList", itemList);
  v.Field("taskDlg", taskDlg);
}

}  // namespace game
