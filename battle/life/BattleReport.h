#pragma once
// The report of a normal or endless battle: the numbers the analytics service records when the
// battle ends, gathered from the battle state, the spawner, the battle window, the skills and
// the cards the player carried.
#include <string>
#include <vector>

#include "platform/StatisticsControl.h"

namespace engine {
class World;
}

namespace game {

class SceneControl;

class BattleReport {
 public:
  /// Result codes of the record.
  static constexpr int kResultWon = 3;
  static constexpr int kResultLost = 4;

  int chapterId = 0;
  std::string fightId;
  int levelId = 0;
  int levelType = 0;
  int userLv = 0;
  int skillNum = 0;
  int resultId = 0;
  int gameTimes = 0;
  int useSkillNum = 0;
  int specialKill = 0;
  int specialTrapQua = 0;
  int failWave = 0;
  int passWave = 0;
  int perfectPassId = 0;
  int adNum = 0;
  int totalChickenNum = 0;
  int useChickenNum = 0;
  int surplusChickenNum = 0;
  int skillTotalLevel = 0;
  std::vector<StatisticsControl::TrapCarryInfoTwo> cardInfo;

  /// Gather the report of the battle that just ended in world (the level row of CurLevel).
  static BattleReport Make(engine::World& world, const SceneControl& scene, bool isSuccess);
  /// Send it through the analytics service.
  void Send(engine::World& world) const;
};

}  // namespace game
