/*
 * Builds world-space boxes and spheres and answers overlap, touch and ray tests on them. Distances
 * are compared squared, and a box against a sphere is judged by the box point closest to the
 * sphere's centre. In those comparisons Overlaps is strict while the Touches tests accept
 * equality, so surfaces that just meet touch without overlapping. Raycast writes its two outputs
 * only when it returns true.
 */
#include "engine/ColliderShape.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

float SqrDistanceToBox(Vector3 p, const Bounds& b) { return (b.ClosestPoint(p) - p).SqrMagnitude(); }

float Component(Vector3 v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }
}  // namespace

ColliderShape ColliderShape::Box(Vector3 center, Vector3 halfExtents) {
  ColliderShape s;
  s.kind = Kind::Box;
  s.center = center;
  s.halfExtents = Abs(halfExtents);
  return s;
}

ColliderShape ColliderShape::Sphere(Vector3 center, float radius) {
  ColliderShape s;
  s.kind = Kind::Sphere;
  s.center = center;
  s.radius = std::fabs(radius);
  return s;
}

Bounds ColliderShape::bounds() const {
  Vector3 e = kind == Kind::Box ? halfExtents : Vector3{radius, radius, radius};
  return Bounds::FromCenterExtents(center, e);
}

bool ColliderShape::IsFinite() const {
  return kind == Kind::Box ? Finite(center) && Finite(halfExtents)
                           : Finite(center) && std::isfinite(radius);
}

bool ColliderShape::Overlaps(const ColliderShape& a, const ColliderShape& b) {
  if (a.kind == Kind::Box && b.kind == Kind::Box) return a.bounds().SharesVolume(b.bounds());
  if (a.kind == Kind::Sphere && b.kind == Kind::Sphere) {
    // With radii 1 and 2 and centres 3 apart, 9 < 9 is false: contact alone is no overlap.
    float r = a.radius + b.radius;
    return (a.center - b.center).SqrMagnitude() < r * r;
  }
  // Equal kinds have returned by now, so exactly one of the two is a box and argument order does
  // not matter.
  const ColliderShape& box = a.kind == Kind::Box ? a : b;
  const ColliderShape& sph = a.kind == Kind::Box ? b : a;
  Bounds bb = box.bounds();
  // A sphere whose centre is inside the box overlaps even when the radius is zero.
  if (bb.SharesVolume(Bounds(sph.center, sph.center))) return true;
  return SqrDistanceToBox(sph.center, bb) < sph.radius * sph.radius;
}

bool ColliderShape::TouchesSphere(Vector3 c, float r) const {
  r = std::fabs(r);
  if (kind == Kind::Sphere) {
    float s = r + radius;
    return (center - c).SqrMagnitude() <= s * s;
  }
  return SqrDistanceToBox(c, bounds()) <= r * r;
}

bool ColliderShape::TouchesBox(const Bounds& box) const {
  if (kind == Kind::Box) return bounds().Intersects(box);
  return SqrDistanceToBox(center, box) <= radius * radius;
}

bool ColliderShape::Raycast(Vector3 origin, Vector3 dir, float maxDistance, float& distance,
                            Vector3& normal) const {
  if (kind == Kind::Sphere) {
    Vector3 oc = origin - center;
    // With a unit dir the hit solves t*t + 2bt + c = 0. From 5 units away, aimed at the centre of
    // a sphere of radius 1: c = 24, b = -5, disc = 1 and t = 5 - 1 = 4.
    float c = oc.SqrMagnitude() - radius * radius;
    if (c < 0.0f) return false;  // starts inside
    float b = Vector3::Dot(oc, dir);
    if (b > 0.0f) return false;  // outside and pointing away
    float disc = b * b - c;
    if (disc < 0.0f) return false;
    float t = -b - std::sqrt(disc);
    if (t < 0.0f) t = 0.0f;
    if (t > maxDistance) return false;
    distance = t;
    Vector3 p = origin + dir * t;
    // A zero radius puts p on the centre, which gives no direction, so the normal faces back along
    // the ray.
    normal = radius > 0.0f ? (p - center) / radius : -dir;
    return true;
  }
  // Slab test on the three axes; the last slab entered gives the face and its normal.
  Bounds b = bounds();
  // The ray is in the box where its spans in all slabs overlap. From (0, 0, -5) along +z to a box
  // of half size 1 at the origin: t1 = 4, t2 = 6, so it enters at 4 with normal (0, 0, -1).
  float tEnter = -std::numeric_limits<float>::infinity();
  float tExit = std::numeric_limits<float>::infinity();
  int enterAxis = -1;
  float enterSign = 0.0f;
  for (int axis = 0; axis < 3; ++axis) {
    float o = Component(origin, axis), d = Component(dir, axis);
    float lo = Component(b.min, axis), hi = Component(b.max, axis);
    if (std::fabs(d) < 1e-12f) {
      if (o < lo || o > hi) return false;  // parallel to this slab and outside it
      continue;
    }
    float t1 = (lo - o) / d, t2 = (hi - o) / d;
    float sign = -1.0f;  // entering through the low face: the normal points down the axis
    if (t1 > t2) { std::swap(t1, t2); sign = 1.0f; }
    // Strict, so when two slabs are entered at the same t the earlier axis keeps the normal.
    if (t1 > tEnter) { tEnter = t1; enterAxis = axis; enterSign = sign; }
    if (t2 < tExit) tExit = t2;
    if (tEnter > tExit) return false;
  }
  // enterAxis < 0: parallel to every slab and inside them all, i.e. the ray starts inside.
  if (enterAxis < 0 || tEnter < 0.0f || tEnter > maxDistance) return false;
  distance = tEnter;
  normal = Vector3{};
  if (enterAxis == 0) normal.x = enterSign;
  else if (enterAxis == 1) normal.y = enterSign;
  else normal.z = enterSign;
  return true;
}

}  // namespace engine
