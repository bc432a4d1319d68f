#pragma once
// The page of the main window's Skill tab: one coin payment buys one level-up of a skill drawn
// by quality, after a roll over the skill icons. The price grows with the level-ups bought, and
// the chapters reached cap how many can be bought.
#include <string>
#include <vector>

#include "core/config/TrapSkillInfo.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "screens/main/MainPages.h"
#include "screens/skill/UITrapSkillItem.h"

namespace game {

class TrapSkillPanel : public engine::Behaviour<TrapSkillPanel> {
 public:
  /// Level-ups per price step and per chapter reached (the sum of the quality bag).
  static constexpr int kStep = 16;

  engine::Ref<engine::GameObject> normalPanel;  // the page once normal level 7 is passed
  engine::Ref<engine::GameObject> lockedPanel;  // the page before
  /// The skill icons.
  std::vector<engine::Ref<UITrapSkillItem>> itemList;
  engine::Ref<engine::GameObject> levelUpBtnGo;  // greyed while the price is not affordable
  engine::Ref<engine::UIText> payText;           // the price
  engine::Ref<engine::GameObject> lockedGo;      // the cap note
  engine::Ref<engine::UIText> locekdText;        // its text
  engine::Ref<engine::UIText> destribeText;      // description of the selected skill
  /// Price of the first level-up.
  int baseGold = 50;
  /// Price growth factor per step of 16 level-ups.
  std::vector<float> upPercents;
  engine::Ref<engine::GameObject> maskGo;  // input blocker during the roll
  /// The tint that greys out an unaffordable button or an unlearnt skill.
  engine::Color greyMat{0.5f, 0.5f, 0.5f, 1.0f};
  /// The current price.
  int payNum = 0;
  /// The roll is running.
  bool isRun = false;

  /// Lay out the page ("Normal" with the icons "Skill_<id>", "LevelUpBtn", "Pay", "Locked",
  /// "Describe", "Mask"; "LockedPanel").
  static void Layout(engine::GameObject& page, TrapSkillPanel& panel);
  /// The Skill tab's page for the main window, with its red point.
  static MainPage Page();

  /// Return the price of the next level-up after t bought ones.
  int GetPrice(int t) const;
  /// Item texts, price, button and cap note.
  void Refresh();
  /// Pay and start the draw.
  void Brn_OnLevelUpClick();
  /// Draw the skill to raise and start the roll (the price is already paid).
  void RandomSkill();
  /// The roll over the icons, ending in the level-up of trapSkill.
  engine::Routine Run(TrapSkillEnum trapSkill);
  /// Highlight a skill and show its description.
  void Select(TrapSkillEnum skillEnum);
  /// Highlight frames: every icon's frame shows exactly when its skill is skillEnum.
  void SelectItem(TrapSkillEnum skillEnum, bool isForce);
  /// True when a level-up is affordable and normal level 7 is passed (the tab's red point).
  bool IsFullLevelUp();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowPage();
  void FinishRoll(TrapSkillEnum trapSkill);
  engine::RoutineId showId_ = 0;
  engine::RoutineId rollId_ = 0;
  // A roll is running: it only shows a level-up already stored with its payment.
  bool rollPending_ = false;
};

}  // namespace game
