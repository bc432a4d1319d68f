#pragma once
// The battle-wide skill button: its ring fills as the battle's skill charges, it plays the
// charged clip when the charge completes, and a press fires the skill once it is full.
//
// Mended here: the ring takes the charge once it is within kFillSnap of it, so a full charge
// reads "100%" (easing a tenth of the way each frame alone stops at 99% in floating point).
#include <string>

#include "engine/Component.h"

namespace engine {
class Animation;
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class WholeBuffControl;

class UISkill : public engine::Behaviour<UISkill> {
 public:
  /// How near the charge the ring must come to take it (so a full charge reads "100%").
  static constexpr float kFillSnap = 0.005f;

  /// The charge ring (filled image).
  engine::Ref<engine::UIImage> buffFillImage;
  /// The charge in per cent.
  engine::Ref<engine::UIText> buffPercentText;
  /// The effect placed under the button when the skill fires (template).
  engine::Ref<engine::GameObject> m_effectPre;
  /// The effect copy of the last firing.
  engine::Ref<engine::GameObject> m_effectGo;
  /// Plays the charged clip.
  engine::Ref<engine::Animation> m_Animation;
  /// The clip played while charged.
  std::string m_Clip = "Skill_Charged";

  /// Lay out a skill button on go (button "SkillBtn" with ring "Fill", label "Percent" and the
  /// hidden effect template "EffectTpl") and return its widget.
  static UISkill* Build(engine::GameObject& go);
  /// Fire the skill when it is fully charged; ignored before.
  void Btn_OnStartBuffClick();
  /// Return the ring's fill as drawn (0..1).
  float Fill() const { return fill_; }

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Listen();
  void OnOverCharging();
  // The skill we listen to: the battle scene may be built after the button is shown.
  engine::Ref<WholeBuffControl> listened_;
  float fill_ = 0.0f;
};

}  // namespace game
