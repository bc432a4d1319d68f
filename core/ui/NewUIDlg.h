#pragma once
// A dialog: a panel over the window, opened and closed by id, independent of every other screen.
// It keeps the last parameter it was handed and announces each one on onParamChange. A dialog's
// own component subscribes while it is enabled; because the UI manager shows a dialog before it
// hands over the parameter, the handler added on enabling receives the parameter of that call.
#include "core/services/Params.h"
#include "core/ui/AbstractUIWindow.h"
#include "core/ui/UIIds.h"
#include "engine/Event.h"

namespace game {

class NewUIDlg : public engine::Behaviour<NewUIDlg, AbstractUIWindow> {
 public:
  NewUIDlg() = default;
  /// A copy starts without subscribers: they belong to the original's owners.
  NewUIDlg(const NewUIDlg& o) : Behaviour(o), dlg(o.dlg), mParam(o.mParam) {}

  /// The dialog's id, set where the screen is built.
  UIDlgId dlg = UIDlgId::None;
  /// The last parameter handed over (null: none).
  ParamsPtr mParam;
  /// Raised by SetParam with the new parameter (which may be null).
  engine::Event<ParamsPtr> onParamChange;

  /// Keep param and announce it to the subscribers.
  void SetParam(ParamsPtr param);

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
