#pragma once
// A sprite drawn in its rect. A filled image shows only fillAmount (0..1) of itself: bars,
// cool-down masks.
#include <string>

#include "engine/UIGraphic.h"

namespace engine {

class UIImage : public Behaviour<UIImage, UIGraphic> {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };

  std::string sprite;  // sprite name; empty draws a plain colour
  Type type = Type::Simple;

  /// Return the shown fraction, 0..1.
  float fillAmount() const { return fillAmount_; }
  /// Set the shown fraction; clamped to 0..1 (not-a-number reads as 0).
  void SetFillAmount(float f) { fillAmount_ = f == f ? Mathf::Clamp01(f) : 0.0f; }

  void VisitFields(FieldVisitor& v) override;

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine
