/*
 * Plays short effects for the counters: Punch runs a scale tween on an existing transform, while
 * CopyEffect makes a temporary object and schedules its removal through the host.
 */
#include "battle_ui/hud/HudEffects.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "engine/World.h"

namespace game {

void HudEffects::Punch(engine::Transform& t, bool realTime) {
  // Starting from a fixed size makes the motion independent of the scale t had before.
  t.SetLocalScale({0.2f, 0.2f, 0.2f});
  auto seq = engine::Tweens::Sequence();
  seq->Append(engine::Tweens::DoScale(t, 1.2f, 0.2f))
      ->Append(engine::Tweens::DoScale(t, 0.9f, 0.1f))
      ->Append(engine::Tweens::DoScale(t, 1.0f, 0.05f));
  seq->SetUpdate(realTime);
}

engine::GameObject* HudEffects::CopyEffect(engine::Component& host, const engine::GameObject* effect,
                                           const engine::Transform* anchor) {
  if (!effect) return nullptr;
  engine::World& w = host.world();
  engine::GameObject* copy = w.Instantiate(*effect, &host.transform());
  if (anchor) copy->transform().SetPosition(anchor->position());
  copy->SetActive(true);
  // The delayed call holds a Ref rather than the pointer, so a copy destroyed earlier is skipped.
  engine::Ref<engine::GameObject> ref(copy);
  host.Invoke([ref, &w] {
    if (engine::GameObject* g = ref.Get()) w.Destroy(g);
  }, kEffectLife, true);
  return copy;
}

}  // namespace game
