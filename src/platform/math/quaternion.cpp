#include "platform/math/quaternion.h"

#include <cmath>

namespace platform {

namespace {

float NormalizeDegrees(float a) {
  // fmod leaves an angle under one turn as it is (angles read from a rotation always are).
  if (!(a > -360.0f && a < 360.0f)) a = std::fmod(a, 360.0f);
  if (a < 0.0f) a += 360.0f;
  if (a >= 360.0f) a -= 360.0f;
  return a;
}

// Quaternion from an orthonormal basis given as the columns of a rotation matrix.
Quaternion FromBasis(Vector3 xAxis, Vector3 yAxis, Vector3 zAxis) {
  float m00 = xAxis.x, m10 = xAxis.y, m20 = xAxis.z;
  float m01 = yAxis.x, m11 = yAxis.y, m21 = yAxis.z;
  float m02 = zAxis.x, m12 = zAxis.y, m22 = zAxis.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  if (trace > 0.0f) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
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
  return Quaternion::Normalize(q);
}

// AngleAxis about an axis of length one, which normalising would leave as it is.
Quaternion AngleAboutUnitAxis(float degrees, Vector3 n) {
  float half = degrees * Mathf::Deg2Rad * 0.5f;
  // sin(±0) is ±0 and cos(±0) is 1 exactly: the calls are left out for the zero angles that
  // Euler angles of a turn about one axis have.
  if (half == 0.0f) return {n.x * half, n.y * half, n.z * half, 1.0f};
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

// atan2 and asin, left out where their answer is exact: atan2(±0, x > 0) is ±0 and asin(±0)
// is ±0 (zero angles, as a turn about one axis has).
float Atan2(float y, float x) {
  return y == 0.0f && x > 0.0f ? y : std::atan2(y, x);
}

float Asin(float s) {
  return s == 0.0f ? s : std::asin(s);
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.Normalized();
  if (n.SqrMagnitude() == 0.0f) return identity();
  return AngleAboutUnitAxis(degrees, n);
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
  return AngleAboutUnitAxis(ey, Vector3::up()) * AngleAboutUnitAxis(ex, Vector3::right()) *
         AngleAboutUnitAxis(ez, Vector3::forward());
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 zAxis = forward.Normalized();
  if (zAxis.SqrMagnitude() == 0.0f) return identity();
  Vector3 xAxis = Vector3::Cross(up, zAxis);
  if (xAxis.SqrMagnitude() < 1e-12f) {
    // Forward is parallel to up: the result is the shortest rotation from +z.
    return FromToRotation(Vector3::forward(), zAxis);
  }
  xAxis = xAxis.Normalized();
  Vector3 yAxis = Vector3::Cross(zAxis, xAxis);
  return FromBasis(xAxis, yAxis, zAxis);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Vector3 a = from.Normalized();
  Vector3 b = to.Normalized();
  if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return identity();
  float d = Vector3::Dot(a, b);
  if (d < -0.999999f) {
    Vector3 axis = Vector3::Cross(Vector3::right(), a);
    if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
    return AngleAxis(180.0f, axis);
  }
  Vector3 c = Vector3::Cross(a, b);
  return Normalize({c.x, c.y, c.z, 1.0f + d});
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  float d = std::fmin(std::fabs(Dot(a, b)), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(Quaternion q) {
  float m = std::sqrt(Dot(q, q));
  if (m < Mathf::Epsilon) return identity();
  // Dividing by one changes nothing, and most rotations arrive of length one.
  if (m == 1.0f) return q;
  return {q.x / m, q.y / m, q.z / m, q.w / m};
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
  return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                    a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float d = Dot(a, b);
  if (d < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  if (d > 0.9995f) {
    return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t});
  }
  float theta = std::acos(d);
  float s = std::sin(theta);
  float wa = std::sin((1.0f - t) * theta) / s;
  float wb = std::sin(t * theta) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, std::fmin(1.0f, maxDegrees / angle));
}

Vector3 Quaternion::EulerAngles() const {
  // Rotation matrix R = Ry * Rx * Rz; read the angles back from its entries.
  float m12 = 2.0f * (y * z - w * x);
  float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
  float ex = Asin(sx);
  float ey, ez;
  if (std::fabs(sx) < 0.99999f) {
    float m02 = 2.0f * (x * z + w * y);
    float m22 = 1.0f - 2.0f * (x * x + y * y);
    float m10 = 2.0f * (x * y + w * z);
    float m11 = 1.0f - 2.0f * (x * x + z * z);
    ey = Atan2(m02, m22);
    ez = Atan2(m10, m11);
  } else {
    // Gimbal lock: fold the roll into the yaw.
    float m20 = 2.0f * (x * z - w * y);
    float m00 = 1.0f - 2.0f * (y * y + z * z);
    ey = Atan2(-m20, m00);
    ez = 0.0f;
  }
  return {NormalizeDegrees(ex * Mathf::Rad2Deg), NormalizeDegrees(ey * Mathf::Rad2Deg),
          NormalizeDegrees(ez * Mathf::Rad2Deg)};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  // v' = v + 2w(q x v) + 2 q x (q x v)
  Vector3 q{x, y, z};
  Vector3 t = Vector3::Cross(q, v) * 2.0f;
  return v + t * w + Vector3::Cross(q, t);
}

}  // namespace platform
