/*
 * Publishes itself in the world's Holder on Awake and passes each vibration request on to the
 * platform while the switch allows it.
 */
#include "core/sound/VibrateSys.h"

#include "core/sound/SoundManager.h"
#include "engine/Platform.h"
#include "engine/World.h"

namespace game {

VibrateSys* VibrateSys::Instance() {
  engine::World* w = engine::World::CurrentOrNull();
  if (!w) return nullptr;
  auto* h = w->TryGet<Holder>();
  return h ? h->instance.Get() : nullptr;
}

void VibrateSys::Awake() { world().Get<Holder>().instance = this; }

void VibrateSys::OnDestroy() {
  if (auto* h = world().TryGet<Holder>())
    if (h->instance.Get() == this) h->instance.Reset();
}

void VibrateSys::PlayVibrate() {
  // Asked on every call, so a flipped switch counts from the next vibration without any event.
  if (!world().Get<SoundManager>().GetCurVibrateState()) return;
  world().Get<engine::Platform>().vibration().Vibrate(vibrateMilliseconds);
}

void VibrateSys::VisitFields(engine::FieldVisitor& v) {
  v.Field("vibrateMilliseconds", vibrateMilliseconds);
}

}  // namespace game
