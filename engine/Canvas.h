#pragma once
// Root of a UI tree. A root canvas (no canvas above it) covers the whole Screen: it scales its
// reference resolution to the screen and places its Transform so that UI world space is screen
// pixel space (origin lower-left). Canvas space is the root canvas's own rect: canvas units
// (reference pixels) with the origin at the canvas centre. A canvas nested inside another with
// overrideSorting draws (and is hit-tested) in its own sorting order; otherwise it belongs to
// its parent canvas's order. Camera render mode lays out exactly like the overlay and only
// records the camera that world-to-UI conversions should use.
#include "engine/Camera.h"
#include "engine/Component.h"

namespace engine {

class UIRect;

class Canvas : public Behaviour<Canvas> {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;  // camera mode only; may be empty
  int sortingOrder = 0;
  bool overrideSorting = false;  // nested canvases only
  ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0.5f;  // 0 follows the width, 1 the height (log-space blend)

  /// True when no canvas sits above this one.
  bool isRootCanvas() const;
  /// Return the top canvas of this tree (this one when it is the root).
  Canvas* rootCanvas() const;
  /// Return the sorting order this canvas draws in (its own, or its parent canvas's).
  int effectiveSortingOrder() const;
  /// Return the screen pixels per canvas unit.
  float scaleFactor() const;
  /// Return the canvas size in canvas units (screen size over the scale factor).
  Vector2 size() const;
  /// Place the root canvas over the current screen (done before every UI query; cheap).
  void SyncToScreen() const;

  /// Convert a screen point to canvas space (origin at the canvas centre, canvas units).
  Vector2 ScreenToCanvas(Vector2 screen) const;
  /// Convert a canvas-space point to a screen point.
  Vector2 CanvasToScreen(Vector2 canvas) const;
  /// Return the canvas-space point under a world point seen by camera; false when the point is
  /// behind the camera.
  bool WorldToCanvas(const Camera& camera, Vector3 world, Vector2& out) const;

  void VisitFields(FieldVisitor& v) override;

 protected:
  void Awake() final;
};

}  // namespace engine
