/*
 * Stores a light's settings and keeps the numeric ones finite and in range, whether they arrive
 * through a setter or a field visit.
 */
#include "engine/Light.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float NonNegative(float v) { return std::isfinite(v) ? std::max(0.0f, v) : 0.0f; }
}  // namespace

void Light::SetIntensity(float v) { intensity_ = NonNegative(v); }
void Light::SetRange(float r) { range_ = NonNegative(r); }
void Light::SetSpotAngle(float deg) {
  // Clamping lets NaN through, so finiteness is tested first; infinity gives 30, not 179.
  spotAngle_ = std::isfinite(deg) ? std::clamp(deg, 1.0f, 179.0f) : 30.0f;
}

void Light::VisitFields(FieldVisitor& v) {
  v.Field("lightType", type_);  // "type" names the component in templates
  v.Field("intensity", intensity_);
  v.Field("color", color_);
  v.Field("range", range_);
  v.Field("spotAngle", spotAngle_);
  // The visitor may have written straight into the members, so they are checked again here.
  if (static_cast<int>(type_) < 0 || static_cast<int>(type_) > 2) type_ = LightType::Directional;
  SetIntensity(intensity_);
  SetRange(range_);
  SetSpotAngle(spotAngle_);
}

}  // namespace engine
