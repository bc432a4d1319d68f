#pragma once
// One row of the enemy table: an enemy kind in one level mode.
#include <string>

#include "core/config/RowReader.h"

namespace game {

/// Kind of enemy.
enum class EnemyType { Normal = 1, Boss = 10, Special = 100 };

/// Height state an enemy starts in and returns to.
enum class EnemyVerticalState { Ground = 0, Sky = 1, Null = 100 };

struct EnemyInfo {
  int index = 0;
  int modeDifficultyId = 0;
  int enemyId = 0;
  std::string enemyName;
  std::string iconName;
  std::string name;
  std::string typeStr;
  std::string hpStr;
  std::string speedStr;
  std::string weightStr;
  std::string otherStr;
  std::string describe;
  EnemyType enemyType = EnemyType::Normal;
  EnemyVerticalState normalState = EnemyVerticalState::Ground;

  /// Number of cells of a row.
  static constexpr size_t kColumns = 14;
  /// Parse the 14 cells in column order.
  static EnemyInfo Parse(RowReader& cells);

  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("index", s.index);
    v("modeDifficultyId", s.modeDifficultyId);
    v("enemyId", s.enemyId);
    v("enemyName", s.enemyName);
    v("iconName", s.iconName);
    v("name", s.name);
    v("typeStr", s.typeStr);
    v("hpStr", s.hpStr);
    v("speedStr", s.speedStr);
    v("weightStr", s.weightStr);
    v("otherStr", s.otherStr);
    v("describe", s.describe);
    v("enemyType", s.enemyType);
    v("normalState", s.normalState);
  }
};

}  // namespace game
