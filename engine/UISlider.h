#pragma once
// A horizontal slider: the pointer sets the value from its place across the slider's rect
// (left = minValue, right = maxValue). The fill rect's right anchor and the handle's anchors
// follow the value.
#include "engine/Event.h"
#include "engine/UIEvents.h"
#include "engine/UIRect.h"
#include "engine/UISelectable.h"

namespace engine {

class UISlider : public Behaviour<UISlider, UISelectable>,
                 public IPointerDownHandler,
                 public IDragHandler {
 public:
  UISlider() = default;
  /// A copy (Instantiate) starts with no listeners.
  UISlider(const UISlider& o)
      : Behaviour(o), minValue(o.minValue), maxValue(o.maxValue), wholeNumbers(o.wholeNumbers),
        fillRect(o.fillRect), handleRect(o.handleRect), value_(o.value_) {}

  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  Ref<UIRect> fillRect;
  Ref<UIRect> handleRect;
  Event<float> onValueChanged;

  float value() const { return value_; }
  /// Set the value (clamped, rounded when whole numbers); raises onValueChanged if it changed.
  void SetValue(float v);
  /// Set the value without raising onValueChanged.
  void SetValueWithoutNotify(float v);
  /// Return the value as 0..1 between minValue and maxValue.
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void VisitFields(FieldVisitor& v) override;

 protected:
  void OnEnable() override { UpdateVisuals(); }

 private:
  float Clean(float v) const;
  void UpdateVisuals();
  void SetFromPointer(Vector2 screen);
  float value_ = 0.0f;
};

}  // namespace engine
