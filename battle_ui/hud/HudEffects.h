#pragma once
// The small motions the battle counters share: the punch of a text or icon and a short-lived
// copy of an effect template at an anchor.
namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class HudEffects {
 public:
  /// Seconds an effect copy lives before it removes itself.
  static constexpr float kEffectLife = 1.0f;

  /// Scale t to 0.2, then tween to 1.2 in 0.2 s, 0.9 in 0.1 s and 1.0 in 0.05 s.
  static void Punch(engine::Transform& t, bool realTime = false);
  /// Show a copy of effect at anchor's position under host's object; it removes itself.
  static engine::GameObject* CopyEffect(engine::Component& host, const engine::GameObject* effect,
                                        const engine::Transform* anchor);
};

}  // namespace game
