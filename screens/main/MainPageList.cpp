// The game's tab pages of the main window, one line per page.
#include "screens/level/LevelPanel.h"
#include "screens/main/MainPages.h"

namespace game {

void AddMainPages(MainPages& pages) {
  pages.Set(MenuItemType::Level, {[](engine::GameObject& page) {
                                    LevelPanel::Layout(page, *page.AddComponent<LevelPanel>());
                                  },
                                  {},
                                  {}});
}

}  // namespace game
