#include "battle_ui/PlayWindow.h"

#include "core/ui/UILayout.h"
#include "engine/World.h"
#include "platform/ComponentSlot.h"

namespace game {

PlayWindow* PlayWindow::Instance() {
  engine::World* w = engine::World::CurrentOrNull();
  return w ? Instance(*w) : nullptr;
}

PlayWindow* PlayWindow::Instance(engine::World& world) {
  auto* slot = world.TryGet<ComponentSlot<PlayWindow>>();
  return slot ? slot->instance.Get() : nullptr;
}

void PlayWindow::Layout(engine::GameObject& root, PlayWindow&) {
  UILayout::Label(root, "Title", {0, 860}, {900, 100}, "Battle");
}

// The window is set up inactive and wakes the first time it is shown.
void PlayWindow::Awake() { world().Get<ComponentSlot<PlayWindow>>().instance = this; }

void PlayWindow::OnDestroy() {
  auto* slot = world().TryGet<ComponentSlot<PlayWindow>>();
  if (slot && slot->instance.Get() == this) slot->instance.Reset();
}

}  // namespace game
