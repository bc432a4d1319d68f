/*
 * Relates canvas units to screen pixels through the outermost canvas. Nested canvases pass scaling
 * and syncing up to that root, whose transform is centred on the screen and scaled so that one
 * world unit is one pixel. The point conversions sync the root first, so they follow the current
 * screen size, and then use its transform.
 */
#include "engine/Canvas.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/UIRect.h"
#include "engine/World.h"

namespace engine {

void Canvas::Awake() {
  if (!GetComponent<UIRect>()) gameObject()->AddComponent<UIRect>();
}

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject()->GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  // Each canvas met on the way up replaces the last, so the outermost wins.
  const Canvas* top = this;
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) top = c;
  return const_cast<Canvas*>(top);
}

int Canvas::effectiveSortingOrder() const {
  // A nested canvas takes the order of its nearest canvas above, which may inherit in turn. Under
  // a root of order 5, a nested order of 2 counts as 5 unless it overrides sorting while enabled.
  if (isRootCanvas() || (overrideSorting && enabled())) return sortingOrder;
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) return c->effectiveSortingOrder();
  return sortingOrder;
}

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  if (root != this) return root->scaleFactor();
  if (scaleMode == ScaleMode::ConstantPixelSize) return 1.0f;
  const Screen& s = world().Get<Screen>();
  // Written as negated tests so that NaN is caught as well as zero and negative sizes.
  if (!(referenceResolution.x > 0.0f) || !(referenceResolution.y > 0.0f)) return 1.0f;
  float lw = std::log2(static_cast<float>(s.width()) / referenceResolution.x);
  float lh = std::log2(static_cast<float>(s.height()) / referenceResolution.y);
  // Blending logarithms makes opposite changes cancel: twice the reference width (1) and half its
  // height (-1) at match 0.5 give 2^0 = 1.
  float f = std::exp2(Mathf::LerpUnclamped(lw, lh, Mathf::Clamp01(matchWidthOrHeight)));
  // A screen side of 0 has a logarithm of minus infinity, which can end as 0 or NaN; the scale
  // then falls back to 1.
  return std::isfinite(f) && f > 0.0f ? f : 1.0f;
}

Vector2 Canvas::size() const {
  const Canvas* root = rootCanvas();
  if (root != this) {
    if (UIRect* r = GetComponent<UIRect>()) return r->size();
    return root->size();
  }
  return world().Get<Screen>().size() / scaleFactor();
}

void Canvas::SyncToScreen() const {
  const Canvas* root = rootCanvas();
  if (root != this) {
    root->SyncToScreen();
    return;
  }
  Transform& t = transform();
  float s = scaleFactor();
  Vector2 half = world().Get<Screen>().size() * 0.5f;
  Vector3 pos{half.x, half.y, 0.0f};
  if (!t.parent()) {
    // Values that already match are not written again, as every point conversion comes through
    // here.
    if (t.localPosition() != pos) t.SetLocalPosition(pos);
    if (t.localRotation() != Quaternion::identity()) t.SetLocalRotation(Quaternion::identity());
    if (t.localScale() != Vector3{s, s, s}) t.SetLocalScale({s, s, s});
  } else {
    t.SetPosition(pos);
    t.SetRotation(Quaternion::identity());
    // Cancels the parent's scale: s = 2 under a parent scaled by 4 needs a local scale of 0.5. A
    // parent scale of 0 can't be cancelled, so s is used as it is.
    Vector3 ps = t.parent()->lossyScale();
    auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
    t.SetLocalScale({div(s, ps.x), div(s, ps.y), div(s, ps.z)});
  }
}

Vector2 Canvas::ScreenToCanvas(Vector2 screen) const {
  const Canvas* root = rootCanvas();
  root->SyncToScreen();
  // The canvas origin is the screen's centre: at 1920x1080 and scale 2, pixel (1920, 1080) becomes
  // (480, 270).
  Vector3 p = root->transform().InverseTransformPoint({screen.x, screen.y, 0.0f});
  return {p.x, p.y};
}

Vector2 Canvas::CanvasToScreen(Vector2 canvas) const {
  const Canvas* root = rootCanvas();
  root->SyncToScreen();
  Vector3 p = root->transform().TransformPoint({canvas.x, canvas.y, 0.0f});
  return {p.x, p.y};
}

bool Canvas::WorldToCanvas(const Camera& camera, Vector3 world, Vector2& out) const {
  Vector3 s = camera.WorldToScreenPoint(world);
  out = ScreenToCanvas({s.x, s.y});
  // out is written even when the result is false, which means the point is level with the camera
  // or behind it.
  return s.z > 0.0f;
}

void Canvas::VisitFields(FieldVisitor& v) {
  v.Field("renderMode", renderMode);
  v.Field("worldCamera", worldCamera);
  v.Field("sortingOrder", sortingOrder);
  v.Field("overrideSorting", overrideSorting);
  v.Field("scaleMode", scaleMode);
  v.Field("referenceResolution", referenceResolution);
  v.Field("matchWidthOrHeight", matchWidthOrHeight);
}

}  // namespace engine
