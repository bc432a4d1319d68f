/*
 * Answers each query by walking up the transform parents at call time, so a changed field counts
 * from the next query on. The queries share ForEachGroup and differ in what they combine.
 */
#include "engine/UICanvasGroup.h"

#include "engine/GameObject.h"

namespace engine {

namespace {
// Visit the enabled groups from go upwards until one ignores its parents; stop when fn says so.
template <class F>
void ForEachGroup(const GameObject& go, F&& fn) {
  for (const Transform* t = &go.transform(); t; t = t->parent()) {
    bool stop = false;
    for (UICanvasGroup* g : t->gameObject()->GetComponents<UICanvasGroup>()) {
      if (!g->enabled()) continue;
      if (!fn(*g)) return;
      // Noted, not acted on, so the other groups on this object still count.
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) return;
  }
}
}  // namespace

float UICanvasGroup::AlphaFor(const GameObject& go) {
  float a = 1.0f;
  ForEachGroup(go, [&](const UICanvasGroup& g) {
    // Alphas of 0.5 and 0.5 give 0.25; at 0 no parent can change the result.
    a *= Mathf::Clamp01(g.alpha);
    return a > 0.0f;
  });
  return a;
}

bool UICanvasGroup::InteractableFor(const GameObject& go) {
  bool on = true;
  // The assigned value is also returned, so the first false ends the walk.
  ForEachGroup(go, [&](const UICanvasGroup& g) { return on = g.interactable; });
  return on;
}

bool UICanvasGroup::BlocksRaycastsFor(const GameObject& go) {
  bool on = true;
  ForEachGroup(go, [&](const UICanvasGroup& g) { return on = g.blocksRaycasts; });
  return on;
}

void UICanvasGroup::VisitFields(FieldVisitor& v) {
  v.Field("alpha", alpha);
  v.Field("interactable", interactable);
  v.Field("blocksRaycasts", blocksRaycasts);
  v.Field("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace engine
