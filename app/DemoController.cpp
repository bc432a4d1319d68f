/*
 * Connects the scene's buttons and the back key to two actions, greeting and toggling the blocker,
 * for as long as the component is enabled. OnEnable adds the listeners with this as owner and
 * OnDisable removes them by that owner, so an event added in one must be removed in the other.
 * Scene references are looked up at each use, and an empty one is skipped.
 */
#include "app/DemoController.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/KeyInput.h"
#include "engine/World.h"

namespace game {

void DemoController::OnEnable() {
  if (auto* b = helloButton.Get()) b->onClick.Add(this, [this] { SayHello(); });
  if (auto* b = blockButton.Get()) b->onClick.Add(this, [this] { ShowBlocker(true); });
  if (auto* b = closeButton.Get()) b->onClick.Add(this, [this] { ShowBlocker(false); });
  world().Get<engine::KeyInput>().onKeyDown.Add(this, [this](const std::string& key) {
    if (key == engine::KeyInput::kBack) ShowBlocker(false);
  });
}

void DemoController::OnDisable() {
  if (auto* b = helloButton.Get()) b->onClick.RemoveAll(this);
  if (auto* b = blockButton.Get()) b->onClick.RemoveAll(this);
  if (auto* b = closeButton.Get()) b->onClick.RemoveAll(this);
  world().Get<engine::KeyInput>().onKeyDown.RemoveAll(this);
}

void DemoController::SayHello() {
  ++hellos_;
  if (auto* t = title.Get()) t->text = "Hello, chicken! (" + std::to_string(hellos_) + ")";
  // Each hello adds a fifth: three give 0.6, and from the fifth on the bar stays at 1.0 while
  // hellos_ goes on counting.
  if (auto* e = eggs.Get()) e->SetFillAmount(std::min(1.0f, static_cast<float>(hellos_) * 0.2f));
}

void DemoController::ShowBlocker(bool on) {
  if (auto* b = blocker.Get()) b->SetActive(on);
}

void DemoController::VisitFields(engine::FieldVisitor& v) {
  v.Field("title", title);
  v.Field("eggs", eggs);
  v.Field("blocker", blocker);
  v.Field("helloButton", helloButton);
  v.Field("blockButton", blockButton);
  v.Field("closeButton", closeButton);
}

}  // namespace game
