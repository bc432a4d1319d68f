#pragma once
// Tip 9: the card bought in the shop, with its count; it closes itself after 1 s and the card
// flies to its target.
#include "core/services/Params.h"
#include "core/ui/NewUITip.h"
#include "engine/Component.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace game {

class TrapAwardTip : public engine::Behaviour<TrapAwardTip> {
 public:
  engine::Ref<engine::UIText> nameText;
  engine::Ref<engine::UIImage> iconImage;
  engine::Ref<engine::UIText> numText;
  /// The tip component whose parameter event this listens to.
  engine::Ref<NewUITip> _tip;

  /// Lay out the tip ("Panel" with "Icon", "Name", "Num", button "CloseBtn") and give the root
  /// its tip component.
  static void Layout(engine::GameObject& root, TrapAwardTip& t);
  /// Show the carrier's TrapBoxInfo (when any) and close after 1 s.
  void SetParams(const ParamsPtr& p);
  /// Close now.
  void Btn_OnCloseClick();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Close();
  engine::RoutineId closeId_ = 0;
};

}  // namespace game
