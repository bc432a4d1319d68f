#pragma once
// The pop-in and pop-out animation of a dialog's panel (target). Enabling the dialog pops the
// panel in; Hide pops it out and then deactivates the dialog. The pop-out runs while the dialog
// is still active and belongs to it: deactivating the dialog another way, or showing it again,
// calls the pop-out off, so a pop-out can never shut a dialog that was opened again meanwhile.
#include "engine/Component.h"
#include "engine/GameObject.h"  // Ref<Transform>
#include "engine/Tween.h"

namespace game {

class DlgAction : public engine::Behaviour<DlgAction> {
 public:
  DlgAction() = default;
  /// A copy starts with no animation running.
  DlgAction(const DlgAction& o) : Behaviour(o), target(o.target), unscaledTime(o.unscaledTime) {}

  /// The panel that is scaled.
  engine::Ref<engine::Transform> target;
  /// Run on real time instead of game time (for dialogs opened while the battle is paused).
  bool unscaledTime = false;

  /// Pop the panel in: scale 0.2, then 1.2 in 0.2 s, 0.9 in 0.1 s, 1 in 0.05 s.
  void Show();
  /// Pop the panel out while the dialog is active: scale 1, then 1.2 in 0.1 s, 0 in 0.1 s, then
  /// deactivate the dialog. Without a target the dialog is deactivated at once; on an inactive
  /// dialog, or one already popping out, nothing happens.
  void Hide();
  /// Stop a pop-out in progress and put the panel back at full size (no-op when none runs).
  void CancelPopOut();
  /// True while a pop-out is in progress.
  bool IsPoppingOut() const;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void KillTweens();
  engine::TweenHandle popIn_;
  engine::TweenHandle popOut_;
};

}  // namespace game
