#pragma once
// The level panel's start of a normal level, until that panel exists: it checks the level can
// be played, pays the stamina, sets the battle state's mode flags, builds the trap catalogue
// and the level map, resets the wave choice, switches to the battle window and lets the
// trap-pool panel prepare the battle (battle state, preset traps). The authored battle scene
// (content/scenes/Battle.json) is loaded, and the shipped maps and templates installed, the
// first time a battle is prepared in a world that has none.
//
// Nothing is paid or changed when the level cannot be played: the row, its start gold and its
// map are checked first.
#include <string>

namespace engine {
class World;
}

namespace game {

class SceneControl;

class BattlePreparation {
 public:
  /// Stamina a level costs: 3 below level 11, else 5.
  static int StaminaCost(int level) { return level < 11 ? 3 : 5; }

  /// Prepare normal level `level` (row index of the level table); return "" on success, else
  /// why it was not prepared (nothing changed then).
  static std::string PrepareNormalLevel(engine::World& world, int level);

  /// Return the battle state, loading the authored battle scene when the world has none, and
  /// install the shipped maps and trap and enemy templates when their lists are empty. It may
  /// run inside a frame (a start button's tap): the scene it loads starts with the next frame.
  static SceneControl& EnsureBattleScene(engine::World& world);
};

}  // namespace game
