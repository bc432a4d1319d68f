#pragma once
// The information panel of a trap card, shown next to a long-pressed pool card: icon, name,
// level, description and one attribute row per positive value.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
class Transform;
class UIImage;
class UIRect;
class UIText;
}  // namespace engine

namespace game {

class TrapCardSpriteListConfig;
class TrapConfig;
struct TrapInfo;

class UITrapInfo : public engine::Behaviour<UITrapInfo> {
 public:
  /// One attribute of a trap row as the panel lists it.
  struct AttributeRow {
    int iconIndex = 0;
    std::string label;
    std::string value;
  };

  /// The panel body, placed next to the pressed card (scene).
  engine::Ref<engine::UIRect> loadRect;
  /// Icon, name, level and description (scene).
  engine::Ref<engine::UIImage> iconImage;
  engine::Ref<engine::UIText> nameText, lvText, mesText;
  /// Container of the attribute rows (scene).
  engine::Ref<engine::Transform> attributeGroup;
  /// Template of one attribute row (scene).
  engine::Ref<engine::GameObject> itemGo;
  /// The rows shown.
  std::vector<engine::Ref<engine::GameObject>> itemList;
  /// Tables, taken from the configuration manager when empty.
  const TrapCardSpriteListConfig* spriteConfig = nullptr;
  std::shared_ptr<TrapConfig> trapConfig;
  /// Attribute icons, indexed as the rows (scene).
  std::vector<std::string> iconSprites;

  /// Fill the panel for a trap kind and place it next to rect.
  void InitData(int trapId, engine::UIRect* rect);
  /// Hide the panel.
  void Btn_OnCloseClick();
  /// Return the attribute rows of a trap row, in panel order, positive values only.
  static std::vector<AttributeRow> AttributeRows(const TrapInfo& row);

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
