#pragma once
// What an enemy is doing as a whole: appearing, walking, or dead.

namespace game {

/// Appence: the appearance clip plays; Move: walking; Die: dead or leaving the battle.
enum class EnemyBehaviourState { Appence = 0, Move = 1, Die = 2 };

}  // namespace game
