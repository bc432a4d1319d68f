#pragma once
// Kinds of ground piece: a floor (ground, an empty hole, water) or a wall.
namespace game {

enum class GroundType { Ground = 1, Wall = 2, Empty = 3, Water = 4 };

}  // namespace game
