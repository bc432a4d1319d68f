#pragma once
// The marker at an enemy born point: made from the map controller's marker template on first
// use, shown while the next wave's born points are previewed and hidden when the wave starts.
#include "engine/Component.h"

namespace game {

class BornTransformItem : public engine::Behaviour<BornTransformItem> {
 public:
  /// The marker (made on first use).
  engine::Ref<engine::GameObject> puppleGo;

  /// Show or hide the marker; nothing without a marker template.
  void ShowPupple(bool isShow);
};

}  // namespace game
