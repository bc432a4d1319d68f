#pragma once
// Light: a scene light's settings (type, intensity, colour, range, spot angle). Nothing is lit;
// game code and tweens change these values and tests read them.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class LightType { Directional = 0, Point = 1, Spot = 2 };

class Light : public Behaviour<Light> {
 public:
  /// Return the kind of light.
  LightType type() const { return type_; }
  void SetType(LightType t) { type_ = t; }
  /// Return the brightness multiplier.
  float intensity() const { return intensity_; }
  /// Set the intensity (negative or non-finite reads as 0).
  void SetIntensity(float v);
  /// Return the light colour.
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  /// Return the reach of a point or spot light in world units.
  float range() const { return range_; }
  /// Set the range (negative or non-finite reads as 0).
  void SetRange(float r);
  /// Return the cone angle of a spot light in degrees.
  float spotAngle() const { return spotAngle_; }
  /// Set the cone angle, clamped to [1, 179] degrees.
  void SetSpotAngle(float deg);
  /// True when it lights: enabled on an active object.
  bool isLit() const { return isActiveAndEnabled(); }

  void VisitFields(FieldVisitor& v) override;

 private:
  LightType type_ = LightType::Directional;
  float intensity_ = 1.0f;
  Color color_ = Color::white();
  float range_ = 10.0f;
  float spotAngle_ = 30.0f;
};

}  // namespace engine
