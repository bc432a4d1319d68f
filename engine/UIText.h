/*
 * Label data on top of UIGraphic.
 */
#pragma once
// A text label.
#include <string>

#include "engine/TextAlign.h"
#include "engine/UIGraphic.h"

namespace engine {

class UIText : public Behaviour<UIText, UIGraphic> {
 public:
  std::string text;
  // In the rect's own units, so it scales with the rect; zero or less draws nothing.
  int fontSize = 32;
  TextAlign alignment = TextAlign::MiddleCenter;

  void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
