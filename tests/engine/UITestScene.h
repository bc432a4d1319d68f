#pragma once
// Small builders for UI tests: canvases, rects, images and buttons placed in canvas units.
#include <string>

#include "engine/Canvas.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIRect.h"
#include "engine/UIText.h"
#include "engine/World.h"

namespace uitest {

inline engine::GameObject* MakeCanvas(engine::World& w, const std::string& name, int order = 0) {
  engine::GameObject* go = w.CreateObject(name);
  go->AddComponent<engine::Canvas>()->sortingOrder = order;
  return go;
}

/// A child with a rect centred at pos (canvas-centre anchors) and the given size.
inline engine::GameObject* MakeRect(engine::GameObject* parent, const std::string& name,
                                    engine::Vector2 pos, engine::Vector2 size) {
  engine::GameObject* go = parent->world().CreateObject(name, &parent->transform());
  auto* r = go->AddComponent<engine::UIRect>();
  r->SetSize(size);
  r->SetAnchoredPosition(pos);
  return go;
}

inline engine::GameObject* MakeImage(engine::GameObject* parent, const std::string& name,
                                     engine::Vector2 pos, engine::Vector2 size) {
  engine::GameObject* go = MakeRect(parent, name, pos, size);
  go->AddComponent<engine::UIImage>();
  return go;
}

/// A full-screen image stretched over its parent.
inline engine::GameObject* MakeBlocker(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* go = parent->world().CreateObject(name, &parent->transform());
  go->AddComponent<engine::UIRect>()->StretchToParent();
  go->AddComponent<engine::UIImage>();
  return go;
}

/// A button image with a text label child that also takes hits.
inline engine::UIButton* MakeButton(engine::GameObject* parent, const std::string& name,
                                    engine::Vector2 pos, const std::string& label) {
  engine::GameObject* go = MakeImage(parent, name, pos, {200, 80});
  auto* b = go->AddComponent<engine::UIButton>();
  engine::GameObject* l = MakeRect(go, "Label", {0, 0}, {180, 60});
  l->AddComponent<engine::UIText>()->text = label;
  return b;
}

}  // namespace uitest
