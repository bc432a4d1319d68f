/*
 * Draws one skill icon from the player's level and the skill table, and passes taps on to the
 * owning page. The page calls InitData before Refresh, then drives the highlight through
 * SetSelectImage during a roll or after a tap.
 */
#include "screens/skill/UITrapSkillItem.h"

#include "core/config/ConfigAssetsMgr.h"
#include "core/data/TrapSkillDataMgr.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "screens/skill/TrapSkillPanel.h"

namespace game {

std::string UITrapSkillItem::SkillSprite(engine::World& world, const std::string& iconName) {
  ConfigAssetsMgr* cfg = ConfigAssetsMgr::Find(world);
  if (!cfg) return "";
  auto sprite = cfg->_trapSkillSpriteListConfig.GetSprite(iconName);
  return sprite ? sprite->name : "";
}

void UITrapSkillItem::InitData(TrapSkillPanel* panel) {
  skillPanel = panel;
  if (selectGo) selectGo->SetActive(false);
}

void UITrapSkillItem::Refresh() {
  engine::World& w = world();
  const TrapSkillDataMgr& skills = w.Get<TrapSkillDataMgr>();
  const int level = skills.GetTrapSkillLevel(m_TrapSkillEnum);
  if (lvText) {
    lvText->gameObject()->SetActive(level > 0);
    lvText->text = "Lv." + std::to_string(level);
  }
  // Name and icon come from the level 1 row, so a skill still at level 0 has them too.
  if (const TrapSkillInfo* first = skills.GetTrapSkillInfo(m_TrapSkillEnum, 1)) {
    if (nameText) nameText->text = first->skillName;
    if (iconImage) iconImage->sprite = SkillSprite(w, first->iconNmae);
  }
  if (iconImage) {
    const TrapSkillPanel* panel = skillPanel.Get();
    // Grey needs both level 0 and a page to take the tint from; without a page the icon is white.
    iconImage->color = level == 0 && panel ? panel->greyMat : engine::Color::white();
  }
}

void UITrapSkillItem::SetSelectImage(TrapSkillEnum skillEnum, bool isForce, bool isActive) {
  if (selectGo) selectGo->SetActive(isForce ? isActive : skillEnum == m_TrapSkillEnum);
}

void UITrapSkillItem::Btn_OnSelectClick() {
  // Without a page, as before InitData, a tap does nothing.
  if (skillPanel) skillPanel->Select(m_TrapSkillEnum);
}

void UITrapSkillItem::VisitFields(engine::FieldVisitor& v) {
  // The enum goes through an int copy and is written back, so a visitor that changes the field
  // takes effect as well as one that reads it.
  int skill = static_cast<int>(m_TrapSkillEnum);
  v.Field("m_TrapSkillEnum", skill);
  m_TrapSkillEnum = static_cast<TrapSkillEnum>(skill);
  v.Field("selectGo", selectGo);
  v.Field("lvText", lvText);
  v.Field("nameText", nameText);
  v.Field("iconImage", iconImage);
  v.Field("skillPanel", skillPanel);
}

}  // namespace game
