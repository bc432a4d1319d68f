#pragma once
// Base of the visible UI elements (image, raw image, text): a colour and whether the element
// takes pointer hits. An element needs a UIRect; one is added when the element first wakes
// (Awake is taken for that: subclasses set themselves up in OnEnable or Start).
#include "engine/Component.h"

namespace engine {

class Canvas;
class UIRect;

class UIGraphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;

  /// Return the rect of this element (nullptr only if it was removed).
  UIRect* rect() const;
  /// Return the nearest canvas at or above this element.
  Canvas* canvas() const;
  /// Return the colour alpha times the canvas groups' alpha.
  float EffectiveAlpha() const;
  /// True when active, enabled and not fully transparent.
  bool IsVisible() const;
  /// True when a pointer at the screen point hits this element (raycast target, active, not
  /// switched off by a canvas group, inside its rect and its masks).
  bool HitTest(Vector2 screen) const;

  void VisitFields(FieldVisitor& v) override;

 protected:
  void Awake() final;
};

}  // namespace engine
