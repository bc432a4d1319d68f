#include "screens/tasks/TaskListLayout.h"

#include "engine/GameObject.h"
#include "engine/UIRect.h"

namespace game {

void TaskListLayout::Stack(engine::Transform& group, float spacing) {
  float y = 0.0f;
  for (size_t i = 0; i < group.childCount(); ++i) {
    engine::Transform* child = group.GetChild(i);
    if (!child || !child->gameObject()->activeSelf()) continue;
    auto* rect = child->gameObject()->GetComponent<engine::UIRect>();
    if (!rect) continue;
    // An item that is shrinking away takes its shrunk height, so the list closes up behind it.
    const float h = rect->sizeDelta.y * child->localScale().y;
    rect->SetAnchoredPosition({rect->anchoredPosition().x, y - h * 0.5f});
    y -= h + spacing;
  }
}

}  // namespace game
