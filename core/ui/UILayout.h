#pragma once
// Small builders for laying out screens in code: an element is an object with a UIRect at an
// anchored position (canvas units, from the parent's centre) with a size.
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace game {

class UILayout {
 public:
  /// Add an empty element under parent.
  static engine::GameObject* Element(engine::GameObject& parent, const std::string& name,
                                     engine::Vector2 pos, engine::Vector2 size);
  /// Add an element stretched over the whole parent.
  static engine::GameObject* Stretched(engine::GameObject& parent, const std::string& name);
  /// Add a text label (it takes no taps).
  static engine::UIText* Label(engine::GameObject& parent, const std::string& name,
                               engine::Vector2 pos, engine::Vector2 size, const std::string& text);
  /// Add an image showing sprite.
  static engine::UIImage* Image(engine::GameObject& parent, const std::string& name,
                                engine::Vector2 pos, engine::Vector2 size, const std::string& sprite);
  /// Add a button with a sprite and a caption label ("Label").
  static engine::UIButton* Button(engine::GameObject& parent, const std::string& name,
                                  engine::Vector2 pos, engine::Vector2 size,
                                  const std::string& caption, const std::string& sprite = "button");
};

}  // namespace game
