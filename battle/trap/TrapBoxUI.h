#pragma once
// The floating trap panel over the edited trap: delete, turn and buy for a new trap, sell (with
// its price) for a bought one. While it is shown the battle runs at time scale 0.1 (unless the
// game is paused); closing it by any path gives the battle its normal speed back. Works without
// its button objects too (the spawner's headless panel), so code can press its buttons.
#include <functional>
#include <memory>

#include "engine/Component.h"

namespace engine {
class GameObject;
class Sequence;
class Transform;
class UIText;
}  // namespace engine

namespace game {

class TrapBox;
enum class GuideStepEnum;

class TrapBoxUI : public engine::Behaviour<TrapBoxUI> {
 public:
  /// The battle's time scale while the panel is shown.
  static constexpr float kSlowTimeScale = 0.1f;

  TrapBoxUI() = default;
  /// Copying takes the template fields; the trap and the running sequence start fresh.
  TrapBoxUI(const TrapBoxUI& o);

  /// Copy of the trap's isBuy when the panel opened.
  bool isBuy = false;
  /// The trap the panel belongs to.
  engine::Ref<TrapBox> parentTrapBox;
  /// A scene reference nothing reads.
  engine::Ref<engine::GameObject> lookAtPos;
  /// The panel's current tween sequence (unscaled time).
  std::shared_ptr<engine::Sequence> m_Sequence;
  /// The button objects (each with a UIButton) and the sell price label (template).
  engine::Ref<engine::GameObject> deleteBtnGo, turnRoundRightBtnGo, teurnRoundLeftBtnGo, buyBtnGo, sellBtnGo;
  engine::Ref<engine::UIText> sellText;
  /// Share of the half screen width the panel may move away from the centre.
  float horizonLimintF = 0.9f;
  /// The quarter turns the two turn buttons pass (scene).
  int turnRightStep = 1, turnLeftStep = -1;

  /// Take a trap: scale 1, a fresh sequence, the buttons for its state.
  void InitData(TrapBox* box);
  /// Kept for the panel's callers; the trap table is not needed here.
  void InitConfig() {}
  /// Stop the running sequence and start an empty one on unscaled time.
  void ResetSequence();
  /// Show the buttons of the trap's state and the sell price.
  void SetBtnActive();
  /// Delete the trap; the panel hides at once.
  void Btn_OnDeleteClick();
  /// Buy the trap when it fits its cell and the gold suffices.
  void Btn_OnSureClick();
  /// The bought trap is placed and the panel closes.
  void SureClick();
  /// Turn the trap by num quarter turns (until a facing fits).
  void Btn_OnNewTurnRoundClick(int num);
  /// Shrink and hide the panel.
  void CloseUITween();
  /// Sell the trap.
  void Btn_OnSellClick();
  /// Enable the buttons a tutorial step allows.
  void SetButtonInteractable(GuideStepEnum guideStep);
  /// Put the panel over a transform (its x kept inside the screen's middle).
  void UpdateUIPosition(const engine::Transform& tf);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Wire(engine::GameObject* button, std::function<void()> fn);
  void RestoreTimeScale();
  void RaiseAllWalls();
};

}  // namespace game
