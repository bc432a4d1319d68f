#pragma once
// The text front end's battle commands, doing what the battle screen will do:
//   battle LEVEL          prepare a normal level as the level panel does (pays stamina)
//   place TRAPID X Y [DIR] drag the carried card (or the belt card) of a trap onto cell (X, Y) as a
//                         finger does; with DIR it is turned and bought, without it waits on the
//                         cell, unbought, for turn and buy. Whatever a player could not do (card
//                         not carried or not owned, forbidden, not on the belt, gold short, at
//                         its limit, cell taken or off the map) is refused with the reason; a
//                         `drag` of a battle card answers with the same reasons
//   turn DIR | buy        turn or buy the trap waiting on its cell
//   sell X Y              sell the bought trap on cell (X, Y)
//   start                 start the battle, or between waves the next wave at once
//   status                the map, then gold, house hit points and wave
//   bot                   let the bot place traps and start the battle
//   waitend [SECONDS]     run until the battle has ended and its result is shown; print it
// DIR is forward, right, back, left or 1 to 4. The map command is added too.
#include <string>

namespace engine {
class TextFrontEnd;
class World;
}  // namespace engine

namespace game {

class BattleCommands {
 public:
  /// Add the battle commands (and "map") to a front end.
  static void Register(engine::TextFrontEnd& frontEnd);
  /// Return the one-line battle status: gold, house hit points, wave.
  static std::string StatusLine(engine::World& world);
  /// Return the carried-card line: the five slots ("Trap10101", "Empty") and the choice's state.
  static std::string CardsLine(engine::World& world);
};

}  // namespace game
