#include "screens/MainWindow.h"

#include "core/ui/UILayout.h"
#include "engine/World.h"
#include "platform/ComponentSlot.h"

namespace game {

MainWindow* MainWindow::Instance() {
  engine::World* w = engine::World::CurrentOrNull();
  return w ? Instance(*w) : nullptr;
}

MainWindow* MainWindow::Instance(engine::World& world) {
  auto* slot = world.TryGet<ComponentSlot<MainWindow>>();
  return slot ? slot->instance.Get() : nullptr;
}

void MainWindow::Layout(engine::GameObject& root, MainWindow&) {
  UILayout::Image(root, "Background", {0, 0}, {1080, 1920}, "main_bg")->raycastTarget = false;
  UILayout::Label(root, "Title", {0, 700}, {900, 140}, kTitle);
}

void MainWindow::Awake() { world().Get<ComponentSlot<MainWindow>>().instance = this; }

void MainWindow::OnDestroy() {
  auto* slot = world().TryGet<ComponentSlot<MainWindow>>();
  if (slot && slot->instance.Get() == this) slot->instance.Reset();
}

}  // namespace game
