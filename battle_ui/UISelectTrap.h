#pragma once
// One offered trap kind of the trap offer tip, with its button.
#include "core/services/Sprite.h"
#include "engine/Component.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace game {

class SelectTrapTip;

class UISelectTrap : public engine::Behaviour<UISelectTrap> {
 public:
  /// The offered kind (an index into the tile templates).
  int trapId = 0;
  /// The kind's icon.
  engine::Ref<engine::UIImage> iconImage;
  /// The price (not filled).
  engine::Ref<engine::UIText> priceText;
  /// The offering tip.
  engine::Ref<SelectTrapTip> trapTip;

  /// Set the offered kind, the tip and the icon.
  void InitData(int id, SelectTrapTip* tips, const Sprite& sp);
  /// The offer's button: add the kind to the row, then make one choice of the tip.
  void Btn_OnSelectClick();
  /// Add the kind to the row of picked tiles.
  void AddTrap();

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
