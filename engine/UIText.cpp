/*
 * Adds the label's text, size and alignment to the base graphic's fields.
 */
#include "engine/UIText.h"

namespace engine {

void UIText::VisitFields(FieldVisitor& v) {
  UIGraphic::VisitFields(v);
  v.Field("text", text);
  v.Field("fontSize", fontSize);
  v.Field("alignment", alignment);
}

}  // namespace engine
