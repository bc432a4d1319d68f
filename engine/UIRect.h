#pragma once
// The rectangle of a UI element, laid out against its parent's rect: anchors (fractions of the
// parent rect), a pivot (fraction of its own rect), an anchored position (pivot relative to the
// anchor reference point) and a size delta (size beyond the anchor box). Scale and z rotation
// come from the Transform, whose local position the rect keeps at the laid-out place.
//
// The anchored position is the truth: when anchors, pivot or the parent's size change, the
// element keeps its anchored position. Moving the Transform directly (a tween of the local
// position) moves the anchored position by the same amount, and re-parenting with the world
// pose kept keeps the world position. Layout is brought up to date lazily by every query.
#include <array>

#include "engine/Component.h"
#include "engine/Rect.h"

namespace engine {

class Camera;
class Canvas;

class UIRect : public Behaviour<UIRect> {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100.0f, 100.0f};

  /// Return the pivot's offset from the anchor reference point, in parent units.
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 p);
  /// Return the size in local units (the anchor box of the parent plus the size delta).
  Vector2 size() const;
  /// Set the size, keeping the anchors (adjusts the size delta).
  void SetSize(Vector2 s);
  /// Set the anchors to stretch over the whole parent with no margin.
  void StretchToParent();
  /// Return the rect in local space (origin at the pivot).
  Rect rect() const;
  /// Return the four corners in world space: lower-left, upper-left, upper-right, lower-right.
  /// Under a canvas world space is screen pixels.
  std::array<Vector3, 4> GetWorldCorners() const;
  /// Return the screen-aligned bounds of the world corners.
  Rect ScreenRect() const;
  /// Return the screen point of the rect's centre.
  Vector2 ScreenCenter() const;
  /// True when the screen point falls inside the (possibly rotated and scaled) rect.
  bool ContainsScreenPoint(Vector2 screen) const;
  /// Convert a screen point to this rect's local space (origin at the pivot); false when the
  /// rect is collapsed (zero scale) and no point maps.
  bool ScreenPointToLocalPoint(Vector2 screen, Vector2& local) const;
  /// Return the nearest canvas at or above this element, or nullptr.
  Canvas* canvas() const;
  /// Bring this rect and every rect above it up to date (queries do this themselves).
  void SyncLayout() const;

  /// Return the screen point of a world point: as is under a canvas (camera null), else seen by
  /// the camera.
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);

  void VisitFields(FieldVisitor& v) override;

 protected:
  // Lay out once when first shown, so a move of the Transform made right after (a fresh copy
  // placed by code) counts as a move of the anchored position instead of being overwritten.
  void Awake() override { SyncLayout(); }

 private:
  bool DrivenByCanvas() const;
  // The Canvas on this element's own object, looked up again only when its components change
  // (asked by every layout query).
  Canvas* OwnCanvas() const;
  Rect ParentRect() const;
  Vector2 AnchorReference() const;
  void SyncSelf() const;

  Vector2 anchoredPosition_{};
  // What this rect last wrote into the Transform, to tell its own writes from outside moves.
  mutable bool written_ = false;
  mutable Vector2 writtenLocal_{};
  mutable const Transform* writtenParent_ = nullptr;
  mutable const GameObject* canvasOf_ = nullptr;  // the object canvas_ was looked up on
  mutable uint32_t canvasVersion_ = 0;
  mutable Canvas* canvas_ = nullptr;
};

}  // namespace engine
