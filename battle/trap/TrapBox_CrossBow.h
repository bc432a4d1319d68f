#pragma once
// The crossbow on a wall: when a living chicken it sees comes into its lane it shoots a bolt
// along its facing (two, 0.15 s apart, with the special buff); a bolt passes through
// attackNumber chickens. Its range hint stretches over the open cells in front of it.
#include <string>

#include "battle/trap/TrapBox.h"
#include "engine/GameObject.h"

namespace engine {
class Animation;
}

namespace game {

class TrapBox_CrossBow : public engine::Behaviour<TrapBox_CrossBow, TrapBox> {
 public:
  /// Seconds between the two bolts of the special buff.
  static constexpr float kSecondBoltDelay = 0.15f;

  /// The part stretched along the lane (template).
  engine::Ref<engine::Transform> scaleTrans;
  /// The detect volume (template).
  engine::Ref<TrapTrigger> m_Trigger;
  /// The strike animation and its clip (template).
  engine::Ref<engine::Animation> m_Animation;
  std::string m_Clip;
  /// The range hint's material name and parent (template).
  std::string hintMat;
  engine::Ref<engine::Transform> hintParent;
  /// The bolt template, a Bow (template).
  engine::Ref<engine::GameObject> bowPrefab;
  /// The muzzle (template).
  engine::Ref<engine::Transform> shootTrans;
  /// Seconds from the start of the strike to the shot.
  float waitShootTime = 0.3f;

  void UpdateTrapHint() override;
  void StartBase() override;
  void UpdateBase() override;
  /// Shoot one bolt from the muzzle now.
  void Shoot();
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
