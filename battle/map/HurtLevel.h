#pragma once
// A hit power chosen by the size of a blow relative to an enemy's full hit points.
namespace game {

struct HurtLevel {
  enum class Level { Normal = 1, Medium = 2, ULtra = 3 };
  Level m_level = Level::Normal;
  float m_power = 1.0f;
};

}  // namespace game
