#pragma once
// What a player's hands may do in a battle, for the front end's battle commands: which card a
// trap is dragged from (a carried slot, or a card on a special level's belt), why a drag would
// be refused (not carried, not owned, forbidden, not on the belt, gold short, at its limit, cell
// taken, off the map), and where a finger must go for the drag to aim at a cell. `place` and a
// `drag` of a card answer through the same rules, so both give the same reasons.
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class GroundUnit;
class NewTrap_ShootCannon;

class BattleHands {
 public:
  /// A card a trap can be dragged from.
  struct Card {
    engine::GameObject* go = nullptr;  // the card's element (it carries the drag widget)
    int trapId = -1;
    bool bomb = false;  // a belt bomb, dropped onto a cannon
    bool belt = false;  // on the special level's belt (else a carried slot)
  };

  /// Find the card a player drags trap id from; "" and out on success, else the refusal.
  static std::string FindCard(engine::World& world, int trapId, Card& out);
  /// Return the card of a dragged element, or false when it is not a battle card.
  static bool CardOf(engine::GameObject* element, Card& out);
  /// Return why the card cannot be dragged now ("" when it can).
  static std::string CardRefusal(engine::World& world, const Card& card);
  /// Return why the card cannot be dropped on cell ("" when it may be tried there).
  static std::string CellRefusal(engine::World& world, const Card& card, GroundUnit* cell);
  /// Return the screen point a finger lifts at to drop the card on cell; false if none aims there.
  static bool FingerOn(engine::World& world, const Card& card, GroundUnit* cell, engine::Vector2& finger);
  /// Return the map cell a finger at screen point aims at, or nullptr.
  static GroundUnit* CellUnder(engine::World& world, engine::Vector2 finger);
  /// Return the cannon standing on cell, or nullptr.
  static NewTrap_ShootCannon* CannonOn(engine::World& world, GroundUnit* cell);
  /// Return "(x, y)" of a cell.
  static std::string CellName(const GroundUnit& cell);
};

}  // namespace game
