#pragma once
// Tip 7: a trap's name, icon, level, description and values at the player's card level, shown
// just above a screen position. Its parameter is an object carrier holding a TrapInfoClass.
#include <optional>
#include <string>
#include <vector>

#include "core/services/Params.h"
#include "core/ui/NewUITip.h"
#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "engine/UIRect.h"
#include "engine/UIText.h"
#include "screens/cards/TrapInfoClass.h"
#include "screens/cards/UIAttributeItem.h"

namespace game {

class TrapInfoTip : public engine::Behaviour<TrapInfoTip> {
 public:
  /// The tip component whose parameter event this listens to.
  engine::Ref<NewUITip> tip;
  /// The trap shown (none when the parameter held no TrapInfoClass).
  std::optional<TrapInfoClass> m_info;
  /// The tip's panel, moved to the trap's position.
  engine::Ref<engine::UIRect> loadRect;
  engine::Ref<engine::UIImage> iconImage;     // the trap card's picture
  engine::Ref<engine::UIText> nameText;       // the trap's name
  engine::Ref<engine::UIText> lvText;         // "Lv." and the card level
  engine::Ref<engine::Transform> attributeGroup;  // parent of the rows
  engine::Ref<engine::GameObject> itemGo;     // row template (a UIAttributeItem), kept hidden
  engine::Ref<engine::UIText> mesText;        // the description
  /// The rows made for the trap shown.
  std::vector<engine::Ref<UIAttributeItem>> itemList;
  /// The ten attribute icons, indexed as the attribute table.
  std::vector<std::string> iconSprites;

  /// Lay out the tip (panel "Panel" with "Icon", "Name", "Level", "Describe", "Attributes" and
  /// button "CloseBtn") and give the root its tip component.
  static void Layout(engine::GameObject& root, TrapInfoTip& t);

  /// Show the trap of the parameter's TrapInfoClass; nothing without a parameter.
  void OnParamsEvent(const ParamsPtr& p);
  /// Close: hide the tip.
  void Btn_OnCloseClick();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
