#pragma once
// The new trap tip (tip 2): introduces a trap with its icon, name and description.
#include "battle_ui/TipPopTweens.h"
#include "core/ui/NewUITip.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace game {

class NewTrapTip : public engine::Behaviour<NewTrapTip, NewUITip> {
 public:
  NewTrapTip() = default;
  /// A copy starts idle, with the original's widgets.
  NewTrapTip(const NewTrapTip& o)
      : Behaviour(o), iconImage(o.iconImage), nameText(o.nameText), describeText(o.describeText) {}

  engine::Ref<engine::UIImage> iconImage;    ///< the trap card's picture
  engine::Ref<engine::UIText> nameText;      ///< name
  engine::Ref<engine::UIText> describeText;  ///< description

  /// Lay out the tip: "Icon", "Name", "Describe", button "CloseBtn".
  static void Layout(engine::GameObject& root, NewTrapTip& tip);
  /// Shrink the tip away, then hide it.
  void Hide() override;
  /// Close now: hide, time scale 1, resume the battle.
  void HideClick();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnParam(const ParamsPtr& p);
  TipPopTweens pop_;
};

}  // namespace game
