#pragma once
// The detail view of the selected card: icon, level, shards, description, battle price, the
// attribute rows and the upgrade buttons (coins, or a rewarded video when the coins are short).
#include <string>

#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "screens/cards/UIAttributeGroup.h"

namespace game {

class DisplayCardInfo : public engine::Behaviour<DisplayCardInfo> {
 public:
  /// Costs from this many coins never offer the video upgrade.
  static constexpr int kVideoCostLimit = 4000;

  engine::Ref<engine::UIImage> iconImage;
  engine::Ref<engine::UIText> levelText;
  engine::Ref<engine::UIText> fragmentText;     // shards held "/" needed
  engine::Ref<engine::UIText> levelUpGoldText;  // the upgrade's coin cost
  engine::Ref<engine::UIImage> fillImage;       // shard bar
  engine::Ref<engine::GameObject> fullLevelGo;  // shown when the shards suffice
  engine::Ref<engine::GameObject> levelUpGo;    // the upgrade block (owned card)
  engine::Ref<engine::GameObject> unLockConditionGo;  // the unlock hint (card not owned)
  engine::Ref<engine::GameObject> effectGo;     // upgrade effect template
  engine::Ref<engine::Transform> effectPos;     // where the effect plays
  engine::Ref<engine::UIImage> levelUpBtnImage;  // the coin upgrade button
  std::string levelUpSprite_Open = "button_open";
  std::string levelUpSprite_Close = "button_close";
  engine::Ref<engine::GameObject> fullHeighestLevelGo;  // highest-level mark
  engine::Ref<engine::GameObject> videoLevelUpGo;       // upgrade-by-video button
  engine::Ref<engine::GameObject> levelUpBtnGo;         // the upgrade buttons' block
  engine::Ref<UIAttributeGroup> attributeGroup;
  engine::Ref<engine::UIText> describeText;
  engine::Ref<engine::UIText> consumeGoldText;  // "x" and the battle price
  /// The card shown.
  int curCardId = 0;

  /// Show the details of cardId (the grid's frame stays where it is).
  void RefreshCardInfo(int cardId);
  /// Show the details of curCardId.
  void Refresh();
  /// Show the upgrade buttons for the current coins.
  void RefreshLevelUpBtn();
  /// Upgrade with coins.
  void Btn_OnLevelUpClick();
  /// Upgrade by rewarded video.
  void Btn_OnVedioLevelUpClick();
  /// The video's outcome.
  void CallBack(bool isSuccess);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void AfterLevelUp(int level);
  bool tablesTaken_ = false;
};

}  // namespace game
