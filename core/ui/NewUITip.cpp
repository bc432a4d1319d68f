/*
 * Keeps the parameter first, then raises the event, even for null.
 */
#include "core/ui/NewUITip.h"

namespace game {

void NewUITip::SetParam(ParamsPtr param) {
  mParam = std::move(param);
  onParamChange.Raise(mParam);
}

void NewUITip::VisitFields(engine::FieldVisitor& v) { v.Field("tip", tip); }

}  // namespace game
