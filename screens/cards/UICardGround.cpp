/*
 * Rebuilds the card grid in a fixed order: destroy the old cards, copy the template once per card
 * id, move cards not owned to the end, place them, then hand the automatic choice to the
 * CardPanel. Two orders exist side by side: itemList stays in table order and drives the automatic
 * choice, while the sibling order puts owned cards first and drives the placement. Select and
 * Refresh just pass the call on to each live card.
 */
#include "screens/cards/UICardGround.h"

#include <algorithm>
#include <vector>

#include "core/data/CardDataMgr.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/DataTables.h"
#include "engine/GameObject.h"
#include "engine/UIRect.h"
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
    // Each card has a path of its own (".../Card10101/SelectBtn"), so a tap reaches that card.
    go->SetName("Card" + std::to_string(id));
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
  LayOut();

  if (CardPanel* panel = CardPanel::Instance(w)) panel->SelectCard(AutoSelectCard());
}

void UICardGround::LayOut() {
  constexpr int kColumns = 5;
  engine::Transform* parent = cardContent ? cardContent.Get() : &transform();
  std::vector<engine::UIRect*> cells;
  // Walks the children rather than itemList to get the sibling order, and keeps only those found
  // in itemList, so other children such as the template take no cell.
  for (engine::Transform* child : parent->children())
    for (const auto& item : itemList)
      if (item && &item->transform() == child)
        if (auto* rect = child->gameObject()->GetComponent<engine::UIRect>()) cells.push_back(rect);
  if (cells.empty()) return;
  const engine::UIRect* area = parent->gameObject()->GetComponent<engine::UIRect>();
  const engine::Vector2 size = area ? area->size() : engine::Vector2{1000, 900};
  const engine::Vector2 card = cells.front()->size();
  // Written as negated comparisons so that NaN is refused too; the sizes are divisors below.
  if (!(card.x > 0) || !(card.y > 0) || !(size.x > 0) || !(size.y > 0)) return;
  // Rounds up: 12 cards give (12 + 4) / 5 = 3 rows.
  const int rows = (static_cast<int>(cells.size()) + kColumns - 1) / kColumns;
  const float cellW = size.x / kColumns;
  // A row is as tall as a card scaled to the column width, or less when the rows would overflow.
  // For 25 cards of 200 x 260 in 1000 x 900, cellH is min(180, 260) = 180 and scale is 180 / 260,
  // about 0.69; the first card is centred at (-400, 360).
  const float cellH = std::min(size.y / static_cast<float>(rows), card.y * cellW / card.x);
  const float scale = std::min({1.0f, cellW / card.x, cellH / card.y});
  for (size_t i = 0; i < cells.size(); ++i) {
    const int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
    cells[i]->SetAnchoredPosition({-size.x / 2 + cellW * (static_cast<float>(col) + 0.5f),
                                   size.y / 2 - cellH * (static_cast<float>(row) + 0.5f)});
    cells[i]->transform().SetLocalScale({scale, scale, 1});
  }
}

int UICardGround::AutoSelectCard() const {
  engine::World& w = world();
  const CardDataMgr& cards = w.Get<CardDataMgr>();
  const TrapConfig& traps = w.Get<DataTables>().trapConfig();
  const int coins = w.Get<CurrencyMgr>().GetCurrencyByType(CurrencyType::Gold);
  // 0 means none found yet, so it relies on no card having id 0.
  int withShards = 0;
  for (const auto& item : itemList) {
    if (!item) continue;
    const CardDataMgr::CardStruct* card = cards.GetCardStruct(item->curCardId);
    if (!card) continue;
    const TrapInfo* row = traps.GetInfo(item->curCardId, card->level);
    // The costs come from the row of the card's present level; cards short of shards are passed
    // over whatever the coins.
    if (!row || card->num < row->costCarfNum) continue;
    if (coins >= row->costCoin) return item->curCardId;
    // Remembers only the first such card while the search goes on: with 500 coins, a card costing
    // 800 is kept here, but a later one costing 300 is returned at once.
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
