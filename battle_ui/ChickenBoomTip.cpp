/*
 * Connects the instruction tip to its parameter event while enabled and keeps the cannon that
 * arrives there. Awake and OnEnable both fetch the sibling NewUITip if it is not yet known, and
 * OnDisable removes the listener again.
 */
#include "battle_ui/ChickenBoomTip.h"

#include "battle/special/Prop_ChickenCannon.h"
#include "core/services/Params.h"
#include "core/ui/NewUITip.h"
#include "core/ui/UILayout.h"
#include "engine/GameObject.h"

namespace game {

void ChickenBoomTip::Layout(engine::GameObject& root, ChickenBoomTip&) {
  UILayout::Label(root, "Hint", {0, 600}, {900, 120}, "Tap the floor to place the targets");
}

void ChickenBoomTip::Awake() {
  if (!_tip) _tip = gameObject()->GetComponent<NewUITip>();
}

void ChickenBoomTip::OnEnable() {
  if (!_tip) _tip = gameObject()->GetComponent<NewUITip>();
  NewUITip* tip = _tip.Get();
  if (!tip) return;
  tip->onParamChange.Add(this, [this](ParamsPtr p) {
    // Cleared first, so a null or non-object parameter drops the earlier cannon.
    m_PropBoom.Reset();
    if (!p || p->kind() != Params::ParamKind::Object) return;
    // The cannon may arrive as a raw pointer or as a Ref.
    if (const auto* c = p->GetObjectAs<Prop_ChickenCannon*>()) m_PropBoom = *c;
    if (const auto* r = p->GetObjectAs<engine::Ref<Prop_ChickenCannon>>()) m_PropBoom = *r;
  });
}

void ChickenBoomTip::OnDisable() {
  if (NewUITip* tip = _tip.Get()) tip->onParamChange.RemoveAll(this);
}

void ChickenBoomTip::VisitFields(engine::FieldVisitor& v) {
  v.Field("_tip", _tip);
  v.Field("m_PropBoom", m_PropBoom);
}

}  // namespace game
