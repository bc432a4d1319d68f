#pragma once
// Tip 15, shown after a skill level-up: the skill's name, level, icon and bonus with the gain of
// the new level. Its parameter is the skill's id.
#include "core/config/TrapSkillInfo.h"
#include "core/services/Params.h"
#include "core/ui/NewUITip.h"
#include "engine/Component.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace game {

class SkillInfoTip : public engine::Behaviour<SkillInfoTip> {
 public:
  engine::Ref<engine::UIText> nameText;
  engine::Ref<engine::UIText> lvText;
  engine::Ref<engine::UIText> destribeText;
  engine::Ref<engine::UIImage> iconImage;
  /// The skill shown.
  TrapSkillEnum m_TrapSkillEnum = TrapSkillEnum::ConsumeMastery;
  /// The tip component whose parameter event this listens to.
  engine::Ref<NewUITip> _tip;

  /// Lay out the tip (panel "Panel" with "Icon", "Name", "Level", "Describe", button
  /// "CloseBtn") and give the root its tip component.
  static void Layout(engine::GameObject& root, SkillInfoTip& t);
  /// Show the skill of the int parameter; nothing without a parameter.
  void SetParams(const ParamsPtr& p);
  /// Close: hide the tip.
  void Btn_OnCloseClick();

  /// Return text with every "X" replaced by with.
  static std::string ReplaceX(const std::string& text, const std::string& with);
  /// Return a number in its default text form (5, 1.5).
  static std::string NumberText(float v);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
