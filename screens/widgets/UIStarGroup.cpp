/*
 * Builds a row of stars by cloning a hidden template. Create makes the template, a dark star with
 * a lit one over it, and SetStarData discards the earlier copies and clones new ones, so it can be
 * called again with other numbers.
 */
#include "screens/widgets/UIStarGroup.h"

#include "core/ui/UILayout.h"
#include "engine/World.h"
#include "screens/widgets/UIStarItem.h"

namespace game {

UIStarGroup* UIStarGroup::Create(engine::GameObject& parent, const std::string& name, engine::Vector2 pos) {
  engine::GameObject* go = UILayout::Element(parent, name, pos, {300, 80});
  auto* group = go->AddComponent<UIStarGroup>();
  engine::GameObject* item = UILayout::Image(*go, "StarItem", {0, 0}, {60, 60}, "star_dark")->gameObject();
  item->AddComponent<UIStarItem>()->starGo = UILayout::Image(*item, "Star", {0, 0}, {60, 60}, "star")->gameObject();
  // The template itself must not show as an extra star.
  item->SetActive(false);
  group->itemGo = item;
  group->parentTrans = &go->transform();
  return group;
}

void UIStarGroup::SetStarData(int passNum, int totalNum) {
  engine::World& w = world();
  for (auto& item : itemList)
    if (item) w.Destroy(item->gameObject());
  itemList.clear();
  // Without a template the row stays empty, the old copies being already gone.
  if (!itemGo) return;
  itemGo->SetActive(false);
  engine::Transform* parent = parentTrans ? parentTrans.Get() : &transform();
  for (int i = 0; i < totalNum; ++i) {
    engine::GameObject* copy = w.Instantiate(*itemGo, parent);
    // The template is inactive, so each copy is switched on explicitly.
    copy->SetActive(true);
    UIStarItem* star = copy->GetComponent<UIStarItem>();
    if (!star) continue;
    // With passNum 2 and totalNum 3, indexes 0 and 1 are lit and 2 stays dark.
    if (star->starGo) star->starGo->SetActive(i < passNum);
    itemList.emplace_back(star);
  }
}

void UIStarGroup::VisitFields(engine::FieldVisitor& v) {
  v.Field("parentTrans", parentTrans);
  v.Field("itemGo", itemGo);
}

}  // namespace game
