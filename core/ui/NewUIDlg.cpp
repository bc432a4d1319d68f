/*
 * Stores the parameter before announcing it, so handlers can also read mParam.
 */
#include "core/ui/NewUIDlg.h"

namespace game {

void NewUIDlg::SetParam(ParamsPtr param) {
  mParam = std::move(param);
  onParamChange.Raise(mParam);
}

void NewUIDlg::VisitFields(engine::FieldVisitor& v) { v.Field("dlg", dlg); }

}  // namespace game
