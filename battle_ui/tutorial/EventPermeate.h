#pragma once
// Passes the pointer events it receives on to another object, so that a tap in the spotlight's
// hole reaches the widget seen through it.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/UIEvents.h"

namespace game {

class EventPermeate : public engine::Behaviour<EventPermeate>,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler {
 public:
  /// The object the events go on to.
  engine::Ref<engine::GameObject> target;

  /// Forward a pointer down.
  void OnPointerDown(engine::PointerEventData& e) override;
  /// Forward a pointer up.
  void OnPointerUp(engine::PointerEventData& e) override;
  /// Forward a click.
  void OnPointerClick(engine::PointerEventData& e) override;

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
