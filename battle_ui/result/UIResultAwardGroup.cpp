/*
 * Builds the reward list of a finished battle and credits the rewards while doing so. InitData
 * clears the previous items, books the gold, lists it first and then adds the awards of the chest
 * draw. The items are copies of one hidden template, and itemList tracks them for the next
 * clearing and for the count-up. Chest work is handed to a ChestDraw made from the current
 * request, so m_OpenBoxInfo must be set before any of those methods run.
 */
#include "battle_ui/result/UIResultAwardGroup.h"

#include "battle_ui/result/UIResultAwardItem.h"
#include "core/data/CurrencyMgr.h"
#include "core/ui/UILayout.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "screens/chest/ChestDraw.h"

namespace game {

namespace {
/// Scene code of result gold in the currency records.
constexpr int kResultGoldScene = 207;
}

UIResultAwardGroup* UIResultAwardGroup::Build(engine::GameObject& go) {
  auto* group = go.AddComponent<UIResultAwardGroup>();
  group->groupTrans = &UILayout::Element(go, "Group", {0, 0}, {1000, 300})->transform();
  engine::GameObject* item = UILayout::Element(go, "Item", {0, 0}, {180, 200});
  UIResultAwardItem::Build(*item);
  // The template sits beside "Group" and not in it, so it is never one of the listed items.
  item->SetActive(false);
  group->itemGo = item;
  return group;
}

UIResultAwardItem* UIResultAwardGroup::AddItem() {
  const engine::GameObject* tmpl = itemGo.Get();
  if (!tmpl) return nullptr;
  engine::GameObject* go = world().Instantiate(*tmpl, groupTrans.Get());
  go->transform().SetLocalScale({1, 1, 1});
  // The copy comes from a hidden template and has to be switched on itself.
  go->SetActive(true);
  UIResultAwardItem* item = go->GetComponent<UIResultAwardItem>();
  if (item) itemList.emplace_back(item);
  return item;
}

// Each call credits the gold again, so call it once per battle result; it is not a plain redraw.
void UIResultAwardGroup::InitData(int goldNum, bool isHaveBox, const OpenBoxInfo& box_info) {
  engine::World& w = world();
  if (engine::GameObject* t = itemGo.Get()) t->SetActive(false);
  for (auto it = itemList.rbegin(); it != itemList.rend(); ++it)
    if (UIResultAwardItem* item = it->Get()) w.DestroyImmediate(item->gameObject());
  itemList.clear();
  // Stored before the chest is drawn, because GetListChest builds its ChestDraw from this member.
  m_OpenBoxInfo = box_info;
  awardGoldNum = goldNum;
  CurrencyMgr& wallet = w.Get<CurrencyMgr>();
  wallet.AddCurrency(CurrencyType::Gold, goldNum, kResultGoldScene);
  wallet.AddCurrencyNew(CurrencyChannel::Normal, CurrencyType::Gold, goldNum);
  // Gold has to be the first item, since CoinItemUpdate takes the front of the list. It is already
  // booked here, so a missing template costs only the display.
  if (UIResultAwardItem* gold = AddItem()) gold->InitDataNew(goldNum, coinSprite);
  if (!isHaveBox) return;
  // The draw runs once, before the loop, and its awards are credited even if no item can be made
  // for them.
  for (const Chest& award : GetListChest(m_OpenBoxInfo.boxId))
    if (UIResultAwardItem* item = AddItem()) item->InitDataNew(award.num, award.sprite);
}

std::vector<Chest> UIResultAwardGroup::GetListChest(int chestId) {
  return ChestDraw(world(), m_OpenBoxInfo, coinSprite, diamondSprite).GetListChest(chestId);
}

Chest UIResultAwardGroup::NewSpecialDetect(const Chest& award, int slot) {
  return ChestDraw(world(), m_OpenBoxInfo, coinSprite, diamondSprite).NewSpecialDetect(award, slot);
}

void UIResultAwardGroup::NewAward(const Chest& award) {
  ChestDraw(world(), m_OpenBoxInfo, coinSprite, diamondSprite).NewAward(award);
}

void UIResultAwardGroup::CoinItemUpdate(int targetNum) {
  // Before the first InitData there is no gold item to count.
  if (itemList.empty()) return;
  if (UIResultAwardItem* gold = itemList.front().Get()) gold->CoinAni(targetNum);
}

void UIResultAwardGroup::VisitFields(engine::FieldVisitor& v) {
  v.Field("groupTrans", groupTrans);
  v.Field("itemGo", itemGo);
}

}  // namespace game
