/*
 * Keeps one MainPage per tab in a fixed array indexed by the MenuItemType value, which the
 * constructor fills through AddMainPages. A type outside the array is ignored by Set and answered
 * with an empty page by Get.
 */
#include "screens/main/MainPages.h"

namespace game {

MainPages::MainPages() { AddMainPages(*this); }

void MainPages::Set(MenuItemType type, MainPage page) {
  const int i = static_cast<int>(type);
  if (i < 0 || i >= static_cast<int>(pages_.size())) return;
  pages_[static_cast<size_t>(i)] = std::move(page);
}

const MainPage& MainPages::Get(MenuItemType type) const {
  // Static, so the reference returned stays valid after the call.
  static const MainPage kNone{};
  const int i = static_cast<int>(type);
  if (i < 0 || i >= static_cast<int>(pages_.size())) return kNone;
  return pages_[static_cast<size_t>(i)];
}

const char* MainPages::PageName(MenuItemType type) {
  switch (type) {
    case MenuItemType::Shop: return "ShopPanel";
    case MenuItemType::Card: return "CardPanel";
    case MenuItemType::Level: return "LevelPanel";
    case MenuItemType::Skill: return "SkillPanel";
    case MenuItemType::MiniGame: return "MiniGamePanel";
  }
  return "Panel";
}

}  // namespace game
