/*
 * Walks from an element up through its ancestors and rejects the point at the first active mask
 * whose rect leaves it out.
 */
#include "engine/UIRectMask.h"

#include "engine/GameObject.h"
#include "engine/UIRect.h"

namespace engine {

bool UIRectMask::PassesMasks(const GameObject& go, Vector2 screen) {
  for (const Transform* t = &go.transform(); t; t = t->parent()) {
    GameObject* g = t->gameObject();
    UIRectMask* m = g->GetComponent<UIRectMask>();
    if (!m || !m->isActiveAndEnabled()) continue;
    UIRect* r = g->GetComponent<UIRect>();
    // A mask without a rect clips nothing.
    if (r && !r->ContainsScreenPoint(screen)) return false;
  }
  return true;
}

}  // namespace engine
