#pragma once
// One zone of the gold dial: its multiplier and the texts that show it.
#include <vector>

#include "engine/Object.h"

namespace engine {
class UIText;
}

namespace game {

struct MultipleShow {
  /// The zone's multiplier.
  float mulF = 1.0f;
  /// Texts that show it.
  std::vector<engine::Ref<engine::UIText>> textList;
};

}  // namespace game
