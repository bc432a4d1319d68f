#pragma once
// A small event hub between interface parts that do not know each other: a tip sends the player
// to a bottom-bar menu; the card level-up hint tells the battle's trap items to redraw.
#include "engine/Event.h"

namespace game {

/// The bottom bar's menus.
enum class MenuItemType { Shop = 0, Card = 1, Level = 2, Skill = 3, MiniGame = 4 };

class PersonalActionMgr {
 public:
  /// Return the hub of the current world.
  static PersonalActionMgr& Instance();

  /// Asks the bottom bar to switch to a menu.
  engine::Event<MenuItemType> OnTurnMenuAction;
  /// Tells that the temporary card level-up hint has played.
  engine::Event<> OnTempCardLevelUpAction;
};

}  // namespace game
