#pragma once
// How an enemy is being moved. Hurt entries compare these values numerically ("at most
// CompelMove", "below CompelMove"), so the order matters.

namespace game {

/// Normal: walking the path; AdditionalMove: still walking while an extra motion acts;
/// CompelMove: moved by a tween (no path walking); BeControl: held (no path walking).
enum class EnemyMoveState { Normal = 0, AdditionalMove = 1, CompelMove = 2, BeControl = 3 };

}  // namespace game
