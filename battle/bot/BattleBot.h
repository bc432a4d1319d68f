#pragma once
// A simple player for tests and demos: it buys the dearest trap it can afford and places it on
// a path cell (floor traps) or on a cell beside a path facing it (wall traps), again until the
// gold or the free cells run out; it starts a prepared battle once its first traps stand, and
// buys more while the battle waits between waves; it declines the start buff and the house
// repair and takes the first wave buff offered. Only traps whose template is installed are tried, and never the
// special levels' belt items. It sits on any active object of the battle's world.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class BattleBot : public engine::Behaviour<BattleBot> {
 public:
  /// Start a prepared battle after the first placing.
  bool autoStart = true;
  /// Decline the start buff and the house repair; take the first wave buff offered.
  bool answerDialogs = true;
  /// Traps bought so far.
  int placedCount = 0;

  /// Buy and place traps until nothing more is affordable or fits; return the number placed.
  int PlaceAffordableTraps();
  /// Return the cells of world's paths in force, in walking order, each once.
  static std::vector<engine::Vector2> PathCells(engine::World& world);

 protected:
  void Update() override;

 private:
  void AnswerDialogs();
  bool placedThisPause_ = false;
};

}  // namespace game
