#pragma once
// Builds the overlay of the game scene alone, as the game scene file authors it: the canvas
// "UIDynamicEffect", drawn above every window, carrying UIDynamicEffectMgr and the templates of
// its pieces. Its references to the screens (the battle gold counter) stay unset without them;
// the fly effects' counters belong to the screens that show them (a screen sets endPositionGo
// of the matching record).
namespace engine {
class World;
}

namespace game {

class UIDynamicEffectMgr;

class OverlaySceneBuilder {
 public:
  /// The overlay's object in the game scene.
  static constexpr const char* kObjectName = "UIDynamicEffect";
  /// Seconds a banner, gold label, house notice or damage marker stays before it goes (the
  /// scene's timers on their templates).
  static constexpr float kOnScreenSeconds = 2.0f;

  /// Make the overlay objects from the game scene file; return the overlay (a bare one, the
  /// fault logged, when the file cannot be built).
  static UIDynamicEffectMgr& Build(engine::World& world);
};

}  // namespace game
