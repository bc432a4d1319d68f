/*
 * Holds one offered trap kind and handles its button: a click adds the kind to the trap group's
 * row, then reports one choice to the tip.
 */
#include "battle_ui/UISelectTrap.h"

#include "battle_ui/SelectTrapTip.h"
#include "battle_ui/UITrapGroup.h"
#include "engine/World.h"

namespace game {

void UISelectTrap::InitData(int id, SelectTrapTip* tips, const Sprite& sp) {
  trapId = id;
  trapTip = tips;
  if (iconImage) iconImage->sprite = sp.name;
}

void UISelectTrap::Btn_OnSelectClick() {
  // Added first, so ChooseClick runs with the kind already handed to the group.
  AddTrap();
  if (SelectTrapTip* tip = trapTip.Get()) tip->ChooseClick();
}

void UISelectTrap::AddTrap() {
  if (UITrapGroup* group = UITrapGroup::Instance(world())) group->AddTrap(trapId);
}

void UISelectTrap::VisitFields(engine::FieldVisitor& v) {
  v.Field("trapId", trapId);
  v.Field("iconImage", iconImage);
  v.Field("priceText", priceText);
  v.Field("trapTip", trapTip);
}

}  // namespace game
