#pragma once
// The award panel that may sit in the loading scene: a turntable page and a newcomer award page,
// with a callback for the identity-check button.
#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace game {

class LoadingAwardPanel : public engine::Behaviour<LoadingAwardPanel> {
 public:
  LoadingAwardPanel() = default;
  /// A copy keeps the page references but not the callback (it belongs to the original's caller).
  LoadingAwardPanel(const LoadingAwardPanel& o)
      : Behaviour(o), turntablePanel(o.turntablePanel), noviceAwardPanel(o.noviceAwardPanel) {}

  /// The turntable page.
  engine::Ref<engine::GameObject> turntablePanel;
  /// The newcomer award page.
  engine::Ref<engine::GameObject> noviceAwardPanel;
  /// Called by the identity-check button.
  std::function<void()> realNameAction;

  /// Hide the turntable, show the newcomer award and keep cb for the identity-check button.
  void InitData(std::function<void()> cb);
  /// Hide the turntable and show the newcomer award.
  void Btn_OnTurnClick();
  /// Call the stored callback, when there is one.
  void Btn_OnRealNameClick();

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
