/*
 * Converts points between world, viewport and screen space, and builds rays, from the transform's
 * position and rotation, the projection fields and the world's Screen. Viewport space is the
 * middle step: screen conversions go through pixelRect, and world conversions through HalfExtents.
 * Nothing is cached, so a changed field or screen size counts at the next call. Enabled cameras
 * also register in a per-world list that Main and AllEnabled search.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/World.h"

namespace engine {

namespace {
// The cameras of a world between their OnEnable and OnDisable.
struct EnabledCameras {
  // Plain pointers, not owned; OnDisable must remove a camera before it goes away.
  std::vector<Camera*> list;
};
}  // namespace

void Camera::OnEnable() { world().Get<EnabledCameras>().list.push_back(this); }

void Camera::OnDisable() { std::erase(world().Get<EnabledCameras>().list, this); }

std::vector<Camera*> Camera::AllEnabled(World& world) {
  std::vector<Camera*> out;
  for (Camera* c : world.Get<EnabledCameras>().list)
    if (c->isActiveAndEnabled()) out.push_back(c);
  // The list is in order of enabling, so a camera switched off and on again has moved to its end;
  // sorting restores creation order.
  std::sort(out.begin(), out.end(),
            [](const Camera* a, const Camera* b) { return a->creationOrder() < b->creationOrder(); });
  return out;
}

Camera* Camera::Main(World& world) {
  // The first tagged camera in creation order, as a walk over every component would find it;
  // Main is asked every frame by every hit-point bar.
  Camera* best = nullptr;
  for (Camera* c : world.Get<EnabledCameras>().list)
    if (c->isActiveAndEnabled() && c->gameObject()->CompareTag("MainCamera") &&
        (!best || c->creationOrder() < best->creationOrder()))
      best = c;
  return best;
}

Rect Camera::pixelRect() const {
  const Screen& s = world().Get<Screen>();
  float w = static_cast<float>(s.width()), h = static_cast<float>(s.height());
  // A rect of {0.5, 0, 0.5, 1} on a 1920x1080 screen gives {960, 0, 960, 1080}, and so an aspect
  // of about 0.89.
  return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.width > 0.0f && r.height > 0.0f ? r.width / r.height : 1.0f;
}

Vector2 Camera::HalfExtents() const {
  float a = aspect();
  if (orthographic) return {orthographicSize * a, orthographicSize};
  // Keeps the tangent finite and above zero, since WorldToViewportPoint divides by it.
  float fov = Mathf::Clamp(fieldOfView, 1e-3f, 179.0f);
  // 60 degrees gives t = tan(30) = 0.577: at depth 10 the view reaches 5.77 units above and below
  // the centre.
  float t = std::tan(fov * 0.5f * Mathf::Deg2Rad);
  return {t * a, t};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Transform& t = transform();
  Vector3 v = t.rotation().Inverse() * (world - t.position());
  Vector2 he = HalfExtents();
  float nx, ny;
  if (orthographic) {
    nx = v.x / he.x;
    ny = v.y / he.y;
  } else {
    // A point in the camera's plane has no projection; a tiny depth keeps the result finite.
    float z = std::fabs(v.z) < 1e-6f ? std::copysign(1e-6f, v.z) : v.z;
    nx = v.x / (z * he.x);
    ny = v.y / (z * he.y);
  }
  // Depth keeps its true sign and value, without the tiny substitute. Behind a perspective camera
  // the division by a negative z mirrors x and y, so callers must check z before using them.
  return {(nx + 1.0f) * 0.5f, (ny + 1.0f) * 0.5f, v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
  const Transform& t = transform();
  Vector2 he = HalfExtents();
  float nx = vp.x * 2.0f - 1.0f, ny = vp.y * 2.0f - 1.0f;
  // Perspective offsets grow with depth, undoing the division in WorldToViewportPoint; at depth 0
  // every viewport point lands on the camera's position.
  Vector3 v = orthographic ? Vector3{nx * he.x, ny * he.y, vp.z}
                           : Vector3{nx * he.x * vp.z, ny * he.y * vp.z, vp.z};
  return t.position() + t.rotation() * v;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  Rect r = pixelRect();
  // An empty viewport divides by 1 instead of 0, so the result stays finite.
  float w = r.width != 0.0f ? r.width : 1.0f, h = r.height != 0.0f ? r.height : 1.0f;
  return {(s.x - r.x) / w, (s.y - r.y) / h, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector2 vp) const {
  const Transform& t = transform();
  Vector2 he = HalfExtents();
  float nx = vp.x * 2.0f - 1.0f, ny = vp.y * 2.0f - 1.0f;
  Quaternion q = t.rotation();
  if (orthographic) {
    Vector3 o = t.position() + q * Vector3{nx * he.x, ny * he.y, nearClipPlane};
    return Ray(o, q * Vector3::forward());
  }
  // dir has depth 1 along forward, so dir * nearClipPlane ends exactly on the near plane, also
  // towards the corners, where dir is longer than 1.
  Vector3 dir{nx * he.x, ny * he.y, 1.0f};
  return Ray(t.position() + q * (dir * nearClipPlane), q * dir);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  Vector3 v = ScreenToViewportPoint({screen.x, screen.y, 0.0f});
  return ViewportPointToRay({v.x, v.y});
}

void Camera::VisitFields(FieldVisitor& v) {
  v.Field("fieldOfView", fieldOfView);
  v.Field("nearClipPlane", nearClipPlane);
  v.Field("farClipPlane", farClipPlane);
  v.Field("orthographic", orthographic);
  v.Field("orthographicSize", orthographicSize);
  // The rect is visited as two vectors, so they are copied back afterwards; without that, values
  // the visitor writes would be lost.
  Vector2 pos{rect.x, rect.y}, size{rect.width, rect.height};
  v.Field("viewportPosition", pos);
  v.Field("viewportSize", size);
  rect = {pos.x, pos.y, size.x, size.y};
  v.Field("depth", depth);
}

}  // namespace engine
