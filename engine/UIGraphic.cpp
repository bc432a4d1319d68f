/*
 * Answers whether an element can be seen and whether a pointer hits it, combining its own state
 * with its canvas groups, rect and masks.
 */
#include "engine/UIGraphic.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/UICanvasGroup.h"
#include "engine/UIRect.h"
#include "engine/UIRectMask.h"

namespace engine {

void UIGraphic::Awake() {
  if (!GetComponent<UIRect>()) gameObject()->AddComponent<UIRect>();
}

UIRect* UIGraphic::rect() const { return GetComponent<UIRect>(); }

Canvas* UIGraphic::canvas() const { return GetComponentInParent<Canvas>(); }

float UIGraphic::EffectiveAlpha() const {
  // Clamped before the group factor applies: alpha 3 with factor 0.5 gives 0.5.
  return Mathf::Clamp01(color.a) * UICanvasGroup::AlphaFor(*gameObject());
}

bool UIGraphic::IsVisible() const { return isActiveAndEnabled() && EffectiveAlpha() > 0.0f; }

bool UIGraphic::HitTest(Vector2 screen) const {
  // Alpha is not consulted here, so a fully transparent element can still take hits.
  if (!raycastTarget || !isActiveAndEnabled()) return false;
  const GameObject& go = *gameObject();
  if (!UICanvasGroup::BlocksRaycastsFor(go)) return false;
  UIRect* r = rect();
  return r && r->ContainsScreenPoint(screen) && UIRectMask::PassesMasks(go, screen);
}

void UIGraphic::VisitFields(FieldVisitor& v) {
  v.Field("color", color);
  v.Field("raycastTarget", raycastTarget);
}

}  // namespace engine
