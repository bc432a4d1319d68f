#pragma once
// Makes the button on its object also play the common button sound when clicked.
#include "engine/Component.h"

namespace game {

class UIButtonPlay : public engine::Behaviour<UIButtonPlay> {
 protected:
  void Start() override;
};

}  // namespace game
