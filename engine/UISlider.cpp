/*
 * Maps a pointer's place across the slider's rect to a value between the limits and mirrors it
 * into the fill and handle anchors. Pointer input ends in SetValue, so listeners hear only of real
 * changes.
 */
#include "engine/UISlider.h"

#include <cmath>

namespace engine {

float UISlider::Clean(float v) const {
  // The limits may be given in reverse; the clamp needs them ordered.
  float lo = std::fmin(minValue, maxValue), hi = std::fmax(minValue, maxValue);
  if (!(v == v)) v = lo;  // not-a-number
  v = Mathf::Clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

void UISlider::SetValueWithoutNotify(float v) {
  value_ = Clean(v);
  UpdateVisuals();
}

void UISlider::SetValue(float v) {
  float old = value_;
  SetValueWithoutNotify(v);
  // Compares cleaned values: with whole numbers, 3.1 and then 3.4 both store 3, so the second
  // raises nothing.
  if (value_ != old) onValueChanged.Raise(value_);
}

float UISlider::normalizedValue() const {
  if (maxValue == minValue) return 0.0f;
  // Reversed limits work too: from 10 to 0, a value of 7 gives -3 / -10 = 0.3.
  return Mathf::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void UISlider::SetNormalizedValue(float t) {
  SetValue(Mathf::LerpUnclamped(minValue, maxValue, Mathf::Clamp01(t == t ? t : 0.0f)));
}

void UISlider::UpdateVisuals() {
  float t = normalizedValue();
  if (UIRect* f = fillRect.Get()) {
    f->anchorMin.x = 0.0f;
    f->anchorMax.x = t;
  }
  if (UIRect* h = handleRect.Get()) h->anchorMin.x = h->anchorMax.x = t;
}

void UISlider::SetFromPointer(Vector2 screen) {
  UIRect* r = GetComponent<UIRect>();
  Vector2 local;
  if (!r || !r->ScreenPointToLocalPoint(screen, local)) return;
  Rect box = r->rect();
  if (box.width <= 0.0f) return;
  // Local x counts from the pivot: with width 200 and a centred pivot, x = 50 gives (50 + 100) /
  // 200 = 0.75.
  SetNormalizedValue((local.x - box.xMin()) / box.width);
}

void UISlider::OnPointerDown(PointerEventData& e) {
  if (!IsInteractable()) return;
  SetFromPointer(e.position);
}

void UISlider::OnDrag(PointerEventData& e) {
  if (!IsInteractable()) return;
  SetFromPointer(e.position);
}

void UISlider::VisitFields(FieldVisitor& v) {
  UISelectable::VisitFields(v);
  v.Field("minValue", minValue);
  v.Field("maxValue", maxValue);
  v.Field("wholeNumbers", wholeNumbers);
  v.Field("fillRect", fillRect);
  v.Field("handleRect", handleRect);
  float val = value_;
  v.Field("value", val);
  // The limits are visited before the value because Clean depends on them.
  value_ = Clean(val);
}

}  // namespace engine
