/*
 * Alternates between a timed fire and, under the special buff, an icy idle state. UpdateBase
 * lights the fire when a charged furnace detects an enemy, then runs both step methods; isFire
 * decides which of them acts. StartFire ends the ice and EndFire brings it back, so the two do not
 * overlap. Both steps affect the enemies in the same hurt volume, and the glow is tweened on a
 * material owned by this furnace.
 */
#include "battle/trapkinds/TrapBox_Furnace.h"

#include "battle/enemy/EnemyBase.h"
#include "battle/trap/TrapSpawner.h"
#include "battle/trap/TrapTrigger.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "engine/Tweens.h"

namespace game {

namespace {
// Frame times summed in floats fall a hair short of a tick's length; the burst's last tick
// must not be lost to that.
constexpr float kTickSlack = 1e-4f;

void SetShown(engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
}  // namespace

// Takes the template fields alone. The timers, the fire state, the glow material and its tween are
// left out, so a clone does not share them with its source.
TrapBox_Furnace::TrapBox_Furnace(const TrapBox_Furnace& o)
    : Behaviour(o),
      rayCastTrigger(o.rayCastTrigger),
      hurtTrigger(o.hurtTrigger),
      totalFireTime(o.totalFireTime),
      intervalTime_1(o.intervalTime_1),
      totalBurnTime(o.totalBurnTime),
      intervalTime_2(o.intervalTime_2),
      m_renderer(o.m_renderer),
      normalMat(o.normalMat),
      fireMat(o.fireMat),
      fireEffectGo(o.fireEffectGo),
      effect(o.effect),
      iceEffectGo(o.iceEffectGo),
      iceEnemyEffect(o.iceEnemyEffect),
      slownDownF(o.slownDownF),
      slowDownStep(o.slowDownStep),
      iceTimeStep(o.iceTimeStep) {}

void TrapBox_Furnace::OnEnableBase() { SetShown(iceEffectGo, false); }

void TrapBox_Furnace::TrapInitData() {
  TrapBox::TrapInitData();
  isFire = false;
  SetShown(fireEffectGo, false);
  SetShown(iceEffectGo, false);
  auto base = MaterialNamed(normalMat);
  // A private copy, since the glow is written into the material and would otherwise show on
  // everything sharing it. When the name finds no material, a new one is made from it.
  newMat = base ? std::make_shared<engine::Material>(*base) : std::make_shared<engine::Material>(normalMat);
  if (engine::Renderer* r = m_renderer.Get()) {
    newMat->SetFloat(kSelfPow, 0.0f);
    r->SetMaterial(newMat);
  }
  // Needs isFire already cleared and must follow the hiding of the ice effect, or the effect would
  // be switched off again.
  StartIce();
}

void TrapBox_Furnace::GetSpecialBuff() { StartIce(); }

void TrapBox_Furnace::TweenGlow(float from, float to) {
  if (!m_renderer.Get() || !newMat) return;
  // Two running tweens would both write the glow, so the old one is stopped first.
  if (glowTween_) glowTween_->Kill();
  // The lambdas hold their own shared pointer, so a running tween keeps its material alive even if
  // TrapInitData replaces newMat.
  auto mat = newMat;
  mat->SetFloat(kSelfPow, from);
  glowTween_ = engine::Tweens::DoFloat(
      this, [mat] { return mat->GetFloat(kSelfPow); }, [mat](float v) { mat->SetFloat(kSelfPow, v); }, to, 0.5f);
}

void TrapBox_Furnace::UpdateBase() {
  // Runs before the steps, so the frame that lights the fire already counts towards its time.
  if (isFullCd && !isFire && !IsRestTrap() && !GetTriggerEnemyList(rayCastTrigger.Get()).empty()) StartFire();
  const float dt = engine::Time::deltaTime();
  FireStep(dt);
  IceStep(dt);
}

void TrapBox_Furnace::StartFire() {
  curFireTime = 0.0f;
  curintervalTime_1 = 0.0f;
  isFire = true;
  TweenGlow(0.0f, 1.5f);
  SetShown(fireEffectGo, true);
  PlaySound(SoundType::Furnace_Start);
  if (TrapSpawner* s = TrapSpawner::Instance(world())) s->UpdateFurnacePlaysound();
  EndIce();
}

void TrapBox_Furnace::FireStep(float dt) {
  if (!isFire) return;
  curFireTime += dt;
  curintervalTime_1 += dt;
  if (intervalTime_1 > 0.0f && curintervalTime_1 + kTickSlack >= intervalTime_1) {
    // Subtracting instead of zeroing carries the remainder over: with an interval of 0.5, a timer
    // at 0.53 leaves 0.03 for the next tick, so the rate does not drift with frame length.
    curintervalTime_1 -= intervalTime_1;
    // Every chicken in the flames, dying ones too (an enemy dies only once).
    for (const auto& ref : TriggerEnemies(hurtTrigger.Get()))
      if (EnemyBase* e = ref.Get()) e->Hurt_Furnace(intervalTime_1 * m_TrapInfo.damage);
  }
  // Renewed in each burning frame, not per tick. With damage 10, interval 0.5 and multiplier 0.2,
  // the value passed is 0.5 x 0.2 x 10 = 1, against 5 for a direct tick.
  for (const auto& ref : TriggerEnemies(hurtTrigger.Get()))
    if (EnemyBase* e = ref.Get())
      e->RefreshBurnDebuff(totalBurnTime, intervalTime_2,
                           intervalTime_2 * m_TrapInfo.continueDamageMul * m_TrapInfo.damage, effect.Get());
  // Tested after the tick, so a tick due in the final frame still lands.
  if (curFireTime + kTickSlack >= totalFireTime) EndFire();
}

void TrapBox_Furnace::EndFire() {
  Hurt();
  // Cleared before StartIce below, which does nothing while the fire burns.
  isFire = false;
  TweenGlow(1.5f, 0.0f);
  SetShown(fireEffectGo, false);
  PlaySound(SoundType::Furnace_End);
  if (TrapSpawner* s = TrapSpawner::Instance(world())) s->UpdateFurnacePlaysound();
  StartIce();
}

void TrapBox_Furnace::StartIce() {
  // A buff gained during a fire is ignored here; EndFire calls again and starts the ice then.
  if (!isSpecialBuff || isFire) return;
  SetShown(iceEffectGo, true);
  curIceTime = 0.0f;
  PlaySound(SoundType::Furnace_Ice);
}

void TrapBox_Furnace::EndIce() {
  // Does not test isFire, because StartFire has already set it when it calls.
  if (!isSpecialBuff) return;
  SetShown(iceEffectGo, false);
  StopSound(SoundType::Furnace_Ice);
}

void TrapBox_Furnace::IceStep(float dt) {
  if (!isSpecialBuff || isFire) return;
  curIceTime += dt;
  if (iceTimeStep <= 0.0f || curIceTime + kTickSlack < iceTimeStep) return;
  curIceTime -= iceTimeStep;
  // Each slow lasts one and a half steps, so pulses overlap: with a step of 1 s it holds for 1.5 s
  // and is renewed after 1 s.
  for (const auto& ref : TriggerEnemies(hurtTrigger.Get()))
    if (EnemyBase* e = ref.Get()) e->IceSlownDown(iceTimeStep * 1.5f, slownDownF, slowDownStep, iceEnemyEffect.Get());
}

// Lists the same fields as the copy constructor; a new template field belongs in both.
void TrapBox_Furnace::VisitFields(engine::FieldVisitor& v) {
  TrapBox::VisitFields(v);
  v.Field("rayCastTrigger", rayCastTrigger);
  v.Field("hurtTrigger", hurtTrigger);
  v.Field("totalFireTime", totalFireTime);
  v.Field("intervalTime_1", intervalTime_1);
  v.Field("totalBurnTime", totalBurnTime);
  v.Field("intervalTime_2", intervalTime_2);
  v.Field("m_renderer", m_renderer);
  v.Field("normalMat", normalMat);
  v.Field("fireMat", fireMat);
  v.Field("fireEffectGo", fireEffectGo);
  v.Field("effect", effect);
  v.Field("iceEffectGo", iceEffectGo);
  v.Field("iceEnemyEffect", iceEnemyEffect);
  v.Field("slownDownF", slownDownF);
  v.Field("slowDownStep", slowDownStep);
  v.Field("iceTimeStep", iceTimeStep);
}

}  // namespace game
