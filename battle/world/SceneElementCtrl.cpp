/*
 * Switches the scene's light, water and ambient colour between two looks. Awake puts the
 * controller in its world's slot, where Instance finds it, and Start applies the normal look. Both
 * looks go through StopFlicker, so a change of look does not leave an old sequence writing to the
 * light.
 */
#include "battle/world/SceneElementCtrl.h"

#include "engine/GameObject.h"
#include "engine/RenderSettings.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "platform/ComponentSlot.h"

namespace game {

namespace {
const engine::Color kNormalAmbient{0.87f, 0.87f, 0.87f, 1.0f};
const engine::Color kSecretAmbient{0.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

SceneElementCtrl* SceneElementCtrl::Instance() { return Instance(engine::World::Current()); }

SceneElementCtrl* SceneElementCtrl::Instance(engine::World& world) {
  auto* slot = world.TryGet<ComponentSlot<SceneElementCtrl>>();
  return slot ? slot->instance.Get() : nullptr;
}

void SceneElementCtrl::Awake() { world().Get<ComponentSlot<SceneElementCtrl>>().instance = this; }

void SceneElementCtrl::Start() { RevertElement(); }

// The sequence writes to the light on its own, so it must end with the controller.
void SceneElementCtrl::OnDestroy() { StopFlicker(); }

void SceneElementCtrl::SetElement(bool isNormal) {
  if (isNormal) RevertElement();
  else SetSecretElement();
}

void SceneElementCtrl::StopFlicker() {
  if (m_Sequence) m_Sequence->Kill();
  m_Sequence.reset();
}

void SceneElementCtrl::RevertElement() {
  StopFlicker();
  if (engine::Light* light = m_Light.Get()) light->SetIntensity(kNormalIntensity);
  if (engine::GameObject* water = waterGo.Get()) water->SetActive(true);
  world().Get<engine::RenderSettings>().SetAmbientSkyColor(kNormalAmbient);
}

void SceneElementCtrl::SetSecretElement() {
  engine::Light* light = m_Light.Get();
  if (light) light->SetIntensity(0.0f);
  if (engine::GameObject* water = waterGo.Get()) water->SetActive(false);
  world().Get<engine::RenderSettings>().SetAmbientSkyColor(kSecretAmbient);
  StopFlicker();
  // Without a light the water and ambient still change, but there is nothing to flicker.
  if (!light) return;
  // Dark for 5 s, then two quick flashes; on real time, so a paused battle still flickers.
  auto get = [light] { return light->intensity(); };
  auto set = [light](float v) { light->SetIntensity(v); };
  auto step = [&](float to, float seconds) {
    return engine::Tweens::DoFloat(light, get, set, to, seconds)->SetEase(engine::Ease::Linear);
  };
  m_Sequence = engine::Tweens::Sequence();
  // One cycle is dark to 5.0 s, up to 0.7 by 5.1, down by 5.2, up by 5.3 and down by 5.4. It ends
  // at the 0 it began with, so it repeats without a jump.
  m_Sequence->Append(step(0.0f, 5.0f));
  m_Sequence->Append(step(kNormalIntensity, 0.1f));
  m_Sequence->Append(step(0.0f, 0.1f));
  m_Sequence->Append(step(kNormalIntensity, 0.1f));
  m_Sequence->Append(step(0.0f, 0.1f));
  m_Sequence->SetLoops(-1)->SetUpdate(true);
}

void SceneElementCtrl::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_Light", m_Light);
  v.Field("waterGo", waterGo);
}

}  // namespace game
