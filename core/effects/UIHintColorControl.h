#pragma once
// The colour of a floating damage number, picked by the kind of hit.
#include <vector>

#include "engine/Component.h"
#include "engine/UIText.h"

namespace game {

class UIHintColorControl : public engine::Behaviour<UIHintColorControl> {
 public:
  /// The damage number's label.
  engine::Ref<engine::UIText> hintText;
  /// The colour of each hit kind.
  std::vector<engine::Color> hintColors;

  /// Colour the label with entry id; an id outside the list leaves the colour as it is.
  void SetColor(int id);

  /// The colours are listed in data as one flat list of r, g, b, a quadruples ("hintColors").
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
