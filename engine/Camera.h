#pragma once
// Camera model: pose from the Transform, a perspective or orthographic projection and a viewport
// on the world's Screen. Nothing is rendered; the camera converts between world, viewport
// (0..1 inside its viewport) and screen points (pixels, origin lower-left), and casts rays.
// A point's depth (z of screen and viewport points) is its distance along the camera's forward.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ray.h"
#include "engine/Rect.h"

namespace engine {

class Camera : public Behaviour<Camera> {
 public:
  float fieldOfView = 60.0f;    // vertical, in degrees (perspective)
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the viewport height in world units (orthographic)
  Rect rect{0, 0, 1, 1};          // viewport on the screen, in 0..1 (not clipped: a shake moves it)
  float depth = 0.0f;             // drawing order among cameras; kept for game code

  /// Return the active camera tagged "MainCamera" (first created), or nullptr.
  static Camera* Main(World& world);
  /// Return every active, enabled camera in creation order (without walking every component).
  static std::vector<Camera*> AllEnabled(World& world);

  /// Return the viewport in screen pixels.
  Rect pixelRect() const;
  float pixelWidth() const { return pixelRect().width; }
  float pixelHeight() const { return pixelRect().height; }
  /// Return the viewport's width over its height (1 when the viewport is empty).
  float aspect() const;

  /// Return the screen point of a world point; z is the depth (negative behind the camera).
  Vector3 WorldToScreenPoint(Vector3 world) const;
  /// Return the viewport point (0..1 across the viewport) of a world point; z is the depth.
  Vector3 WorldToViewportPoint(Vector3 world) const;
  /// Return the world point at screen point (x, y) and depth z.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  /// Return the world point at viewport point (x, y) and depth z.
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  /// Return the ray from the near plane through a screen point.
  Ray ScreenPointToRay(Vector2 screen) const;
  /// Return the ray from the near plane through a viewport point.
  Ray ViewportPointToRay(Vector2 viewport) const;

  void VisitFields(FieldVisitor& v) override;

 protected:
  // An enabled camera is listed with its world, so Main() does not walk every component.
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Half extents of the view volume at depth 1 (perspective) or absolute (orthographic).
  Vector2 HalfExtents() const;
};

}  // namespace engine
