/*
 * Flattens the canvas trees into one bottom-to-top list and hit-tests it from the end, so picking
 * agrees with drawing. Elements are gathered into batches, one per root canvas and one per nested
 * canvas that overrides sorting, and the batches are then sorted and joined. The list is rebuilt
 * for each query and nothing is kept between calls.
 */
#include "engine/UIRaycaster.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/UIGraphic.h"
#include "engine/World.h"

namespace engine {

namespace {
struct Batch {
  int order;
  size_t seq;
  std::vector<UIGraphic*> items;
};

// batch is an index, not a reference, because push_back may reallocate the vector during the
// recursion. A nested override switches it for its whole subtree; siblings keep the caller's
// batch.
void Walk(GameObject* go, bool isRoot, size_t batch, std::vector<Batch>& batches) {
  if (!go->activeInHierarchy()) return;
  if (!isRoot) {
    Canvas* c = go->GetComponent<Canvas>();
    if (c && c->enabled() && c->overrideSorting) {
      batches.push_back({c->sortingOrder, batches.size(), {}});
      batch = batches.size() - 1;
    }
  }
  for (UIGraphic* g : go->GetComponents<UIGraphic>())
    if (g->isActiveAndEnabled()) batches[batch].items.push_back(g);
  for (Transform* ch : go->transform().children()) Walk(ch->gameObject(), false, batch, batches);
}
}  // namespace

std::vector<Canvas*> UIRaycaster::RootCanvases(World& world) {
  std::vector<Canvas*> out;
  for (Canvas* c : world.FindObjectsOfType<Canvas>())
    if (c->isRootCanvas()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

std::vector<UIGraphic*> UIRaycaster::DrawOrder(World& world) {
  std::vector<Batch> batches;
  for (Canvas* c : RootCanvases(world)) {
    c->SyncToScreen();
    batches.push_back({c->sortingOrder, batches.size(), {}});
    Walk(c->gameObject(), true, batches.size() - 1, batches);
  }
  // Equal orders keep discovery order: roots A and B at 0 with a nested 5 inside A draw as A, B,
  // nested.
  std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
    return a.order != b.order ? a.order < b.order : a.seq < b.seq;
  });
  std::vector<UIGraphic*> out;
  for (auto& b : batches) out.insert(out.end(), b.items.begin(), b.items.end());
  return out;
}

UIGraphic* UIRaycaster::Raycast(World& world, Vector2 screen) {
  auto order = DrawOrder(world);
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if ((*it)->HitTest(screen)) return *it;
  return nullptr;
}

std::vector<UIGraphic*> UIRaycaster::RaycastAll(World& world, Vector2 screen) {
  std::vector<UIGraphic*> out;
  auto order = DrawOrder(world);
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if ((*it)->HitTest(screen)) out.push_back(*it);
  return out;
}

}  // namespace engine
