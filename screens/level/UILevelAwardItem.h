#pragma once
// One reward of the stage-chest tip: gold, diamonds, stamina or a trap card, with its count.
#include <array>
#include <string>

#include "core/config/TrapBoxInfo.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace game {

class UILevelAwardItem : public engine::Behaviour<UILevelAwardItem> {
 public:
  engine::Ref<engine::GameObject> goldGo, diamondGo, powGo, trapGo;
  engine::Ref<engine::UIImage> bgImage;
  /// One background per card quality (SpecialCard 100 .. OrangeCard 104).
  std::array<std::string, 5> bgSprites{"card_bg_special", "card_bg_white", "card_bg_blue",
                                       "card_bg_purple", "card_bg_orange"};
  engine::Ref<engine::UIText> numText;
  engine::Ref<engine::GameObject> newGo;

  /// Lay out a reward template under parent as "name".
  static UILevelAwardItem* Create(engine::GameObject& parent, const std::string& name);

  /// Show a reward.
  void InitData(const TrapBoxInfo& awardInfo);

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
