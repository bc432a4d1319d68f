#pragma once
// Builds the overlay of the game scene: the canvas "UIDynamicEffect", drawn above every window,
// carrying UIDynamicEffectMgr and plain templates for its pieces (text labels, banners that
// leave after kOnScreenSeconds, hint cards, flying items). The fly effects' counters belong to
// the screens that show them: a screen sets endPositionGo of the matching record.
namespace engine {
class World;
}

namespace game {

class UIDynamicEffectMgr;

class OverlaySceneBuilder {
 public:
  /// Sorting order of the overlay canvas: above every window, dialog and tip.
  static constexpr int kSortingOrder = 100;
  /// Seconds a banner, gold label, house notice or damage marker stays before it goes.
  static constexpr float kOnScreenSeconds = 2.0f;

  /// Make the overlay objects; return the overlay.
  static UIDynamicEffectMgr& Build(engine::World& world);
};

}  // namespace game
