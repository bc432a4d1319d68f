#pragma once
// One chapter card of the special-level page: chapter name, coupon cost, current stage, star
// progress (or, for the coin chapter, its coin-reward level), background, lock overlay, and the
// start, stage-list and rules buttons.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace game {

class SpecialLevelDlg;
class SpecialStarAward;
class UIGoldValueLevel;

class UISpecialLevelItem : public engine::Behaviour<UISpecialLevelItem> {
 public:
  /// The coin chapter: 5 coupons, a random level each time, no stage list, no star award.
  static constexpr int kCoinChapter = 3;
  /// The normal level after whose pass the coin chapter draws its second pool.
  static constexpr int kCoinPoolLevel = 25;

  /// The special level the start button plays.
  int curLevel = 1;
  /// The coupon cost.
  engine::Ref<engine::UIText> powText;
  /// Star progress and chest.
  engine::Ref<SpecialStarAward> starAward;
  /// Coin-reward level (coin chapter).
  engine::Ref<UIGoldValueLevel> goldValueLevel;
  /// The chapter name.
  engine::Ref<engine::UIText> titleText;
  /// The start button.
  engine::Ref<engine::GameObject> startBtnGo;
  /// The stage-list button.
  engine::Ref<engine::GameObject> levelBtnGo;
  /// The card background and its picture per chapter (index chapter - 1).
  engine::Ref<engine::UIImage> bgImage;
  std::vector<std::string> bgSprites;
  /// The tint of a locked card's background.
  engine::Color greyMat{0.5f, 0.5f, 0.5f, 1.0f};
  /// The lock overlay and its text.
  engine::Ref<engine::GameObject> lockedGo;
  engine::Ref<engine::UIText> lockedText;
  /// The current stage.
  engine::Ref<engine::UIText> levelText;
  /// The page that owns the card.
  engine::Ref<SpecialLevelDlg> levelDlg;
  /// The card's chapter.
  int curChapterId = 1;
  /// A start from this card is under way.
  bool isStart = false;

  /// Lay out a card template under parent as "name" ("Bg", "Title", "Cost", "Level",
  /// "StarAward", "GoldValueLevel", "Locked/Text", buttons "StartBtn", "LevelBtn", "RuleBtn").
  static UISpecialLevelItem* Create(engine::GameObject& parent, const std::string& name);

  /// Fill the card for chapterId of dlg.
  void InitData(int chapterId, SpecialLevelDlg* dlg);
  /// The start button: start curLevel.
  void Btn_OnStartClick();
  /// The stage-list button: open the chapter's stage list.
  void Btn_OnOpenSeclectPanelClick();
  /// The rules button: the chapter's rules tip.
  void Btn_OnOpenQuestionClick();
  /// A scene-bound mask point: does nothing.
  void Btn_OnMaskPointClick();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void PickCoinLevel();
};

}  // namespace game
