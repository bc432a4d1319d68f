/*
 * Adds the texture name to the fields every graphic exposes.
 */
#include "engine/UIRawImage.h"

namespace engine {

void UIRawImage::VisitFields(FieldVisitor& v) {
  UIGraphic::VisitFields(v);
  v.Field("texture", texture);
}

}  // namespace engine
