/*
 * Turns pointer drags into movement of the content's anchored position and, when clamping is on,
 * corrects that position against the viewport. Drags go through ScrollBy and SetContentOffset,
 * which moves the content first and lets Clamp measure the resulting screen rects afterwards.
 * Without content, scrolling does nothing and the offset reads as zero.
 */
#include "engine/UIScrollView.h"

#include "engine/GameObject.h"

namespace engine {

UIRect* UIScrollView::viewportRect() const {
  if (UIRect* v = viewport.Get()) return v;
  return GetComponent<UIRect>();
}

Vector2 UIScrollView::contentOffset() const {
  UIRect* c = content.Get();
  return c ? c->anchoredPosition() : Vector2{};
}

void UIScrollView::SetContentOffset(Vector2 p) {
  UIRect* c = content.Get();
  if (!c) return;
  c->SetAnchoredPosition(p);
  if (clamped) Clamp();
}

void UIScrollView::ScrollBy(Vector2 screenDelta) {
  UIRect* c = content.Get();
  if (!c) return;
  // Screen pixels to the content's parent units.
  Vector3 ps = c->transform().parent() ? c->transform().parent()->lossyScale() : Vector3::one();
  // Dividing by the parent's world scale keeps the content under the pointer: 30 pixels at scale 2
  // are 15 units. A locked axis or a zero scale gives no movement.
  Vector2 d{horizontal && ps.x != 0.0f ? screenDelta.x / ps.x : 0.0f,
            vertical && ps.y != 0.0f ? screenDelta.y / ps.y : 0.0f};
  SetContentOffset(c->anchoredPosition() + d);
}

void UIScrollView::Clamp() {
  UIRect* c = content.Get();
  UIRect* v = viewportRect();
  if (!c || !v || c == v) return;
  Rect cr = c->ScreenRect(), vr = v->ScreenRect();
  // Content larger than the viewport may not uncover it; a smaller one stays at the top-left.
  auto fix = [](float cMin, float cMax, float vMin, float vMax, bool fromTop) {
    if (cMax - cMin <= vMax - vMin) return fromTop ? vMax - cMax : vMin - cMin;
    // Content 0..300 in a viewport 0..100, dragged to 20..320, is shifted by -20; dragged to
    // -250..50, it is shifted by 50.
    if (cMin > vMin) return vMin - cMin;
    if (cMax < vMax) return vMax - cMax;
    return 0.0f;
  };
  Vector2 shift{horizontal ? fix(cr.xMin(), cr.xMax(), vr.xMin(), vr.xMax(), false) : 0.0f,
                vertical ? fix(cr.yMin(), cr.yMax(), vr.yMin(), vr.yMax(), true) : 0.0f};
  if (shift == Vector2{}) return;
  Vector3 ps = c->transform().parent() ? c->transform().parent()->lossyScale() : Vector3::one();
  Vector2 d{ps.x != 0.0f ? shift.x / ps.x : 0.0f, ps.y != 0.0f ? shift.y / ps.y : 0.0f};
  // Moves the rect directly, since SetContentOffset would call Clamp again.
  c->SetAnchoredPosition(c->anchoredPosition() + d);
}

void UIScrollView::OnBeginDrag(PointerEventData&) { dragging_ = true; }
void UIScrollView::OnDrag(PointerEventData& e) { ScrollBy(e.delta); }
void UIScrollView::OnEndDrag(PointerEventData&) { dragging_ = false; }

void UIScrollView::VisitFields(FieldVisitor& v) {
  v.Field("content", content);
  v.Field("viewport", viewport);
  v.Field("horizontal", horizontal);
  v.Field("vertical", vertical);
  v.Field("clamped", clamped);
}

}  // namespace engine
