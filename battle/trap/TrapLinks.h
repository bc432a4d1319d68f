#pragma once
// The traps' calls into battle parts that do not offer them yet, gathered in one place so each
// can be switched to the real call when its owner adds it. Until then each stands in as the
// comment says; the data members hold what the missing part would hold and let a test (or the
// front end) play that part. A world subsystem: world.Get<TrapLinks>().
//
// Waiting for:
//   - EnemyBase: Hurt_CrossBow, Hurt_RollingStoneSpecial (damage only, without the repel and
//     the knock-away flight until they exist).
// The battle window's trap panel (PlayWindow._trapBoxUI) is reached here too; without a battle
// window (tests, the front end) the spawner makes a bare panel of its own.
#include <vector>

#include "core/config/EnemyInfo.h"
#include "core/config/TrapInfo.h"

namespace engine {
class World;
}

namespace game {

class EnemyBase;
class TrapBoxUI;

class TrapLinks {
 public:
  // ---- wave choice (WaveSelectCtrl) ----
  /// Return the chosen wave-choice ids of world's battle (empty without a wave choice).
  static const std::vector<int>& ChosenWaveBuffIds(engine::World& world);
  /// Return how many chosen rows raise the placement limit of a trap id: LimitNum rows that
  /// are AloneTrap rows of that id or ClassOfTrap rows of class 3; each counts 1.
  static int GetLimitAdditionValue(engine::World& world, int trapId);

  // ---- enemy hurt entries not built yet (EnemyBase) ----
  /// The crossbow bolt's hit: damage with colour id 2 (the repel comes with the entry).
  static void HurtCrossBow(EnemyBase& enemy, float damage, DirectionType direction, float repelS,
                           float repelT);
  /// The boulder's special blast: damage with colour id 1 (the knock-away comes with the entry).
  static void HurtRollingStoneSpecial(EnemyBase& enemy, float num, bool isSpecial,
                                      DirectionType direction, float displacement, float moveT,
                                      EnemyVerticalState changeState);

  // ---- battle window ----
  /// Return the playing window's trap panel, or nullptr.
  static TrapBoxUI* PlayWindowTrapBoxUI(engine::World& world);
};

}  // namespace game
