#pragma once
// The drag of a bomb card of the special belt (chapter 1): the ghost bomb follows the finger
// over the map and is dropped onto a free cannon, which fires it; anywhere else it disappears
// and the card stays on the belt.
#include "engine/Component.h"
#include "engine/UIEvents.h"

namespace game {

class UINewTrapInfoItem;

class UINewTrapDrag : public engine::Behaviour<UINewTrapDrag>,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler,
                      public engine::IPointerExitHandler {
 public:
  /// A drag from this card is under way.
  bool isDrag = false;
  /// The finger has left the card during this drag, so the ghost exists.
  bool isPointExit = false;
  /// The card on the same object, taken when the widget starts.
  engine::Ref<UINewTrapInfoItem> trapInfoItem;

  /// Return the card's bomb kind (0 without a card).
  int TrapId() const;

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Start() override;
};

}  // namespace game
