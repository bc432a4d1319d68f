#include "screens/cards/UICardGround.h"

#include "core/data/CardDataMgr.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/DataTables.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "screens/cards/CardPanel.h"

namespace game {

void UICardGround::CreateCard() {
  engine::World& w = world();
  if (cardItemGo) cardItemGo->SetActive(false);
  for (auto& item : itemList)
    if (item) w.DestroyImmediate(item->gameObject());
  itemList.clear();
  if (!cardItemGo) return;

  engine::Transform* parent = cardContent ? cardContent.Get() : &transform();
  const CardDataMgr& cards = w.Get<CardDataMgr>();
  for (int id : w.Get<DataTables>().trapConfig().GetCardList()) {
    engine::GameObject* go = w.Instantiate(*cardItemGo, parent);
    auto* item = go->GetComponent<UICardItem>();
    if (!item) {
      w.DestroyImmediate(go);
      continue;
    }
    go->SetActive(true);
    item->InitData(id);
    itemList.emplace_back(item);
  }
  // Owned cards first, each group in table order.
  for (auto& item : itemList)
    if (item && !cards.IsOwnCard(item->curCardId)) item->transform().SetAsLastSibling();

  if (CardPanel* panel = CardPanel::Instance(w)) panel->SelectCard(AutoSelectCard());
}

int UICardGround::AutoSelectCard() const {
  engine::World& w = world();
  const CardDataMgr& cards = w.Get<CardDataMgr>();
  const TrapConfig& traps = w.Get<DataTables>().trapConfig();
  const int coins = w.Get<CurrencyMgr>().GetCurrencyByType(CurrencyType::Gold);
  int withShards = 0;
  for (const auto& item : itemList) {
    if (!item) continue;
    const CardDataMgr::CardStruct* card = cards.GetCardStruct(item->curCardId);
    if (!card) continue;
    const TrapInfo* row = traps.GetInfo(item->curCardId, card->level);
    if (!row || card->num < row->costCarfNum) continue;
    if (coins >= row->costCoin) return item->curCardId;
    if (!withShards) withShards = item->curCardId;
  }
  return withShards ? withShards : static_cast<int>(TrapEnum::GroundThorn);
}

void UICardGround::Select(int cardId) {
  for (auto& item : itemList)
    if (item) item->Select(cardId);
}

void UICardGround::Refresh() {
  for (auto& item : itemList)
    if (item) item->Refresh();
}

void UICardGround::VisitFields(engine::FieldVisitor& v) {
  v.Field("cardContent", cardContent);
  v.Field("cardItemGo", cardItemGo);
}

}  // namespace game
