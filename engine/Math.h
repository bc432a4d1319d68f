/*
 * Supplies scalar helpers and small value types for vectors, rotations and colours, with no shared
 * state. The scalar helpers carry the edge cases: clamped interpolation goes through Clamp01, and
 * normalising compares lengths with Epsilon. Rotations are built mainly from AngleAxis, combined
 * by multiplication and applied to a vector with operator*. That path expects unit quaternions and
 * does not normalise along the way.
 */
#pragma once
// Vector, quaternion and colour math. Conventions: y is up, +z is forward, +x is right; a positive
// yaw turns +z towards +x (so a yaw of 90 degrees faces +x). Euler angles are in degrees and apply
// z, then x, then y.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// Compared with plain lengths in Normalized but with squared lengths in LookRotation, where it
// stands for a length of about 0.001.
inline constexpr float Epsilon = 1e-6f;

// NaN fails both comparisons and comes back unchanged.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// Lets t leave 0..1, so an overshooting ease works: from 0 to 10 at t = 1.2 gives 12.
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) {
  // Equal ends would divide by zero, so they give 0. Reversed ends work too: a = 20, b = 10, v =
  // 15 gives 0.5.
  return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
/// Move current towards target by at most maxDelta, never overshooting.
inline float MoveTowards(float current, float target, float maxDelta) {
  // Returning target itself makes the final step land exactly: 9 towards 10 by 3 gives 10, not 12.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
/// Return the angle wrapped into (-180, 180].
inline float WrapAngle(float deg) {
  // fmod leaves a value between -360 and 360 with the sign of deg, so one correction is enough:
  // 270 becomes -90, and -180 becomes 180.
  float a = std::fmod(deg, 360.0f);
  if (a > 180.0f) a -= 360.0f;
  if (a <= -180.0f) a += 360.0f;
  return a;
}
/// Return the shortest signed difference from a to b in degrees.
inline float DeltaAngle(float a, float b) { return WrapAngle(b - a); }
// The tolerance is absolute. Near 1000, neighbouring floats are already further apart than the
// default, so pass a larger eps for big values.
inline bool Approximately(float a, float b, float eps = 1e-5f) { return std::fabs(a - b) <= eps; }
// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
inline int RoundToInt(float v) { return static_cast<int>(std::lround(v)); }
// Rounds down, unlike a plain cast: -0.5 gives -1, not 0.
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
}  // namespace Mathf

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Compares components exactly, so results of arithmetic may differ by rounding.
  constexpr bool operator==(const Vector2&) const = default;
  float Magnitude() const { return std::sqrt(x * x + y * y); }
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  // A vector too short to have a reliable direction becomes zero instead of being divided by a
  // tiny length.
  Vector2 Normalized() const { float m = Magnitude(); return m > Mathf::Epsilon ? *this / m : Vector2{}; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
  static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  static Vector2 MoveTowards(Vector2 cur, Vector2 target, float maxDelta) {
    Vector2 d = target - cur; float m = d.Magnitude();
    // The zero test matters when maxDelta is negative: the first test then fails at the target,
    // and d / m would be 0 / 0. Otherwise a negative maxDelta moves away from target.
    return (m <= maxDelta || m == 0.0f) ? target : cur + d / m * maxDelta;
  }
  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
};
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr bool operator==(const Vector3&) const = default;
  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 Normalized() const { float m = Magnitude(); return m > Mathf::Epsilon ? *this / m : Vector3{}; }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters, as swapping the arguments flips the sign. Cross(up, forward) is right, which
  // LookRotation builds on.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  /// Move cur towards target by at most maxDelta, never overshooting.
  static Vector3 MoveTowards(Vector3 cur, Vector3 target, float maxDelta) {
    Vector3 d = target - cur; float m = d.Magnitude();
    return (m <= maxDelta || m == 0.0f) ? target : cur + d / m * maxDelta;
  }
  /// Return the unsigned angle between two vectors in degrees.
  static float Angle(Vector3 a, Vector3 b) {
    float den = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
    // An angle to a zero-length vector is undefined; 0 is returned rather than dividing by almost
    // nothing.
    if (den < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    return std::acos(Mathf::Clamp(Dot(a, b) / den, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  }
  /// Return the signed angle from a to b around axis in degrees.
  static float SignedAngle(Vector3 a, Vector3 b, Vector3 axis) {
    float ang = Angle(a, b);
    // The cross product's side of axis gives the sign: forward to right around up is +90, matching
    // a positive yaw. A dot of exactly zero counts as positive.
    return Dot(axis, Cross(a, b)) < 0.0f ? -ang : ang;
  }
  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// A rotation stored as (axis * sin(half angle), cos(half angle)). The default is the identity, and
// q and -q describe the same rotation, which is why the blending and angle methods look at the
// sign of Dot.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

  // The right operand is applied first: (a * b) * v equals a * (b * v) for unit quaternions.
  // Swapping operands generally gives another rotation.
  constexpr Quaternion operator*(Quaternion q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
            w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  /// Rotate a vector.
  constexpr Vector3 operator*(Vector3 v) const {
    // Gives the same result as q * v * inverse(q) for a unit q, with two cross products. For a yaw
    // of 90 and v = (0, 0, 1), t is (1.414, 0, 0), t * w adds (1, 0, 0) and the last term adds (0,
    // 0, -1), leaving (1, 0, 0).
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
  }
  // Componentwise, so q and -q compare unequal although they rotate alike; Angle gives 0 for that
  // pair.
  constexpr bool operator==(const Quaternion&) const = default;

  static Quaternion AngleAxis(float deg, Vector3 axis) {
    Vector3 n = axis.Normalized();
    // Half the angle is used because rotating a vector applies the quaternion twice.
    float h = deg * Mathf::Deg2Rad * 0.5f, s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
  }
  /// Build from Euler degrees, applied z, then x, then y.
  static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
    // The rightmost factor acts first, so z is applied before x and y. EulerAngles undoes exactly
    // this order; change both together.
    return AngleAxis(yDeg, Vector3::up()) * AngleAxis(xDeg, Vector3::right()) *
           AngleAxis(zDeg, Vector3::forward());
  }
  static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
  /// Return a yaw-only rotation (degrees about +y).
  static Quaternion Yaw(float deg) { return AngleAxis(deg, Vector3::up()); }

  /// Return Euler degrees in [0, 360) that rebuild this rotation.
  Vector3 EulerAngles() const {
    // Inverse of Euler(): R = Ry * Rx * Rz.
    float sx = 2.0f * (w * x - y * z);
    // sx is the sine of the x angle; rounding could take it past 1 and make asin return NaN.
    sx = Mathf::Clamp(sx, -1.0f, 1.0f);
    float ex, ey, ez;
    // With x at 90 or -90, y and z turn about the same line and can't be told apart. Euler(90, 30,
    // 10) reads back as about (90, 20, 0), the same rotation.
    if (std::fabs(sx) > 0.99999f) {  // gimbal lock: fold z into y
      ex = std::copysign(90.0f, sx);
      ey = std::atan2(2.0f * (x * z - w * y) * -1.0f, 1.0f - 2.0f * (y * y + z * z)) * Mathf::Rad2Deg;
      ez = 0.0f;
    } else {
      ex = std::asin(sx) * Mathf::Rad2Deg;
      ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * Mathf::Rad2Deg;
      ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * Mathf::Rad2Deg;
    }
    // atan2 and asin can return negatives, so -90 becomes 270. The last test turns tiny negative
    // noise such as -0.0001, which would read 359.9999, into 0.
    auto norm = [](float a) { a = std::fmod(a, 360.0f); if (a < 0) a += 360.0f; if (a >= 359.9995f) a = 0.0f; return a; };
    return {norm(ex), norm(ey), norm(ez)};
  }
  Quaternion Normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    return m > Mathf::Epsilon ? Quaternion{x / m, y / m, z / m, w / m} : identity();
  }
  // Negating the vector part inverts a unit quaternion only; normalise first if the length may
  // have drifted.
  constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
  static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  /// Return the angle between two rotations in degrees.
  static float Angle(Quaternion a, Quaternion b) {
    // The absolute value treats q and -q as equal, so the result is the shorter way round, at most
    // 180 degrees.
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    // Rotations closer than about 0.16 degrees count as equal. RotateTowards tests for this exact
    // 0.
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
  }
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Dot(a, b);
    // Negating b keeps its rotation but makes the blend follow the shorter arc.
    if (d < 0.0f) { b = {-b.x, -b.y, -b.z, -b.w}; d = -d; }
    // For nearly equal rotations sin(th) is close to zero and the division below loses accuracy; a
    // straight blend, normalised, is close enough there.
    if (d > 0.9995f) {
      return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                        a.w + (b.w - a.w) * t}.Normalized();
    }
    float th = std::acos(d), s = std::sin(th);
    // The weights keep the turning speed constant. For rotations 90 degrees apart, th is 45
    // degrees, and t = 0.5 gives both weights 0.541.
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
  }
  static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    // Takes the short way as in SlerpUnclamped, but blends in a straight line, so turning speed
    // varies slightly with t.
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t}.Normalized();
  }
  /// Rotate from towards to by at most maxDeg degrees.
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDeg) {
    float ang = Angle(from, to);
    // Finishes exactly on the target and keeps the next line from dividing by zero.
    if (ang == 0.0f) return to;
    // Turns the step into a fraction of the arc: 90 degrees apart with maxDeg 30 gives t = 1/3.
    // The cap at 1 prevents overshoot.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDeg / ang));
  }
  /// Return the rotation whose forward is dir and whose up is as close to up as possible.
  static Quaternion LookRotation(Vector3 dir, Vector3 up = Vector3::up());
};

// Channels are plain floats and are not clamped, which lets the Lerp methods use negative
// differences between colours.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  // Alpha takes part in the arithmetic too: adding two opaque colours gives a = 2.
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  static Color Lerp(Color x, Color y, float t) { t = Mathf::Clamp01(t); return x + (y - x) * t; }
  static Color LerpUnclamped(Color x, Color y, float t) { return x + (y - x) * t; }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
};

}  // namespace engine
