/*
 * Answers what a player's hand could do with a battle card: which element is the card, whether it
 * may be played, whether the cell takes it, and where on the screen the finger must let go.
 * FindCard or CardOf fills a Card, which CardRefusal, CellRefusal and FingerOn then work on. The
 * functions only read the scene, and a refusal is a sentence, with an empty string for consent.
 * Cells are found by casting from a screen point through CardDragAim.
 */
#include "battle/frontend/BattleHands.h"

#include <cmath>

#include "battle/SceneControl.h"
#include "battle/bot/SpecialBeltBot.h"
#include "battle/map/GroundUnit.h"
#include "battle/trap/TrapBox.h"
#include "battle/trap/TrapSpawner.h"
#include "battle/special/NewTrap_ShootCannon.h"
#include "battle_ui/TrapPoolSelectCtrl.h"
#include "battle_ui/belt/TrapBeltControl.h"
#include "battle_ui/cards/CardDragAim.h"
#include "battle_ui/cards/UINewTrapDrag.h"
#include "battle_ui/cards/UINewTrapInfoItem.h"
#include "battle_ui/cards/UITrapCheckedItem.h"
#include "battle_ui/cards/UITrapDebuffEffect.h"
#include "battle_ui/cards/UITrapDrag.h"
#include "core/data/CardDataMgr.h"
#include "core/data/DataTables.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Screen.h"
#include "engine/World.h"

namespace game {

namespace {

std::string Id(int id) { return std::to_string(id); }

// The cards on the belt, left to right, as "ID ID ..." for a refusal.
std::string BeltList(const TrapBeltControl& belt) {
  std::string o;
  for (const auto& r : belt.trapList)
    if (BattleHands::Card c; BattleHands::CardOf(r.Get(), c)) o += (o.empty() ? "" : " ") + Id(c.trapId);
  return o.empty() ? "empty" : o;
}

// Accepts null, and leaves out objects already being destroyed although they may still be active.
bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy() && !go->isDestroying(); }

}  // namespace

// Recognises a card by its components: an info item with its drag makes a bomb, a checked item
// with its drag a trap card. Use out only after a true result, because it is already partly filled
// when the second test fails.
bool BattleHands::CardOf(engine::GameObject* element, Card& out) {
  if (!Shown(element)) return false;
  out = Card{};
  out.go = element;
  if (const auto* bomb = element->GetComponent<UINewTrapInfoItem>(); bomb && element->GetComponent<UINewTrapDrag>()) {
    out.trapId = static_cast<int>(bomb->trapId);
    out.bomb = out.belt = true;
    return true;
  }
  const auto* card = element->GetComponent<UITrapCheckedItem>();
  if (!card || !element->GetComponent<UITrapDrag>()) return false;
  out.trapId = card->trapId;
  const TrapBeltControl* belt = TrapBeltControl::Instance(element->world());
  // Trap cards look the same in a slot and on the belt; the parent transform tells them apart.
  out.belt = belt && belt->groupTrans && element->transform().parent() == belt->groupTrans.Get();
  return true;
}

// On a special level only the belt is searched, otherwise only the pool's slots. On failure out is
// untouched and the text names the cards that are there.
std::string BattleHands::FindCard(engine::World& w, int trapId, Card& out) {
  const SceneControl* sc = SceneControl::Instance(w);
  if (sc && sc->IsSpecialLevel) {
    const TrapBeltControl* belt = TrapBeltControl::Instance(w);
    if (!belt) return "this level has no belt";
    for (const auto& r : belt->trapList)
      if (Card c; CardOf(r.Get(), c) && c.trapId == trapId) {
        out = c;
        return "";
      }
    return "no belt card " + Id(trapId) + " on the belt (it holds: " + BeltList(*belt) + ")";
  }
  const TrapPoolSelectCtrl* pool = TrapPoolSelectCtrl::Instance(w);
  std::string carried;
  if (pool)
    for (const auto& r : pool->checkedTrapList) {
      const UITrapCheckedItem* slot = r.Get();
      // An id of 0 or less marks an empty slot, which must not show up in the list of carried
      // cards.
      if (!slot || slot->trapId <= 0) continue;
      carried += (carried.empty() ? "" : " ") + Id(slot->trapId);
      if (Card c; slot->trapId == trapId && CardOf(slot->gameObject(), c)) {
        out = c;
        return "";
      }
    }
  // The reasons go from general to particular: the card does not exist, is not owned, or is merely
  // not carried.
  if (!w.Get<DataTables>().trapConfig().GetInfo(trapId, 1)) return "there is no card " + Id(trapId);
  if (!w.Get<CardDataMgr>().IsOwnCard(trapId)) return "card " + Id(trapId) + " is not owned";
  return "card " + Id(trapId) + " is not carried (carried: " + (carried.empty() ? "none" : carried) + ")";
}

