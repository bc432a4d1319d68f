#pragma once
// Tip 25, shown after a card upgrade: the card with its new level and its values counting up
// from the previous level. Its parameter is the upgraded card's id.
#include <string>
#include <vector>

#include "core/services/Params.h"
#include "core/ui/NewUITip.h"
#include "engine/Component.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "screens/cards/UILevelUpDestribeGroup.h"

namespace game {

class LevelUpTip : public engine::Behaviour<LevelUpTip> {
 public:
  engine::Ref<engine::UIText> nameText;
  engine::Ref<engine::UIImage> loadImage;  // quality frame
  engine::Ref<engine::UIImage> iconImage;
  engine::Ref<engine::UIText> levelText;
  /// The four quality frames: white, blue, purple, orange and special.
  std::vector<std::string> loadSprites{"frame_white", "frame_blue", "frame_purple",
                                       "frame_orange"};
  engine::Ref<UILevelUpDestribeGroup> attributeGroup;
  /// The card shown.
  int curCardId = 2;
  /// The tip component whose parameter event this listens to.
  engine::Ref<NewUITip> _tip;

  /// Lay out the tip (panel "Panel" with "Frame", "Icon", "Name", "Level", "Attributes", button
  /// "CloseBtn") and give the root its tip component.
  static void Layout(engine::GameObject& root, LevelUpTip& t);
  /// Show the card of the int parameter; nothing without a parameter.
  void SetParamas(const ParamsPtr& p);
  /// Close: hide the tip.
  void Btn_OnCloseClick();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
