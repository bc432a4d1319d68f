#pragma once
// A press-and-hold button of the developer camera panel: it clicks when pressed and counts as
// held once it stayed down totalDelay seconds of real time.
#include "engine/Component.h"
#include "engine/UIEvents.h"

namespace game {

class UIGMOperationPress : public engine::Behaviour<UIGMOperationPress>,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler,
                           public engine::IPointerExitHandler {
 public:
  /// Which control of the panel this is (scene).
  int btnId = 1;
  /// The pointer is down on the button.
  bool IsDown = false;
  /// Real seconds a press must last to count as held (scene).
  float totalDelay = 0.5f;
  /// Real seconds the current press has lasted.
  float LastDownTime = 0.0f;
  /// The current press has lasted totalDelay.
  bool isPress = false;

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Update() override;
};

}  // namespace game
