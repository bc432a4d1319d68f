#pragma once
// The hidden combo easter egg's state for the running game (not persisted: every start is
// Normal).

namespace game {

/// Normal: the chain can be made; ComboStay: the hidden button shows; Black: the dark look.
enum class GameSecretState { Normal = 0, ComboStay = 1, Black = 2 };

class SecretComboMgr {
 public:
  /// Return the manager of the current world.
  static SecretComboMgr& Instance();

  /// Return the current state.
  GameSecretState CurState() const { return _curState; }
  /// Set the state.
  void ChangeSecretState(GameSecretState _state) { _curState = _state; }
  /// Reset the state to Normal.
  void LoadingData() { _curState = GameSecretState::Normal; }

 private:
  GameSecretState _curState = GameSecretState::Normal;
};

}  // namespace game
