#pragma once
// A bomb card of the special belt (chapter 1): its kind, icon, background and name.
#include <string>
#include <vector>

#include "battle/special/NewTrap_PropBase.h"
#include "engine/Component.h"

namespace engine {
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class UINewTrapInfoItem : public engine::Behaviour<UINewTrapInfoItem> {
 public:
  /// The bomb kind.
  NewTrapEnum trapId = NewTrapEnum::SmallBoom;
  /// Icon, background and name (scene).
  engine::Ref<engine::UIImage> iconImage, loadImage;
  engine::Ref<engine::UIText> nameText;
  /// Icons and backgrounds by kind minus 1 (scene).
  std::vector<std::string> iconSprites, loadSprites;

  /// Fill the card for a bomb kind.
  void InitData(NewTrapEnum trapEnum);
  /// Return the shown name of a bomb kind ("" for an unknown one).
  static std::string KindName(NewTrapEnum trapEnum);

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
