#pragma once
// A tip: a small panel over the window, opened and closed by id like a dialog, with the same
// parameter protocol (see NewUIDlg).
#include "core/services/Params.h"
#include "core/ui/AbstractUIWindow.h"
#include "core/ui/UIIds.h"
#include "engine/Event.h"

namespace game {

class NewUITip : public engine::Behaviour<NewUITip, AbstractUIWindow> {
 public:
  /// The resource folder of screen templates (shared with windows).
  static constexpr const char* folder = "ui/windows/";

  NewUITip() = default;
  /// A copy starts without subscribers: they belong to the original's owners.
  NewUITip(const NewUITip& o) : Behaviour(o), tip(o.tip), mParam(o.mParam) {}

  /// The tip's id, set where the screen is built.
  UITipId tip = UITipId::None;
  /// The last parameter handed over (null: none).
  ParamsPtr mParam;
  /// Raised by SetParam with the new parameter (which may be null).
  engine::Event<ParamsPtr> onParamChange;

  /// Keep param and announce it to the subscribers.
  void SetParam(ParamsPtr param);

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
