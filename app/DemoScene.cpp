/*
 * Builds the demo's object tree in code and hands its widgets to a DemoController. Element makes a
 * child object with a rectangle, and Label and Button put their components on top of it. The root
 * stays inactive until the controller's references are filled, because its OnEnable connects only
 * the buttons it finds set.
 */
#include "app/DemoScene.h"

#include <string>

#include "app/DemoController.h"
#include "engine/Canvas.h"
#include "engine/UIRect.h"
#include "engine/World.h"

namespace game {

namespace {
using engine::GameObject;
using engine::Vector2;

GameObject* Element(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size) {
  GameObject* go = parent->world().CreateObject(name, &parent->transform());
  auto* r = go->AddComponent<engine::UIRect>();
  r->SetSize(size);
  r->SetAnchoredPosition(pos);
  return go;
}

engine::UIText* Label(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size,
                      const std::string& text) {
  auto* t = Element(parent, name, pos, size)->AddComponent<engine::UIText>();
  t->text = text;
  return t;
}

engine::UIButton* Button(GameObject* parent, const std::string& name, Vector2 pos,
                         const std::string& text) {
  GameObject* go = Element(parent, name, pos, {420, 120});
  go->AddComponent<engine::UIImage>()->sprite = "button";
  // The text covers 380 by 90 of the button's 420 by 120, so it is left out of raycasts to let a
  // tap there reach the button.
  Label(go, "Label", {0, 0}, {380, 90}, text)->raycastTarget = false;
  return go->AddComponent<engine::UIButton>();
}
}  // namespace

void BuildDemoScene(engine::World& world) {
  GameObject* root = world.CreateObject("Demo");
  root->SetActive(false);  // wired up before its controller wakes
  root->AddComponent<engine::Canvas>();

  engine::UIText* title = Label(root, "Title", {0, 700}, {900, 120}, "Chicken Defence");
  GameObject* panel = Element(root, "Panel", {0, 0}, {800, 800});
  panel->AddComponent<engine::UIImage>()->sprite = "panel";
  engine::UIButton* hello = Button(panel, "HelloBtn", {0, 200}, "Say hello");
  // The two centres are 180 apart and a button is 120 high, which leaves a gap of 60.
  engine::UIButton* block = Button(panel, "BlockBtn", {0, 20}, "Show blocker");
  auto* eggs = Element(panel, "Eggs", {0, -220}, {600, 50})->AddComponent<engine::UIImage>();
  eggs->sprite = "egg_bar";
  eggs->type = engine::UIImage::Type::Filled;
  // Starts empty to match the controller's count of zero hellos.
  eggs->SetFillAmount(0.0f);

  GameObject* blocker = world.CreateObject("Blocker", &root->transform());
  blocker->AddComponent<engine::UIRect>()->StretchToParent();
  blocker->AddComponent<engine::UIImage>()->color = {0, 0, 0, 0.6f};
  Label(blocker, "Message", {0, 200}, {900, 200}, "The fox is watching. Tap Close or press Escape.")
      ->raycastTarget = false;
  engine::UIButton* close = Button(blocker, "CloseBtn", {0, -100}, "Close");
  // Hidden by its own flag, so activating the root below does not show it; ShowBlocker switches
  // this same flag.
  blocker->SetActive(false);

  auto* c = root->AddComponent<DemoController>();
  c->title = title;
  c->eggs = eggs;
  c->blocker = blocker;
  c->helloButton = hello;
  c->blockButton = block;
  c->closeButton = close;
  root->SetActive(true);
}

}  // namespace game
