#pragma once
// A basic scroll view: dragging moves the content rect inside the viewport (this object's rect
// unless another is set), along the allowed axes, kept from leaving the viewport when clamped.
// A drag that starts on a button inside the content scrolls instead of clicking.
#include "engine/UIEvents.h"
#include "engine/UIRect.h"

namespace engine {

class UIScrollView : public Behaviour<UIScrollView>,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  Ref<UIRect> content;
  Ref<UIRect> viewport;  // empty: this object's rect
  bool horizontal = false;
  bool vertical = true;
  bool clamped = true;

  /// Return the content's anchored position (the scroll offset).
  Vector2 contentOffset() const;
  /// Move the content to an anchored position (clamped when clamped is set).
  void SetContentOffset(Vector2 p);
  /// Scroll by a screen-pixel movement.
  void ScrollBy(Vector2 screenDelta);
  /// True while a drag is scrolling this view.
  bool isDragging() const { return dragging_; }

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void VisitFields(FieldVisitor& v) override;

 private:
  UIRect* viewportRect() const;
  void Clamp();
  bool dragging_ = false;
};

}  // namespace engine
