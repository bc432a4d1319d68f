/*
 * Flies a pooled rocket from InitData, which resets the flight state, through per-frame steering
 * in Update to Boom, which deals the damage and recycles the object. isMove gates the whole
 * flight. The two "natural" speeds are the running values, while the m_ fields stay as the
 * template's base.
 */
#include "battle/trapkinds/FireWorks.h"

#include <cmath>

#include "battle/enemy/EnemyBase.h"
#include "battle/trap/TrapBox.h"
#include "battle/trap/TrapTrigger.h"
#include "battle/trapkinds/TrapKindHelper.h"
#include "core/services/PoolManager.h"
#include "core/sound/SoundSys.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace game {

void FireWorks::InitData(int id, bool isSpecial, float damage, engine::Transform* enemyTrans) {
  m_Damage = damage;
  targetTrans = enemyTrans;
  if (enemyTrans) targetPos = enemyTrans->position();
  isIceModel = isSpecial && id == 0;
  if (engine::GameObject* g = iceModel.Get()) g->SetActive(isIceModel);
  if (engine::GameObject* g = normalModel.Get()) g->SetActive(!isIceModel);
  // A pooled rocket still carries the grown speeds of its last flight, so both restart from the
  // base values.
  naturalSpeed = m_MoveSpeed;
  naturalRotateSpeed = m_RotateSpeed;
  isMove = true;
}

void FireWorks::Update() {
  if (!isMove) return;
  const float dt = engine::Time::deltaTime();
  // A recycled target (back in the pool) counts as gone: its last position stays the goal.
  if (engine::Transform* t = targetTrans.Get(); t && t->gameObject()->activeInHierarchy()) targetPos = t->position();
  engine::Transform& tf = transform();
  // With the default acceleration of 10 the turn rate gains 300 degrees per second each second:
  // from 30 it reaches 60 after 0.1 s.
  naturalRotateSpeed += acceleration * dt * 30.0f;
  const engine::Vector3 to = (targetPos - tf.position()).Normalized();
  engine::Vector3 forward = tf.forward();
  // Seconds the remaining turn takes at the current rate. For 90 degrees at 60 per second a is
  // 1.5; a frame of 0.03 s then slerps by 0.03 / 1.5 = 0.02 of the way, which is 1.8 degrees.
  const float a = naturalRotateSpeed != 0.0f ? engine::Vector3::Angle(forward, to) / naturalRotateSpeed : 0.0f;
  if (std::abs(a) > 0.05f) {
    const engine::Quaternion from = engine::Quaternion::LookRotation(forward);
    const engine::Quaternion goal = engine::Quaternion::LookRotation(to);
    forward = engine::Quaternion::Slerp(from, goal, dt / a) * engine::Vector3::forward();
  } else {
    // Nearly aligned: snap to the goal direction and accelerate, with defaults from 5 up to a cap
    // of 10.
    naturalSpeed = engine::Mathf::Clamp(naturalSpeed + acceleration * dt, m_MoveSpeed, 2.0f * m_MoveSpeed);
    forward = to;
  }
  forward = forward.Normalized();
  // A zero direction defines no rotation, so the old one is kept.
  if (forward.SqrMagnitude() > 0.0f) tf.SetRotation(engine::Quaternion::LookRotation(forward));
  tf.SetPosition(tf.position() + forward * naturalSpeed * dt);
  if (engine::Vector3::Distance(tf.position(), targetPos) < kBoomDistance) Boom();
}

void FireWorks::Boom() {
  isMove = false;
  engine::World& w = world();
  TrapKindHelper::ShowPooled(w, (isIceModel ? boomEffectPrefab_Ice : boomEffectPrefab).Get(), transform().position());
  SoundSys* sound = SoundSys::Instance(w);
  for (const auto& ref : TrapKindHelper::Living(hurtTrigger.Get())) {
    EnemyBase* e = ref.Get();
    if (!e || TrapBox::IsDying(*e)) continue;
    e->Hurt_Normal(m_Damage, 2);
    if (isIceModel) {
      // The hit may have removed the enemy, so the reference is read again before freezing.
      if (EnemyBase* still = ref.Get()) still->Frozen(iceTime, iceEffectPrefab.Get());
      if (sound) sound->PlaySoundByType(SoundType::FireWorks_IceBoom);
    } else if (sound) {
      sound->PlaySoundByType(SoundType::FireWorks_NormalBoom);
    }
  }
  // Emptied before pooling, so the next flight does not start with this blast's enemies.
  if (TrapTrigger* t = hurtTrigger.Get()) t->ResertHash();
  w.Get<PoolManager>().RecycleObject(gameObject());
}

void FireWorks::VisitFields(engine::FieldVisitor& v) {
  v.Field("hurtTrigger", hurtTrigger);
  v.Field("boomEffectPrefab", boomEffectPrefab);
  v.Field("boomEffectPrefab_Ice", boomEffectPrefab_Ice);
  v.Field("iceEffectPrefab", iceEffectPrefab);
  v.Field("iceTime", iceTime);
  v.Field("iceModel", iceModel);
  v.Field("normalModel", normalModel);
  v.Field("m_MoveSpeed", m_MoveSpeed);
  v.Field("m_RotateSpeed", m_RotateSpeed);
  v.Field("acceleration", acceleration);
}

}  // namespace game
