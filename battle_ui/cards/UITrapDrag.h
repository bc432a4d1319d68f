#pragma once
// The drag of a carried-card slot (and of a belt card of chapters 2 and 3) into the battle:
// leaving the card makes a ghost trap through the trap spawner, the ghost follows the finger over
// the map cells, and releasing hands it to the trap spawner's placement.
#include "engine/Component.h"
#include "engine/UIEvents.h"

namespace game {

class UITrapCheckedItem;

class UITrapDrag : public engine::Behaviour<UITrapDrag>,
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
  engine::Ref<UITrapCheckedItem> trapChecked;

  /// Return the card's trap id (-1 for an empty slot).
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
