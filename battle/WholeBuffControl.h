#pragma once
// The whole-battle skill: a button charges during a battle; fired when full, it makes every trap
// work faster for a while (their cooldowns are multiplied by a factor below 1), then charges
// again. One lives in the battle scene; the traps and the skill button listen to its events.
//
// Mended here: the skill stops when the battle ends (game over, or the battle left while it ran)
// instead of charging and sounding over the result dialog; with a charge factor of 0 the fill
// reads 1 rather than a division by zero.
#include <functional>

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {
class World;
}

namespace game {

class WholeBuffControl : public engine::Behaviour<WholeBuffControl> {
 public:
  /// Return the skill of the current world's battle scene, or nullptr.
  static WholeBuffControl* Instance();
  /// Return the skill of world's battle scene, or nullptr.
  static WholeBuffControl* Instance(engine::World& world);

  /// Charge time before the battle's factor, seconds (scene).
  float buffChargingTime = 3.0f;
  /// Charge so far (seconds).
  float curChargingTime = 0.0f;
  /// Charging.
  bool isCharging = false;
  /// Fully charged, waiting to be fired.
  bool isOverCharging = false;
  /// Length of the active phase, seconds (scene).
  float cutCdTime = 10.0f;
  /// Cooldown factor of the traps while active (scene).
  float curCdPercent = 0.8f;
  /// The active phase starts; carries curCdPercent.
  engine::Event<float> OnStartCutCdAction;
  /// The active phase ends; carries 1.
  engine::Event<float> OnEndCutCdAction;
  /// Fully charged.
  engine::Event<> OnOverChargingAction;
  /// The active phase runs.
  bool isCutCd = false;
  /// Time in the active phase (seconds).
  float curCutCdTime = 0.0f;

  /// Reset at the battle's start: charging from 0, not active.
  void InitData();
  /// Fire the skill; only when fully charged.
  void StartCutCdBuff();
  /// Stop charging and end an active phase (the battle is over); nothing runs until InitData.
  void StopSkill();
  /// True while charging.
  bool IsCharging() const { return isCharging; }
  /// True while charged and waiting to be fired.
  bool IsOverCharging() const { return isOverCharging; }
  /// Return curCdPercent while active, else 1.
  float GetCutCdPercent() const;
  /// For a trap being set up: while active, call callback (when given) with curCdPercent and
  /// answer true; else answer false without calling it.
  bool NewTrapCreate(const std::function<void(float)>& callback) const;
  /// Return the button's fill: charge so far over the charge time (0..1; 1 for an instant charge).
  float GetChargingFillFloat() const;
  /// Return the charge time of this battle: buffChargingTime x the battle's CutSkillCD (>= 0).
  float ChargingTarget() const;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void EndCutCdBuff();
};

}  // namespace game
