#pragma once
// A player for tests and demos: it buys the affordable trap worth most and places it on the
// path cell most enemies of the running and coming waves walk over (floor traps, facing the
// way they come from) or beside such a cell facing it (wall traps), again until the gold or the
// free cells run out; it starts a prepared battle once its first traps stand, buys more between
// waves and every few seconds during a wave; it declines the start buff and the house repair and
// takes the wave buff that helps its traps most. Only carried traps whose template is installed
// are tried, and never the special levels' belt items. It sits on any active object of the
// battle's world.
#include <vector>

#include "core/config/TrapInfo.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class BattleBot : public engine::Behaviour<BattleBot> {
 public:
  /// Start a prepared battle after the first placing.
  bool autoStart = true;
  /// Decline the start buff and the house repair; take the first wave buff offered.
  bool answerDialogs = true;
  /// Buy and place traps; off, the bot only starts the battle and its waves (a player who
  /// places nothing).
  bool placeTraps = true;
  /// Traps bought so far.
  int placedCount = 0;

  /// Buy and place traps until nothing more is affordable or fits; return the number placed.
  int PlaceAffordableTraps();
  /// Carry the owned cards worth most into the next battle (at most five).
  static void ChooseCards(engine::World& world);
  /// Return a rough measure of the damage a trap deals for its price (per second and gold; a
  /// single-use trap's one strike counts little).
  static float TrapWorth(const TrapInfo& t);
  /// Return the cells of world's paths in force, in walking order, each once.
  static std::vector<engine::Vector2> PathCells(engine::World& world);

 protected:
  void Update() override;

 private:
  void AnswerDialogs();
  /// Game seconds between two rounds of buying during a wave.
  static constexpr float kBuyInterval = 2.0f;
  bool placedThisPause_ = false;
  float buyClock_ = 0.0f;
};

}  // namespace game
