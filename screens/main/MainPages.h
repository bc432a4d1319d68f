#pragma once
// The contents of the main window's five tab pages, by tab: how a page is laid out, what it does
// when its tab is entered (the card page rebuilds its cards) and whether its tab shows a red
// point (the skill page). A world subsystem (world.Get<MainPages>()); it starts with the game's
// pages (MainPageList.cpp, one line per page), and a test may replace one before the main window
// is built.
#include <array>
#include <functional>

#include "core/data/PersonalActionMgr.h"
#include "engine/GameObject.h"

namespace engine {
class World;
}

namespace game {

/// What a tab page brings; every part may be empty.
struct MainPage {
  /// Fill the page's root (already named, stretched over the page holder).
  std::function<void(engine::GameObject& page)> layout;
  /// Run when the page's tab is entered, before the slide.
  std::function<void(engine::GameObject& page)> onEnter;
  /// True when the page's tab should show its red point.
  std::function<bool(engine::GameObject& page)> redPoint;
};

class MainPages {
 public:
  /// Start with the game's pages.
  MainPages();

  /// Set (replace) the page of a tab.
  void Set(MenuItemType type, MainPage page);
  /// Return the page of a tab.
  const MainPage& Get(MenuItemType type) const;
  /// Return the object name of a tab's page ("LevelPanel").
  static const char* PageName(MenuItemType type);

  /// Refreshes the ad-gift buttons when the Level tab is entered (empty: none in the game).
  std::function<void(engine::World& world)> adGiftRefresh;

 private:
  std::array<MainPage, 5> pages_{};
};

/// Put the game's tab pages into pages (defined in MainPageList.cpp).
void AddMainPages(MainPages& pages);

}  // namespace game
