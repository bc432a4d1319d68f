#pragma once
// A hold-to-turn button: held longer than delay, it turns the camera pivot every frame.
#include "engine/Component.h"
#include "engine/UIEvents.h"

namespace game {

class OnButtonPressed : public engine::Behaviour<OnButtonPressed>,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerExitHandler {
 public:
  /// Seconds of game clock a press must last before it turns.
  float delay = 0.2f;
  bool isDown = false;
  /// Game clock when the button went down.
  double lastIsDownTime = 0.0;
  /// +1 or -1: the turning direction.
  int rotateMul = 1;

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Update() override;

 private:
  void Release();
};

}  // namespace game
