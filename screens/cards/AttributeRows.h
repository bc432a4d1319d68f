#pragma once
// The steps the attribute lists share: drop the rows of the last fill, find the card's rows at
// a level and the next one, and make a row from the hidden template.
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace game {

struct TrapInfo;

class AttributeRows {
 public:
  /// Hide and destroy the rows, then forget them (hidden at once: a copy goes at frame end).
  template <class Item>
  static void Clear(engine::World& w, std::vector<engine::Ref<Item>>& rows) {
    for (auto& item : rows)
      if (item) {
        item->gameObject()->SetActive(false);
        w.Destroy(item->gameObject());
      }
    rows.clear();
  }

  /// Copy the row template under parent; null (the copy destroyed) when it has no Item.
  template <class Item>
  static Item* Make(engine::World& w, const engine::GameObject& tmpl, engine::Transform* parent) {
    engine::GameObject* go = w.Instantiate(tmpl, parent);
    auto* item = go->GetComponent<Item>();
    if (!item) w.Destroy(go);
    return item;
  }

  /// Return the card's row at level (null when none) and at level + 1; the table holds the
  /// level within its rows, so at the top level the next row is the current one.
  static std::pair<const TrapInfo*, const TrapInfo*> Levels(engine::World& w, int cardId, int level);
};

}  // namespace game