// Expects a Card filled by CardOf or FindCard. A bomb passes before the tests on limit and gold,
// which apply to trap cards only.
std::string BattleHands::CardRefusal(engine::World& w, const Card& card) {
  const SceneControl* sc = SceneControl::Instance(w);
  if (!sc || !sc->IsFinishSelect) return "the card choice is open (finish it first)";
  if (card.trapId <= 0) return "the slot is empty";
  if (card.bomb) return "";
  const auto* item = card.go ? card.go->GetComponent<UITrapCheckedItem>() : nullptr;
  if (!item) return "not a card";
  if (const UITrapDebuffEffect* marks = item->debuffEffectC.Get(); marks && marks->isForbidden)
    return "card " + Id(card.trapId) + " is forbidden on this level";
  const TrapSpawner* traps = TrapSpawner::Instance(w);
  if (!traps || !traps->GetTempTrapInfo(card.trapId))
    return "card " + Id(card.trapId) + " is forbidden on this level";
  if (traps->IsFullLimit(card.trapId)) return "card " + Id(card.trapId) + " has reached its limit on this level";
  // Gold equal to the price is enough: a card costing 100 is refused at 99 and accepted at 100.
  if (sc->CurLevelGold < item->payNum)
    return "not enough gold: card " + Id(card.trapId) + " costs " + Id(item->payNum) + ", gold " +
           Id(sc->CurLevelGold);
  return "";
}

std::string BattleHands::CellRefusal(engine::World& w, const Card& card, GroundUnit* cell) {
  if (!cell) return "the drop point is off the map";
  if (card.bomb) {
    const NewTrap_ShootCannon* cannon = CannonOn(w, cell);
    if (!cannon) return "no cannon on cell " + CellName(*cell);
    if (cannon->isShoot) return "the cannon on cell " + CellName(*cell) + " is still firing";
    return "";
  }
  // Only bought traps block a cell. One still waiting does not, as PlaceOrAim gives it up before
  // the new drag.
  if (const TrapSpawner* traps = TrapSpawner::Instance(w))
    for (const auto& r : traps->trapItemList)
      if (const TrapBox* t = r.Get(); t && t->isBuy && t->curGroundUnit.Get() == cell)
        return "cell " + CellName(*cell) + " holds a trap already";
  return "";
}

GroundUnit* BattleHands::CellUnder(engine::World& w, engine::Vector2 finger) {
  const auto hit = CardDragAim::Cast(w, finger, engine::Layers::GroundUnit);
  return hit && hit->collider ? hit->collider->GetComponentInParent<GroundUnit>() : nullptr;
}

// A cannon belongs to the cell that is hit when casting from the cannon's own finger point, not to
// one found by comparing map positions. Each cannon costs a cast, and the first match wins.
NewTrap_ShootCannon* BattleHands::CannonOn(engine::World& w, GroundUnit* cell) {
  if (!cell) return nullptr;
  for (NewTrap_ShootCannon* cannon : w.FindObjectsOfType<NewTrap_ShootCannon>())
    if (CellUnder(w, SpecialBeltBot::FingerFor(w, cannon->transform().position())) == cell) return cannon;
  return nullptr;
}

// Finds a point where a drop really lands on the cell, and returns false when there is none. Read
// finger only after a true result: the bomb branch sets it before testing that it lies on the
// screen.
bool BattleHands::FingerOn(engine::World& w, const Card& card, GroundUnit* cell, engine::Vector2& finger) {
  if (!cell) return false;
  const engine::Screen& screen = w.Get<engine::Screen>();
  auto onScreen = [&](engine::Vector2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(screen.width()) && p.y < static_cast<float>(screen.height());
  };
  if (card.bomb) {
    NewTrap_ShootCannon* cannon = CannonOn(w, cell);
    if (!cannon) return false;
    finger = SpecialBeltBot::FingerFor(w, cannon->transform().position());
    return onScreen(finger);
  }
  // Aim at the middle of the cell's top face; a wall in front of a floor cell hides its near
  // half, so points further up the screen (and a little to the sides) are tried too, nearest
  // first.
  engine::Vector3 top = cell->transform().position();
  // The collider's bounds give the height of the top face; a cell without a collider is aimed at
  // by its own position.
  if (const engine::Collider* box = cell->gameObject()->GetComponentInChildren<engine::Collider>()) {
    const engine::Bounds b = box->bounds();
    top = {b.center().x, b.max.y, b.center().z};
  }
  const engine::Vector2 centre = SpecialBeltBot::FingerFor(w, top);
  // Each row is tried across its full width before the next. From a centre of (400, 300) the first
  // points are (400, 300), (408, 300) and (392, 300), and the eighth is (400, 308). At most 15
  // times 7, or 105, points are cast.
  for (int dy : {0, 8, -8, 16, -16, 24, -24, 32, 40, 48, 56, 64, 72, 80, 96})
    for (int dx : {0, 8, -8, 16, -16, 24, -24}) {
      const engine::Vector2 p{centre.x + static_cast<float>(dx), centre.y + static_cast<float>(dy)};
      // The cast must come back with this very cell, so a point covered by a neighbour is passed
      // over.
      if (onScreen(p) && CellUnder(w, p) == cell) {
        finger = p;
        return true;
      }
    }
  return false;
}

// The map position is stored as floats, so it is rounded and not cut: 2.9999 is printed as 3.
std::string BattleHands::CellName(const GroundUnit& cell) {
  return "(" + Id(static_cast<int>(std::lround(cell.mapId.x))) + ", " + Id(static_cast<int>(std::lround(cell.mapId.y)))
         + ")";
}

}  // namespace game
