/*
 * Takes one item at a time and runs two independent delays for it. After waitSshootTime, Launch
 * places the item at the cannon and starts its flight; after the clip's playing time, isShoot
 * clears and the next item is accepted. The tweens shrink the item on entry and grow it back on
 * launch.
 */
#include "battle/special/NewTrap_ShootCannon.h"

#include "battle/special/NewTrap_PropBase.h"
#include "core/services/Delay.h"
#include "core/sound/SoundSys.h"
#include "engine/Animation.h"
#include "engine/AnimationState.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/World.h"

namespace game {

NewTrap_ShootCannon::NewTrap_ShootCannon(const NewTrap_ShootCannon& o)
    : Behaviour(o),
      wayPointId(o.wayPointId),
      shootDirection(o.shootDirection),
      cannonAni(o.cannonAni),
      m_Clip(o.m_Clip),
      clipSpeed(o.clipSpeed),
      waitSshootTime(o.waitSshootTime) {}

void NewTrap_ShootCannon::CreateFlyBoom(engine::GameObject* trapGo, std::function<void()> cb) {
  if (!trapGo || isShoot) return;
  isShoot = true;
  // Held as a reference rather than a raw pointer, because the item can be destroyed before the
  // delay ends; Launch then finds nothing and returns.
  const engine::Ref<engine::GameObject> item(trapGo);
  // Shrinking takes half the wait: with 0.5 s the item is gone after 0.25 s and is shot 0.25 s
  // later.
  shrink_ = engine::Tweens::DoScale(trapGo->transform(), 0.0f, waitSshootTime * 0.5f);
  Delay::DelayInvoke(this, [this, item] { Launch(item); }, waitSshootTime);
  if (SoundSys* s = SoundSys::Instance(world())) s->PlaySoundByType(SoundType::MiniGameCannon);
  float clipLength = 0.0f;
  if (engine::Animation* a = cannonAni.Get()) {
    a->CrossFade(m_Clip);
    if (engine::AnimationState* st = a->GetState(m_Clip)) st->SetSpeed(clipSpeed);
    clipLength = a->ClipLength(m_Clip);
  }
  // Runs before this method returns, and only for an accepted item; a refused one leaves the
  // caller's card alone.
  if (cb) cb();
  // A zero or broken speed would never (or at once) free the cannon: treat it as 1.
  const float speed = clipSpeed > 0.0f ? clipSpeed : 1.0f;
  // A clip of 1.5 s at speed 3 keeps the cannon busy for 0.5 s. Without an animation the length is
  // 0.
  Delay::DelayInvoke(this, [this] { isShoot = false; }, clipLength / speed);
}

void NewTrap_ShootCannon::Launch(const engine::Ref<engine::GameObject>& item) {
  engine::GameObject* go = item.Get();
  if (!go) return;
  const engine::Vector3 p = transform().position();
  go->transform().SetPosition({p.x, kShootHeight, p.z});
  if (NewTrap_PropBase* prop = go->GetComponent<NewTrap_PropBase>()) prop->InitData(shootDirection, wayPointId);
  go->SetActive(true);
  grow_ = engine::Tweens::DoScale(go->transform(), 1.0f, 0.1f);
}

void NewTrap_ShootCannon::VisitFields(engine::FieldVisitor& v) {
  v.Field("wayPointId", wayPointId);
  v.Field("shootDirection", shootDirection);
  v.Field("cannonAni", cannonAni);
  v.Field("m_Clip", m_Clip);
  v.Field("clipSpeed", clipSpeed);
  v.Field("waitSshootTime", waitSshootTime);
}

}  // namespace game
