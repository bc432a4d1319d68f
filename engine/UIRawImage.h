#pragma once
// A texture drawn in its rect (render targets, downloaded pictures).
#include <string>

#include "engine/UIGraphic.h"

namespace engine {

class UIRawImage : public Behaviour<UIRawImage, UIGraphic> {
 public:
  std::string texture;  // texture name

  void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
