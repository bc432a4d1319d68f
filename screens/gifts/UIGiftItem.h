#pragma once
// One reward entry of the ad-gift tip: a frame, an icon and "x" + the amount.
#include "core/services/Sprite.h"
#include "engine/Component.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace game {

class UIGiftItem : public engine::Behaviour<UIGiftItem> {
 public:
  /// The frame (by the kind of reward).
  engine::Ref<engine::UIImage> loadImage;
  /// The reward's icon.
  engine::Ref<engine::UIImage> iconImage;
  /// The amount.
  engine::Ref<engine::UIText> numText;

  /// Show frame, icon and amount.
  void InitData(const Sprite& frame, const Sprite& icon, int num);

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
