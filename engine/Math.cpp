/*
 * Builds a rotation from a viewing direction by making three perpendicular axes and converting
 * that matrix to a quaternion.
 */
#include "engine/Math.h"

namespace engine {

Quaternion Quaternion::LookRotation(Vector3 dir, Vector3 up) {
  Vector3 f = dir.Normalized();
  // Normalized gives zero for a tiny direction, which has no facing, so no rotation is returned.
  if (f.SqrMagnitude() < Mathf::Epsilon) return identity();
  Vector3 r = Vector3::Cross(up, f);
  if (r.SqrMagnitude() < Mathf::Epsilon) {
    // Looking straight along up: pick any right vector.
    r = Vector3::Cross(Vector3::forward(), f);
    if (r.SqrMagnitude() < Mathf::Epsilon) r = Vector3::right();
  }
  r = r.Normalized();
  Vector3 u = Vector3::Cross(f, r);
  // Columns r, u, f form the rotation matrix.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float tr = m00 + m11 + m22;
  Quaternion q;
  // Each branch takes the root of a component that is safely large, so s is not near zero. A 180
  // degree yaw has trace -1 and m11 = 1, giving s = 4 and y = 1.
  if (tr > 0.0f) {
    float s = std::sqrt(tr + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.Normalized();
}

}  // namespace engine
