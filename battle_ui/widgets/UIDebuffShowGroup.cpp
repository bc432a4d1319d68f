/*
 * Builds and runs a foldable column of debuff items. Each enable hides the balloon, replaces the
 * old item copies with one copy of the hidden template per debuff id from the level data, unfolds
 * the column and starts listening for the game start, which folds it. Items call back through the
 * group pointer they are given: a long hold asks for the description balloon and a release hides
 * it. Building fills itemList, and folding walks it.
 */
#include "battle_ui/widgets/UIDebuffShowGroup.h"

#include "battle_ui/widgets/UIDebuffShowItem.h"
#include "core/data/DataTables.h"
#include "core/data/LevelDataMgr.h"
#include "core/services/GameManager.h"
#include "core/ui/UILayout.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UIRect.h"
#include "engine/World.h"
#include "screens/endless/UIDebuffDestribeShow.h"

namespace game {

namespace {
/// Where the balloon sits from the pressed item.
constexpr engine::Vector2 kBalloonOffset{5.0f, 100.0f};
/// The items stand in a column from the top of their parent (the layout group's spacing).
constexpr float kItemSpacing = 130.0f;
}  // namespace

UIDebuffShowGroup* UIDebuffShowGroup::Build(engine::GameObject& go) {
  auto* group = go.AddComponent<UIDebuffShowGroup>();
  engine::UIButton* sw = UILayout::Button(go, "SwitchBtn", {0, 170}, {120, 60}, "");
  sw->onClick.Add(group, [group] { group->Btn_OnSwitchClick(); });
  group->switch_Open = UILayout::Image(*sw->gameObject(), "Open", {0, 0}, {60, 40}, "arrow_up")->gameObject();
  group->switch_Close = UILayout::Image(*sw->gameObject(), "Close", {0, 0}, {60, 40}, "arrow_down")->gameObject();
  engine::GameObject* items = UILayout::Element(go, "Items", {0, 0}, {200, 300});
  group->groupTrans = &items->transform();
  engine::GameObject* tpl = UILayout::Element(go, "ItemTpl", {0, 0}, {160, 120});
  UIDebuffShowItem::Build(*tpl);
  tpl->SetActive(false);
  group->itemGo = tpl;
  group->destribeShow = UIDebuffDestribeShow::Create(go, "Destribe");
  group->destribeShow->gameObject()->SetActive(false);
  return group;
}

void UIDebuffShowGroup::OnEnable() {
  HideDestribe();
  CreateItems();
  // Must follow CreateItems: it sets the active state of the items now in itemList, and it undoes
  // a fold left over from the previous showing.
  Switch(true);
  world().Get<GameManager>().OnStartGame.Add(this, [this] { Close(); });
}

// Pairs with the Add in OnEnable, so repeated showings do not pile up handlers.
void UIDebuffShowGroup::OnDisable() { world().Get<GameManager>().OnStartGame.RemoveAll(this); }

void UIDebuffShowGroup::CreateItems() {
  engine::World& w = world();
  engine::GameObject* tpl = itemGo.Get();
  if (tpl) tpl->SetActive(false);
  // Old copies go before the template and parent are checked, so if either is missing the list
  // ends up empty rather than stale.
  for (const auto& ref : itemList)
    if (engine::GameObject* old = ref.Get()) w.Destroy(old);
  itemList.clear();
  engine::Transform* parent = groupTrans.Get();
  if (!tpl || !parent) return;
  for (int id : w.Get<LevelDataMgr>().GetDebuffList()) {
    engine::GameObject* go = w.Instantiate(*tpl, parent);
    go->SetName("Debuff" + std::to_string(id));
    // The copy is not in itemList yet, so the size is its index: the first item stands at y = 85,
    // the second at 85 - 130 = -45, the third at -175.
    if (auto* r = go->GetComponent<engine::UIRect>())
      r->SetAnchoredPosition({0.0f, 85.0f - kItemSpacing * static_cast<float>(itemList.size())});
    go->SetActive(true);
    if (auto* item = go->GetComponent<UIDebuffShowItem>()) item->InitData(id, this);
    itemList.emplace_back(go);
  }
}

// Folding only deactivates the items and keeps them in itemList, so unfolding needs no rebuild.
void UIDebuffShowGroup::Switch(bool open) {
  isOpen = open;
  if (engine::GameObject* g = switch_Open.Get()) g->SetActive(open);
  if (engine::GameObject* g = switch_Close.Get()) g->SetActive(!open);
  for (const auto& ref : itemList)
    if (engine::GameObject* g = ref.Get()) g->SetActive(open);
}

void UIDebuffShowGroup::Btn_OnSwitchClick() { Switch(!isOpen); }

void UIDebuffShowGroup::Close() { Switch(false); }

void UIDebuffShowGroup::ShowDestribe(int buffId, const engine::UIRect* rect) {
  UIDebuffDestribeShow* show = destribeShow.Get();
  const DeBuffInfo* row = world().Get<DataTables>().deBuffConfig().GetInfo(buffId);
  // An id without a table row leaves the balloon as it was.
  if (!show || !row) return;
  show->ShowText("【" + row->name + "】：" + row->destribe, rect, kBalloonOffset);
  show->gameObject()->SetActive(true);
}

void UIDebuffShowGroup::HideDestribe() {
  if (UIDebuffDestribeShow* show = destribeShow.Get()) show->gameObject()->SetActive(false);
}

void UIDebuffShowGroup::VisitFields(engine::FieldVisitor& v) {
  v.Field("groupTrans", groupTrans);
  v.Field("itemGo", itemGo);
  v.Field("switch_Open", switch_Open);
  v.Field("switch_Close", switch_Close);
  v.Field("destribeShow", destribeShow);
  v.Field("isOpen", isOpen);
}

}  // namespace game
