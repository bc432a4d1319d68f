/*
 * Builds screen elements in two layers: Element and Stretched create a child object with a UIRect,
 * and Label, Image and Button put visible components on top of Element. Objects are created in the
 * parent's world and attached to it at once. The builders return what they made so that the caller
 * can adjust it further.
 */
#include "core/ui/UILayout.h"

#include "engine/UIRect.h"
#include "engine/World.h"

namespace game {

engine::GameObject* UILayout::Element(engine::GameObject& parent, const std::string& name,
                                      engine::Vector2 pos, engine::Vector2 size) {
  engine::GameObject* go = parent.world().CreateObject(name, &parent.transform());
  auto* r = go->AddComponent<engine::UIRect>();
  r->SetSize(size);
  r->SetAnchoredPosition(pos);
  return go;
}

engine::GameObject* UILayout::Stretched(engine::GameObject& parent, const std::string& name) {
  engine::GameObject* go = parent.world().CreateObject(name, &parent.transform());
  go->AddComponent<engine::UIRect>()->StretchToParent();
  return go;
}

engine::UIText* UILayout::Label(engine::GameObject& parent, const std::string& name,
                                engine::Vector2 pos, engine::Vector2 size, const std::string& text) {
  auto* t = Element(parent, name, pos, size)->AddComponent<engine::UIText>();
  t->text = text;
  // A label often lies over a button, where it would otherwise take the tap meant for the button
  // below.
  t->raycastTarget = false;
  return t;
}

engine::UIImage* UILayout::Image(engine::GameObject& parent, const std::string& name,
                                 engine::Vector2 pos, engine::Vector2 size,
                                 const std::string& sprite) {
  auto* i = Element(parent, name, pos, size)->AddComponent<engine::UIImage>();
  i->sprite = sprite;
  return i;
}

engine::UIButton* UILayout::Button(engine::GameObject& parent, const std::string& name,
                                   engine::Vector2 pos, engine::Vector2 size,
                                   const std::string& caption, const std::string& sprite) {
  engine::GameObject* go = Element(parent, name, pos, size);
  go->AddComponent<engine::UIImage>()->sprite = sprite;
  // The caption sits at the button's centre and has its full size. An empty caption creates no
  // child, so code looking for "Label" must expect none.
  if (!caption.empty()) Label(*go, "Label", {0, 0}, size, caption);
  return go->AddComponent<engine::UIButton>();
}

}  // namespace game
