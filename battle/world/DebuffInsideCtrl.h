#pragma once
// Endless battles run under rolled debuffs. At fixed moments of a battle the HUD asks this
// controller to pop up a hint card for each debuff in force then; it also carries three events
// of the endless flow between the HUD and the battle parts. One per world, made on first use.
#include <vector>

#include "core/config/DeBuffInfo.h"
#include "engine/Event.h"

namespace engine {
class World;
}

namespace game {

class DebuffInsideCtrl {
 public:
  /// Make the controller of world.
  explicit DebuffInsideCtrl(engine::World& world);

  /// Return the controller of the current world, making it on first use.
  static DebuffInsideCtrl& Instance();

  /// The pre-battle card choice has ended (raised by the trap-pool HUD).
  engine::Event<> OnFinishSelectTrapCardAction;
  /// The wave-start debuff took this much battle gold (raised by the trap-pool HUD).
  engine::Event<int> OnCutLevelGoldDebuffAction;
  /// The start-buff dialog closed, with or without a buff taken (raised by that dialog).
  engine::Event<> OnFinishPlayingBuffAction;

  /// Show one hint per kind in force (summed value above 0), in list order; return how many.
  int DebuffWindowHint(const std::vector<DeBuffEnum>& kinds);

  /// The card-choice panel is set up: RandomSelectCard.
  int Hint_SelectTrap();
  /// The start-buff dialog closed: the trap, hit-point and gold limits.
  int Hint_AfterPlayingBuff();
  /// The start button: RandomHideOneCard, ClearMoneyOnWaveStart.
  int Hint_FirstStartGame();
  /// The doubled wave-choice offer was withheld: BoomChickenIsNull.
  int Hint_WaveSelect();
  /// After a wave choice, before the next wave: RandomHideOneCard.
  int Hint_WaveGetReadly();
  /// A following wave starts: ClearMoneyOnWaveStart.
  int Hint_WaveStart();
  /// The debuff picked a trap to destroy: DeatroyOneTrap.
  int Hint_DestroyTrap();

 private:
  // Every moment does nothing outside endless battles.
  int HintIfEndless(const std::vector<DeBuffEnum>& kinds);
  engine::World& world_;
};

}  // namespace game
