#pragma once
// The battle world's calls into the window framework: the result dialogs and the way back to
// the main window. Kept in one place so the battle code does not depend on the dialog types.
namespace engine {
class World;
}

namespace game {

class BattleDialogs {
 public:
  /// Open the result dialog (special or normal) with "success" or "defeated".
  static void ShowResult(engine::World& world, bool isSpecial, bool isSuccess);
  /// Change to the main window.
  static void ChangeToMainWindow(engine::World& world);
};

}  // namespace game
