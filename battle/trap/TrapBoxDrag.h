#pragma once
// Pointer handling on a trap's collider: dragging an unbought trap again across the map (the
// ray from the finger, lifted a little so the trap stays visible above it, picks the cell) and
// selecting a trap by tapping it. While a trap is dragged the camera does not pan.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/UIEvents.h"

namespace game {

class GroundUnit;
class TrapBox;

class TrapBoxDrag : public engine::Behaviour<TrapBoxDrag>,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler,
                    public engine::IPointerClickHandler {
 public:
  /// Length of the ray that looks for a cell under the finger.
  static constexpr float kRayLength = 1000.0f;

  /// The trap's transform (its own object when not set).
  engine::Ref<engine::Transform> m_TrapBox;
  /// The trap.
  engine::Ref<TrapBox> _trapBox;
  /// A scene value nothing reads.
  int trapId = 0;
  /// A drag runs.
  bool isDrag = false;
  /// The drag moves an unbought trap.
  bool isEditModel = false;

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;

  /// Return the cell under a screen point (with the drag's lift), or nullptr.
  GroundUnit* CellUnder(engine::Vector2 screen) const;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace game
