// The game's tab pages of the main window, one line per page.
#include "screens/cards/CardPanel.h"
#include "screens/gifts/AdvertiseGiftControl.h"
#include "screens/level/LevelPanel.h"
#include "screens/main/MainPages.h"
#include "screens/shop/ShopPanel.h"
#include "screens/skill/TrapSkillPanel.h"
#include "screens/special/SpecialLevelDlg.h"

namespace game {

// Called from the MainPages constructor, once its members are initialised, so Set can store each
// page at once. Set replaces what a tab held before, so a later call for the same tab wins.
void AddMainPages(MainPages& pages) {
  pages.Set(MenuItemType::Shop, ShopPanel::Page());
  pages.Set(MenuItemType::Card, CardPanel::Page());
  // Only the layout is given; the empty onEnter and redPoint have to be tested before a call.
  pages.Set(MenuItemType::Level, {[](engine::GameObject& page) {
                                    LevelPanel::Layout(page, *page.AddComponent<LevelPanel>());
                                  },
                                  {},
                                  {}});
  pages.Set(MenuItemType::Skill, TrapSkillPanel::Page());
  pages.Set(MenuItemType::MiniGame, SpecialLevelDlg::Page());
  AdvertiseGiftControl::AddTo(pages);
}

}  // namespace game
