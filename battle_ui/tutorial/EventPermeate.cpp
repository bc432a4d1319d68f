/*
 * Relays pointer down, up and click to the handler found for the target, all through Forward. The
 * widget under the hole gets the same event data this object received.
 */
#include "battle_ui/tutorial/EventPermeate.h"

namespace game {

namespace {

// The target's own handler (or the nearest one above it), never this object again.
template <class H>
void Forward(EventPermeate& self, engine::PointerEventData& e, void (H::*fn)(engine::PointerEventData&)) {
  engine::GameObject* to = engine::UIExecute::GetEventHandler<H>(self.target.Get());
  // The handler search can climb from the target to this very object; forwarding then would call
  // the same method again without end.
  if (!to || to == self.gameObject()) return;
  engine::UIExecute::Execute<H>(to, e, fn);
}

}  // namespace

void EventPermeate::OnPointerDown(engine::PointerEventData& e) {
  Forward<engine::IPointerDownHandler>(*this, e, &engine::IPointerDownHandler::OnPointerDown);
}

void EventPermeate::OnPointerUp(engine::PointerEventData& e) {
  Forward<engine::IPointerUpHandler>(*this, e, &engine::IPointerUpHandler::OnPointerUp);
}

void EventPermeate::OnPointerClick(engine::PointerEventData& e) {
  Forward<engine::IPointerClickHandler>(*this, e, &engine::IPointerClickHandler::OnPointerClick);
}

void EventPermeate::VisitFields(engine::FieldVisitor& v) { v.Field("target", target); }

}  // namespace game
