#pragma once
// One tab button of the bottom bar: its unlock rule, the grow/shrink look of the chosen tab, and
// what entering its tab triggers (tutorial steps, shop impression records, ad-gift refresh).
#include "core/data/PersonalActionMgr.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/UIImage.h"
#include "engine/UIRect.h"

namespace game {

class MenuDownBar;

class MenuDownBarItem : public engine::Behaviour<MenuDownBarItem> {
 public:
  /// The bar this button belongs to.
  engine::Ref<MenuDownBar> bar;
  /// The tab this button enters.
  MenuItemType type = MenuItemType::Level;
  /// Selection look (hidden when created).
  engine::Ref<engine::GameObject> selectGo;
  /// The label image and the icon.
  engine::Ref<engine::UIImage> loadImage;
  engine::Ref<engine::UIImage> iconImage;
  /// Their sizes, remembered when the button is created.
  engine::Vector2 loadNormalSize{};
  engine::Vector2 iconNormalSize{};

  /// Return the level that must be passed to open a tab (0: always open).
  static int UnlockLevel(MenuItemType type);
  /// Return the toast of a locked tab ("" when it is always open).
  static const char* LockedToast(MenuItemType type);

  /// The tab button's press.
  void HanderClick();
  /// Grow when type is this button's tab (and start the bar's slide to it), else shrink.
  void OnSelect(MenuItemType type);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace game
