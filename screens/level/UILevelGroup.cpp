/*
 * Fills a scrolled row with one item per level of a chapter and keeps the selected level in view.
 * CreateItem clones the hidden template for each table row; SelectLevel then stores the choice in
 * LevelDataMgr and SceneControl, slides the content and marks the item. SelectLevel works on the
 * items present, so CreateItem has to come first for the scroll and the mark to match the chapter.
 */
#include "screens/level/UILevelGroup.h"

#include "battle/SceneControl.h"
#include "core/data/DataTables.h"
#include "core/data/LevelDataMgr.h"
#include "core/ui/UILayout.h"
#include "engine/Tweens.h"
#include "engine/UIRect.h"
#include "engine/World.h"
#include "screens/level/LevelPanel.h"
#include "screens/level/UILevelItem.h"

namespace game {

UILevelGroup* UILevelGroup::Create(engine::GameObject& parent, const std::string& name, engine::Vector2 pos) {
  // The group scrolls inside a fixed frame, so its own position is free for the scroll.
  engine::GameObject* frame = UILayout::Element(parent, name, pos, {700, 120});
  engine::GameObject* go = UILayout::Element(*frame, "Content", {0, 0}, {700, 120});
  auto* group = go->AddComponent<UILevelGroup>();
  UILevelItem* item = UILevelItem::Create(*go, "LevelItem");
  item->gameObject()->SetActive(false);
  group->itemGo = item->gameObject();
  return group;
}

// Keeps the row still near both ends and moves it one step per level between them. With n = 10,
// checkpoints 1 to 3 give 0, 4 gives 1, 7 gives 4, and 8 to 10 all give 5.
int UILevelGroup::ScrollIndex(int k, int n) {
  if (k < 4) return 0;
  if (k > n - 3) return n - 5;
  return k - 3;
}

void UILevelGroup::CreateItem(int difficulty, int chapterId) {
  curChapterId = chapterId;
  engine::World& w = world();
  levelConfig = &w.Get<DataTables>().levelConfig();
  if (itemGo) itemGo->SetActive(false);
  for (auto& item : itemList)
    if (item) w.DestroyImmediate(item->gameObject());
  itemList.clear();
  if (!itemGo) return;
  int i = 0;
  for (const LevelInfo* row : levelConfig->GetInfoList(difficulty, chapterId)) {
    engine::GameObject* copy = w.Instantiate(*itemGo, &transform());
    copy->SetName("Level" + std::to_string(row->checkpointId));
    copy->SetActive(true);
    // kItemStep is negative, so subtracting it runs the items to the right: -300, -233.19, -166.38
    // and so on.
    if (auto* r = copy->GetComponent<engine::UIRect>()) r->SetAnchoredPosition({-300.0f - kItemStep * static_cast<float>(i), 0});
    ++i;
    UILevelItem* item = copy->GetComponent<UILevelItem>();
    if (!item) continue;
    item->InitData(*row);
    itemList.emplace_back(item);
  }
}

void UILevelGroup::SelectLevel(int level) {
  engine::World& w = world();
  w.Get<LevelDataMgr>().SelectLevel(level, false);
  if (SceneControl* sc = SceneControl::Instance(w)) sc->CurLevel = level;
  // Remains 1, which scrolls to the start, when the level is not among these items.
  int k = 1;
  for (auto& item : itemList)
    if (item && item->m_LevelInfo.index == level) k = item->m_LevelInfo.checkpointId;
  const int index = ScrollIndex(k, static_cast<int>(itemList.size()));
  if (auto* rect = GetComponent<engine::UIRect>()) {
    engine::Ref<engine::UIRect> ref = rect;
    // Ends a slide still running from an earlier selection, so that two tweens do not pull the row
    // to different places.
    engine::Tweens::Kill(this);
    // The tween may outlast the rect, so both lambdas hold a Ref and test it on each call. Index 4
    // slides the content to x = 4 * -66.81 = -267.24, which is to the left.
    engine::Tweens::DoVector2(
        this, [ref] { return ref ? ref->anchoredPosition() : engine::Vector2{}; },
        [ref](engine::Vector2 p) {
          if (ref) ref->SetAnchoredPosition(p);
        },
        {static_cast<float>(index) * kItemStep, 0.0f}, 0.5f);
  }
  for (auto& item : itemList)
    if (item) item->Select(level);
}

void UILevelGroup::RefreshLevelAwardBox() {
  for (auto& item : itemList)
    if (item) item->PassBoxShow();
}

void UILevelGroup::VisitFields(engine::FieldVisitor& v) {
  v.Field("itemGo", itemGo);
  v.Field("itemList", itemList);
  v.Field("curChapterId", curChapterId);
}

}  // namespace game
