/*
 * Builds marks that start switched off, and switches objects through a reference that is tested
 * first, so callers need no check of their own.
 */
#include "screens/widgets/UIMarks.h"

#include "core/ui/UILayout.h"
#include "engine/GameObject.h"
#include "engine/UIImage.h"

namespace game {

engine::GameObject* UIMarks::Hidden(engine::GameObject& parent, const std::string& name, engine::Vector2 pos,
                                    engine::Vector2 size, const std::string& sprite) {
  engine::UIImage* image = UILayout::Image(parent, name, pos, size, sprite);
  image->raycastTarget = false;
  // Stays off until a caller activates the returned object.
  image->gameObject()->SetActive(false);
  return image->gameObject();
}

void UIMarks::Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace game
