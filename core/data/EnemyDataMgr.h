#pragma once
// Which enemy kinds the player has met, so a kind's introduction tip shows only the first time.
#include <vector>

namespace engine {
class World;
}

namespace game {

class EnemyDataMgr {
 public:
  static constexpr const char* Key_Wickmere_EnemyData = "Key_Wickmere_EnemyData";

  explicit EnemyDataMgr(engine::World& world);

  /// Return the manager of the current world.
  static EnemyDataMgr& Instance();

  /// True when the kind was met; with isAdd a kind not met is recorded (the answer stays false).
  bool IsEnemyUnLocked(int enemyId, bool isAdd);
  /// Record a kind as met (saved when new).
  void AddEnemy(int id);
  /// Return the kinds met, in order of first meeting.
  const std::vector<int>& GetEnemyIdList() const { return enemyIdList; }

 private:
  engine::World& world_;
  std::vector<int> enemyIdList;
};

}  // namespace game
