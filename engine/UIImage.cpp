#include "engine/UIImage.h"

namespace engine {

void UIImage::VisitFields(FieldVisitor& v) {
  UIGraphic::VisitFields(v);
  v.Field("sprite", sprite);
  v.Field("imageType", type);  // "type" names the component in templates
  float f = fillAmount_;
  v.Field("fillAmount", f);
  SetFillAmount(f);
}

}  // namespace engine
