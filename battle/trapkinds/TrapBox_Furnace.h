#pragma once
// The furnace: bursts into flame for totalFireTime when a chicken comes near, hurting every
// chicken in its fire zone each fire tick (its catalogue damage is per second) and setting them
// alight; under the special buff it chills the chickens around it while it is not burning.
// The charge stays full while it burns and restarts at the burst's end.
#include <memory>
#include <string>

#include "battle/trap/TrapBox.h"
#include "engine/Tween.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

class TrapBox_Furnace : public engine::Behaviour<TrapBox_Furnace, TrapBox> {
 public:
  /// Name of the material float that lights the furnace.
  static constexpr const char* kSelfPow = "_Self_POW";

  TrapBox_Furnace() = default;
  /// Copying takes the template fields; burning, chill and the own material start fresh.
  TrapBox_Furnace(const TrapBox_Furnace& o);

  /// The detect volume and the fire zone (template).
  engine::Ref<TrapTrigger> rayCastTrigger, hurtTrigger;
  /// Seconds of one burst, and of a fire tick.
  float totalFireTime = 3.0f;
  float intervalTime_1 = 0.3f;
  /// Seconds of burning given to chickens, and of a burning tick.
  float totalBurnTime = 3.0f;
  float intervalTime_2 = 0.3f;
  /// The furnace model's renderer and its materials (template).
  engine::Ref<engine::Renderer> m_renderer;
  std::string normalMat, fireMat;
  /// The flames, and the burning effect put on chickens (templates).
  engine::Ref<engine::GameObject> fireEffectGo, effect;
  bool isFire = false;
  /// The furnace's own copy of normalMat.
  std::shared_ptr<engine::Material> newMat;
  float curFireTime = 0.0f;
  float curintervalTime_1 = 0.0f;
  /// The chill look, and the effect put on chilled chickens (templates).
  engine::Ref<engine::GameObject> iceEffectGo, iceEnemyEffect;
  /// Speed factor of chilled chickens, their slow-down step, and the chill tick.
  float slownDownF = 0.7f;
  float slowDownStep = 1.0f;
  float iceTimeStep = 0.3f;
  float curIceTime = 0.0f;

  /// The burst starts.
  void StartFire();
  /// The chill starts (special buff, not burning), and ends.
  void StartIce();
  void EndIce();

  void GetSpecialBuff() override;
  void TrapInitData() override;
  void OnEnableBase() override;
  void UpdateBase() override;
  bool IsBurning() const override { return isFire; }
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void FireStep(float dt);
  void IceStep(float dt);
  void EndFire();
  void TweenGlow(float from, float to);

  engine::TweenHandle glowTween_;
};

}  // namespace game
