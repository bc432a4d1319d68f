#pragma once
// A billboard: turns to face the main camera every frame.
#include "engine/Component.h"

namespace game {

class LookAtCam : public engine::Behaviour<LookAtCam> {
 protected:
  void Update() override;
};

}  // namespace game
