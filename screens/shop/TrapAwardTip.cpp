/*
 * Shows one trap card with its count in a tip, then closes it after 1 s or on a click on the
 * full-size mask button. The parameter event of NewUITip feeds SetParams, which fills the labels
 * and starts the timer. The timer and the click both end in Close, which starts the card effect
 * and then hides the tip.
 */
#include "screens/shop/TrapAwardTip.h"

#include "core/config/TrapBoxInfo.h"
#include "core/data/DataTables.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/GameObject.h"
#include "engine/UIButton.h"
#include "engine/World.h"
#include "screens/cards/TrapCardSprite.h"

namespace game {

void TrapAwardTip::Layout(engine::GameObject& root, TrapAwardTip& t) {
  t._tip = root.AddComponent<NewUITip>();
  UILayout::Button(root, "CloseBtn", {0, 0}, {1080, 1920}, "", "mask")
      ->onClick.Add(&t, [&t] { t.Btn_OnCloseClick(); });
  engine::GameObject* panel = UILayout::Element(root, "Panel", {0, 0}, {600, 600});
  t.iconImage = UILayout::Image(*panel, "Icon", {0, 80}, {240, 240}, "");
  t.nameText = UILayout::Label(*panel, "Name", {0, -100}, {500, 60}, "");
  t.numText = UILayout::Label(*panel, "Num", {0, -170}, {500, 60}, "");
}

void TrapAwardTip::OnEnable() {
  if (_tip) _tip->onParamChange.Add(this, [this](ParamsPtr p) { SetParams(p); });
}

void TrapAwardTip::OnDisable() {
  if (_tip) _tip->onParamChange.RemoveAll(this);
  closeId_ = 0;
}

void TrapAwardTip::SetParams(const ParamsPtr& p) {
  engine::World& w = world();
  if (p && p->kind() == Params::ParamKind::Object)
    if (const auto* info = p->GetObjectAs<TrapBoxInfo>()) {
      if (const TrapInfo* row = w.Get<DataTables>().trapConfig().GetInfo(info->trapId, 1)) {
        if (nameText) nameText->text = row->name;
        if (iconImage) iconImage->sprite = TrapCardSprite::Get(w, *row);
      }
      if (numText) numText->text = "x" + std::to_string(info->number);
    }
  // A new parameter event restarts the 1 s, so a timer left from an earlier card can't cut this
  // one short. The timer starts even when the carrier holds no TrapBoxInfo.
  if (closeId_) StopRoutine(closeId_);
  closeId_ = Invoke([this] { Close(); }, 1.0);
}

void TrapAwardTip::Close() {
  closeId_ = 0;
  engine::World& w = world();
  // The card flies from the icon before the tip goes.
  if (UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance())
    fx->CreateTrapCardEffect(iconImage ? &iconImage->transform() : nullptr, 1);
  // The tip component hides itself only when there is no UIMgr or HideTip returns false.
  if (UIMgr* ui = UIMgr::Instance(w); !(ui && ui->HideTip(UITipId::TrapAwardTip)) && _tip)
    _tip->Hide();
}

void TrapAwardTip::Btn_OnCloseClick() {
  // The pending timer is stopped first, or it could run Close a second time.
  if (closeId_) StopRoutine(closeId_);
  Close();
}

void TrapAwardTip::VisitFields(engine::FieldVisitor& v) {
  v.Field("nameText", nameText);
  v.Field("iconImage", iconImage);
  v.Field("numText", numText);
  v.Field("_tip", _tip);
}

}  // namespace game
