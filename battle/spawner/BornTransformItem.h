#pragma once
// Sits on a born point's object and holds the marker shown there while the next wave uses it.
#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class BornTransformItem : public engine::Behaviour<BornTransformItem> {
 public:
  /// The marker instance (made on first show from the map controller's template).
  engine::Ref<engine::GameObject> puppleGo;

  /// Show or hide the marker; nothing when the map controller has no marker template.
  void ShowPupple(bool isShow);
  /// Return the born point's item, adding one when missing.
  static BornTransformItem& Of(engine::GameObject& bornPoint);
};

}  // namespace game
