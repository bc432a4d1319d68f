/*
 * Builds the demo screen from constants and the button table of SDKDemoUI. The root stays inactive
 * while the background, button grid, log view and component are added, and is activated last.
 * Button names come from the same table the component later searches by, so the two sides agree
 * without a second list.
 */
#include "platform/sdk/SDKDemoScene.h"

#include "core/ui/UILayout.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/UIImage.h"
#include "engine/UIRect.h"
#include "engine/UIScrollView.h"
#include "engine/World.h"
#include "platform/sdk/SDKDemoUI.h"

namespace game::QuorvelDemo {

namespace {
// A grid of four columns from the top of the screen, then the log below it.
constexpr int kColumns = 4;
constexpr float kButtonWidth = 250.0f;
constexpr float kButtonHeight = 80.0f;
constexpr float kColumnStep = 266.0f;
constexpr float kRowStep = 90.0f;
constexpr float kFirstRowY = 880.0f;
constexpr float kLogWidth = 1040.0f;
constexpr float kLogViewHeight = 560.0f;
constexpr float kLogViewY = -660.0f;
}  // namespace

SDKDemoUI* BuildSDKDemoScene(engine::World& world) {
  engine::GameObject* root = world.CreateObject("SDKDemo");
  root->SetActive(false);  // wired up before anything of it wakes
  root->AddComponent<engine::Canvas>();
  UILayout::Image(*root, "Background", {0, 0}, {1080, 1920}, "panel")->raycastTarget = false;

  engine::GameObject* buttons = UILayout::Stretched(*root, "Buttons");
  const auto& specs = SDKDemoUI::Buttons();
  for (size_t i = 0; i < specs.size(); ++i) {
    // Index 5 gives row 1, column 1: x = (1 - 1.5) * 266 = -133 and y = 880 - 90 = 790. The 56
    // buttons fill 14 rows, the last at y = -290; a 57th would land at -380, where the log view
    // begins.
    int row = static_cast<int>(i) / kColumns;
    int column = static_cast<int>(i) % kColumns;
    float x = (static_cast<float>(column) - (kColumns - 1) / 2.0f) * kColumnStep;
    float y = kFirstRowY - static_cast<float>(row) * kRowStep;
    UILayout::Button(*buttons, specs[i].name, {x, y}, {kButtonWidth, kButtonHeight},
                     specs[i].caption);
  }

  // The log grows downwards from the top of its view; dragging the view scrolls it.
  engine::GameObject* view = UILayout::Element(*root, "LogView", {0, kLogViewY},
                                               {kLogWidth, kLogViewHeight});
  view->AddComponent<engine::UIImage>()->color = {0, 0, 0, 0.4f};
  auto* scroll = view->AddComponent<engine::UIScrollView>();
  engine::UIText* log = UILayout::Label(*view, "logText", {0, 0}, {kLogWidth, 0}, "");
  log->fontSize = 20;
  auto* rect = log->gameObject()->GetComponent<engine::UIRect>();
  // Anchor and pivot both sit at the top edge, so added height extends the text downwards only.
  rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
  rect->pivot = {0.5f, 1.0f};
  rect->SetSize({kLogWidth, SDKDemoUI::kClearedLogHeight});
  rect->SetAnchoredPosition({0, 0});
  scroll->content = rect;

  auto* ui = root->AddComponent<SDKDemoUI>();
  // Set before activation, so the log is already in place when Awake starts the SDK and messages
  // can arrive.
  ui->logText = log;
  root->SetActive(true);
  return ui;
}

}  // namespace game::QuorvelDemo
