/*
 * Runs a skill that cycles through charging, charged and active, held in three flags and two
 * timers that Update advances by frame time. InitData must start the first charge, since a new
 * object is idle; after that StartCutCdBuff moves charged to active, and the end of the active
 * phase starts the next charge. Listeners learn the cooldown factor from the start and end events,
 * while StopSkill leaves the cycle from any state.
 */
#include "battle/WholeBuffControl.h"

#include <algorithm>

#include "battle/SceneControl.h"
#include "core/services/GameManager.h"
#include "core/sound/SoundSys.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "platform/ComponentSlot.h"

namespace game {

WholeBuffControl* WholeBuffControl::Instance() { return Instance(engine::World::Current()); }

WholeBuffControl* WholeBuffControl::Instance(engine::World& world) {
  auto* slot = world.TryGet<ComponentSlot<WholeBuffControl>>();
  return slot ? slot->instance.Get() : nullptr;
}

void WholeBuffControl::Awake() { world().Get<ComponentSlot<WholeBuffControl>>().instance = this; }

void WholeBuffControl::OnEnable() {
  world().Get<GameManager>().OnGameOver.Add(this, [this](bool) { StopSkill(); });
}

void WholeBuffControl::OnDisable() { world().Get<GameManager>().OnGameOver.RemoveAll(this); }

void WholeBuffControl::InitData() {
  curCutCdTime = 0.0f;
  isCutCd = false;
  curChargingTime = 0.0f;
  isCharging = true;
  isOverCharging = false;
}

void WholeBuffControl::StopSkill() {
  // Remembered before the flags are cleared, so the end event is raised only if a phase was
  // running, and listeners that query the skill then already see it stopped.
  const bool wasActive = isCutCd;
  isCharging = false;
  isOverCharging = false;
  isCutCd = false;
  curChargingTime = 0.0f;
  curCutCdTime = 0.0f;
  // Traps still running at the faster rate go back to normal.
  if (wasActive) OnEndCutCdAction.Raise(1.0f);
}

float WholeBuffControl::ChargingTarget() const {
  const SceneControl* sc = SceneControl::Instance(world());
  const float factor = sc ? sc->CutSkillCD : 1.0f;
  const float target = buffChargingTime * factor;
  return target > 0.0f ? target : 0.0f;  // also turns a not-a-number into 0
}

void WholeBuffControl::Update() {
  if (!isCharging && !isCutCd) return;
  // A battle that ended, or was left, takes its skill with it.
  if (!world().Get<GameManager>().IsPlaying()) {
    StopSkill();
    return;
  }
  const float dt = engine::Time::deltaTime();
  if (isCutCd) {
    curCutCdTime += dt;
    // This sets isCharging, so the block below already adds the same frame's time to the new
    // charge.
    if (curCutCdTime >= cutCdTime) EndCutCdBuff();
  }
  if (isCharging) {
    curChargingTime += dt;
    if (curChargingTime >= ChargingTarget()) {
      if (SoundSys* sound = SoundSys::Instance(world())) sound->PlaySoundByType(SoundType::SkillCoolingComplete);
      isCharging = false;
      isOverCharging = true;
      OnOverChargingAction.Raise();
    }
  }
}

void WholeBuffControl::StartCutCdBuff() {
  if (!isOverCharging) return;
  // Zeroed here rather than at the phase's end, so the fill is empty during the active phase and
  // the next charge starts from 0.
  curChargingTime = 0.0f;
  curCutCdTime = 0.0f;
  isCutCd = true;
  OnStartCutCdAction.Raise(curCdPercent);
  isOverCharging = false;
}

void WholeBuffControl::EndCutCdBuff() {
  isCutCd = false;
  OnEndCutCdAction.Raise(1.0f);
  isCharging = true;
}

float WholeBuffControl::GetCutCdPercent() const { return isCutCd ? curCdPercent : 1.0f; }

// A trap set up in mid-phase was not there for the start event, so it gets the current factor
// here.
bool WholeBuffControl::NewTrapCreate(const std::function<void(float)>& callback) const {
  if (!isCutCd) return false;
  if (callback) callback(curCdPercent);
  return true;
}

float WholeBuffControl::GetChargingFillFloat() const {
  const float target = ChargingTarget();
  if (target <= 0.0f) return 1.0f;
  // With a charge time of 3 s and a factor of 0.5 the target is 1.5 s, so 0.75 s of charge reads
  // 0.5.
  return std::clamp(curChargingTime / target, 0.0f, 1.0f);
}

void WholeBuffControl::VisitFields(engine::FieldVisitor& v) {
  v.Field("buffChargingTime", buffChargingTime);
  v.Field("cutCdTime", cutCdTime);
  v.Field("curCdPercent", curCdPercent);
}

}  // namespace game
