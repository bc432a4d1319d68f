#pragma once
// One skill icon of the skill page: level, name, icon (greyed while not learnt) and the
// highlight frame of the roll and the selection.
#include <string>

#include "core/config/TrapSkillInfo.h"
#include "engine/Component.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace game {

class TrapSkillPanel;

class UITrapSkillItem : public engine::Behaviour<UITrapSkillItem> {
 public:
  /// The skill shown (set in the scene).
  TrapSkillEnum m_TrapSkillEnum = TrapSkillEnum::ConsumeMastery;
  engine::Ref<engine::GameObject> selectGo;  // highlight frame
  engine::Ref<engine::UIText> lvText;
  engine::Ref<engine::UIText> nameText;
  engine::Ref<engine::UIImage> iconImage;
  /// The owning page.
  engine::Ref<TrapSkillPanel> skillPanel;

  /// Keep the page and hide the highlight.
  void InitData(TrapSkillPanel* panel);
  /// Show the skill's level, name and icon.
  void Refresh();
  /// Highlight: isActive when isForce, else whether skillEnum is this item's skill.
  void SetSelectImage(TrapSkillEnum skillEnum, bool isForce, bool isActive);
  /// A tap: select this skill on the page.
  void Btn_OnSelectClick();

  /// Return the picture name of a skill icon; empty when the list or the picture is missing.
  static std::string SkillSprite(engine::World& world, const std::string& iconName);

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
