/*
 * Builds the bubble that shows a debuff's description and moves it over a given rectangle. Create
 * wires the label and the image rectangle that ShowText later writes and moves.
 */
#include "screens/endless/UIDebuffDestribeShow.h"

#include "core/effects/UIDynamicEffectMgr.h"
#include "core/ui/UILayout.h"
#include "engine/Transform.h"

namespace game {

UIDebuffDestribeShow* UIDebuffDestribeShow::Create(engine::GameObject& parent, const std::string& name) {
  engine::GameObject* go = UILayout::Stretched(parent, name);
  auto* show = go->AddComponent<UIDebuffDestribeShow>();
  engine::UIImage* bubble = UILayout::Image(*go, "Bubble", {0, 0}, {520, 180}, "debuff_bubble");
  // The bubble lies over the pressed icon; if it took raycasts, the icon could lose the pointer
  // and hide the description.
  bubble->raycastTarget = false;
  show->loadRect = bubble->rect();
  show->destribeText = UILayout::Label(*bubble->gameObject(), "Text", {0, 0}, {480, 150}, "");
  return show;
}

void UIDebuffDestribeShow::ShowText(const std::string& text, const engine::UIRect* rect, engine::Vector2 offset) {
  if (destribeText) destribeText->text = text;
  engine::UIRect* bubble = loadRect.Get();
  // The text is already set here, so a missing rectangle, parent or effect manager costs only the
  // move.
  if (!bubble || !rect) return;
  engine::Transform* parent = bubble->transform().parent();
  const engine::UIRect* parentRect = parent ? parent->gameObject()->GetComponent<engine::UIRect>() : nullptr;
  const UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance();
  if (!parentRect || !fx) return;
  const engine::Vector3 at = fx->CalPositionAt(&rect->transform(), parentRect);
  bubble->SetAnchoredPosition({at.x + offset.x, at.y + offset.y});
}

void UIDebuffDestribeShow::VisitFields(engine::FieldVisitor& v) {
  v.Field("destribeText", destribeText);
  v.Field("loadRect", loadRect);
}

}  // namespace game
