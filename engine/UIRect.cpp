/*
 * Turns anchors, pivot, size delta and anchored position into transform positions, on demand.
 * Queries that need a place first sync the chain of rects from the top ancestor down, then convert
 * through the transform, whose world x and y serve as screen pixels. A sync also takes in moves
 * made directly on the transform, by comparing it with what was last written. A root canvas is the
 * exception: its size and placement come from the Canvas.
 */
#include "engine/UIRect.h"

#include <algorithm>
#include <vector>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"

namespace engine {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
UIRect* ParentUIRect(const Transform& t) {
  return t.parent() ? t.parent()->gameObject()->GetComponent<UIRect>() : nullptr;
}
}  // namespace

Canvas* UIRect::OwnCanvas() const {
  const GameObject* go = gameObject();
  if (!go) return nullptr;
  // A copy starts with the source's cache, made for another object: it looks up afresh.
  if (canvasOf_ != go || canvasVersion_ != go->componentsVersion()) {
    canvas_ = GetComponent<Canvas>();
    canvasOf_ = go;
    canvasVersion_ = go->componentsVersion();
  }
  return canvas_;
}

bool UIRect::DrivenByCanvas() const {
  Canvas* c = OwnCanvas();
  return c && c->isRootCanvas();
}

Vector2 UIRect::size() const {
  if (DrivenByCanvas()) return OwnCanvas()->size();
  UIRect* parent = ParentUIRect(transform());
  Vector2 ps = parent ? parent->size() : Vector2{};
  // With equal anchors the size is sizeDelta itself; anchors 0.25 to 0.75 in a 400 wide parent
  // with sizeDelta 20 give 0.5 * 400 + 20 = 220. Without a parent rect the parent size counts as
  // zero.
  return Mul(anchorMax - anchorMin, ps) + sizeDelta;
}

void UIRect::SetSize(Vector2 s) {
  UIRect* parent = ParentUIRect(transform());
  Vector2 ps = parent ? parent->size() : Vector2{};
  sizeDelta = s - Mul(anchorMax - anchorMin, ps);
}

void UIRect::StretchToParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  SetAnchoredPosition({0, 0});
}

Rect UIRect::rect() const {
  Vector2 s = size();
  Vector2 p = DrivenByCanvas() ? Vector2{0.5f, 0.5f} : pivot;
  return {-p.x * s.x, -p.y * s.y, s.x, s.y};
}

Rect UIRect::ParentRect() const {
  UIRect* parent = ParentUIRect(transform());
  return parent ? parent->rect() : Rect{};
}

Vector2 UIRect::AnchorReference() const {
  Rect pr = ParentRect();
  Vector2 lo = pr.min() + Mul(anchorMin, pr.size());
  Vector2 hi = pr.min() + Mul(anchorMax, pr.size());
  // The pivot picks the point between the anchors: in a parent spanning -200 to 200, anchors 0.25
  // and 0.75 give -100 and 100, so pivot 0.5 refers to 0.
  return lo + Mul(hi - lo, pivot);
}

void UIRect::SyncSelf() const {
  if (DrivenByCanvas()) {
    OwnCanvas()->SyncToScreen();
    return;
  }
  Transform& t = transform();
  Vector3 lp = t.localPosition();
  Vector2 cur{lp.x, lp.y};
  auto& self = const_cast<UIRect&>(*this);
  // A local position other than the last one written means outside code moved the object: written
  // 10, found 15, so the anchored position grows by 5. On the first sync there is nothing to
  // compare, and the transform's x and y are overwritten.
  if (written_ && cur != writtenLocal_) {
    if (t.parent() == writtenParent_) self.anchoredPosition_ += cur - writtenLocal_;  // moved
    else self.anchoredPosition_ = cur - AnchorReference();  // re-parented, world pose kept
  }
  // Recomputed on each sync so that the element follows a parent that was resized; z is left
  // alone.
  Vector2 want = AnchorReference() + anchoredPosition_;
  if (want != cur) t.SetLocalPosition({want.x, want.y, lp.z});
  written_ = true;
  writtenLocal_ = want;
  writtenParent_ = t.parent();
}

void UIRect::SyncLayout() const {
  // Parents first: a child's world place depends on its parents' local positions.
  std::vector<const UIRect*> chain;
  for (const Transform* t = &transform(); t; t = t->parent())
    if (UIRect* r = t->gameObject()->GetComponent<UIRect>()) chain.push_back(r);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->SyncSelf();
}

Vector2 UIRect::anchoredPosition() const {
  SyncLayout();
  return anchoredPosition_;
}

void UIRect::SetAnchoredPosition(Vector2 p) {
  SyncLayout();  // take in outside moves first so they are not applied twice
  anchoredPosition_ = p;
  SyncSelf();
}

std::array<Vector3, 4> UIRect::GetWorldCorners() const {
  SyncLayout();
  Rect r = rect();
  const Transform& t = transform();
  return {t.TransformPoint({r.xMin(), r.yMin(), 0}), t.TransformPoint({r.xMin(), r.yMax(), 0}),
          t.TransformPoint({r.xMax(), r.yMax(), 0}), t.TransformPoint({r.xMax(), r.yMin(), 0})};
}

Rect UIRect::ScreenRect() const {
  return Rect::Around(GetWorldCorners());
}

Vector2 UIRect::ScreenCenter() const {
  SyncLayout();
  Rect r = rect();
  Vector3 c = transform().TransformPoint({r.center().x, r.center().y, 0});
  return {c.x, c.y};
}

bool UIRect::ScreenPointToLocalPoint(Vector2 screen, Vector2& local) const {
  SyncLayout();
  const Transform& t = transform();
  Vector3 s = t.lossyScale();
  // A flat scale has no inverse, so the point cannot be converted and hit tests miss.
  if (s.x == 0.0f || s.y == 0.0f) return false;
  Vector3 p = t.InverseTransformPoint({screen.x, screen.y, t.position().z});
  local = {p.x, p.y};
  return true;
}

// Testing in local space follows rotation, while ScreenRect is only the box around the corners.
bool UIRect::ContainsScreenPoint(Vector2 screen) const {
  Vector2 local;
  return ScreenPointToLocalPoint(screen, local) && rect().Contains(local);
}

Canvas* UIRect::canvas() const { return GetComponentInParent<Canvas>(); }

Vector2 UIRect::WorldToScreenPoint(const Camera* camera, Vector3 world) {
  if (!camera) return {world.x, world.y};
  Vector3 s = camera->WorldToScreenPoint(world);
  return {s.x, s.y};
}

void UIRect::VisitFields(FieldVisitor& v) {
  v.Field("anchorMin", anchorMin);
  v.Field("anchorMax", anchorMax);
  v.Field("pivot", pivot);
  v.Field("sizeDelta", sizeDelta);
  v.Field("anchoredPosition", anchoredPosition_);
}

}  // namespace engine
