#pragma once
// The first meeting of an enemy kind: a second after such an enemy appears the battle stops and
// the new-enemy tip shows it; the tip restarts the battle when it closes. The spawner decides
// which enemies are new and hosts the wait.
//
// Mended here: once the battle is over (IsPlaying false) the tip does nothing, so it never stops
// time over the result dialog; and when the tip cannot be opened the battle is not left stopped.
#include "engine/Routine.h"

namespace engine {
class Component;
class World;
}  // namespace engine

namespace game {

class EnemyIntroduction {
 public:
  /// Seconds of game time between the enemy's appearance and its tip.
  static constexpr float kDelay = 1.0f;

  /// Stop the battle and open the new-enemy tip for enemyId; false (and nothing changed) when
  /// no battle runs or the tip could not be opened.
  static bool ShowNewEnemyTip(engine::World& world, int enemyId);
  /// Call ShowNewEnemyTip after kDelay seconds of game time, hosted by host (ends with it).
  static engine::RoutineId Schedule(engine::Component* host, int enemyId);
};

}  // namespace game
