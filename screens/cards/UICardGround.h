#pragma once
// The card grid: every trap card of the table, owned cards first, rebuilt on each entry.
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"
#include "screens/cards/UICardItem.h"

namespace game {

class UICardGround : public engine::Behaviour<UICardGround> {
 public:
  /// The grid parent.
  engine::Ref<engine::Transform> cardContent;
  /// The card template (kept hidden).
  engine::Ref<engine::GameObject> cardItemGo;
  /// The cards, in trap-table order.
  std::vector<engine::Ref<UICardItem>> itemList;

  /// Rebuild the grid and select the card most worth upgrading.
  void CreateCard();
  /// Show the selection frame on cardId only.
  void Select(int cardId);
  /// Refresh every card.
  void Refresh();
  /// Return the card the grid selects on entry: the first owned card affordable now, else the
  /// first owned card with enough shards, else 10101.
  int AutoSelectCard() const;

  void VisitFields(engine::FieldVisitor& v) override;

 private:
  /// Lay the cards out in rows from the top of the grid, in sibling order, shrunk so that every
  /// row fits: copies of one template would otherwise stand on one another.
  void LayOut();
};

}  // namespace game
