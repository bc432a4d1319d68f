#pragma once
// Small helpers of the screens' marks: a hidden picture that lets taps through, and showing or
// hiding an object that scene data may lack.
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class UIMarks {
 public:
  /// Add a hidden picture under parent that does not catch taps; return its object.
  static engine::GameObject* Hidden(engine::GameObject& parent, const std::string& name, engine::Vector2 pos,
                                    engine::Vector2 size, const std::string& sprite);
  /// Show or hide go; nothing when it is missing.
  static void Show(const engine::Ref<engine::GameObject>& go, bool on);
};

}  // namespace game
