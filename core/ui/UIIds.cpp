/*
 * Turns screen ids into text through one name table per enumeration, indexed by the id's number.
 * The ToString overloads share one bounds-checked lookup, and ScreenName builds on it for windows
 * without a special case.
 */
#include "core/ui/UIIds.h"

#include <array>
#include <string_view>

namespace game {

namespace {
// In all three tables the position is the id: kDlgs[9] is "ReviveDlg" because UIDlgId::ReviveDlg
// is 9. A new id needs its name at the same position and a larger array size, or later names
// shift.
constexpr std::array<std::string_view, 4> kWindows{"None", "Main", "Playing", "Explore"};
constexpr std::array<std::string_view, 15> kDlgs{
    "None",           "ResultDlg", "ChestDlg",         "OpeningDlg",      "PowNumDlg",
    "WaveSelectDlg",  "PlayingBuffDlg", "TaskDlg",     "GoldNumDlg",      "ReviveDlg",
    "SpecialResultDlg", "IcnBoomAwardDlg", "CouponDlg", "SignInTaskDlg",  "NewDayTaskDlg"};
constexpr std::array<std::string_view, 27> kTips{
    "None",          "SelectTrapTip",    "NewTrapTip",        "NewEnemyTip",    "SettingTip",
    "ChickenBoomTip", "NoviceGuideTip",  "TrapInfoTip",       "ContactTip",     "TrapAwardTip",
    "DiscussTip",    "IDFAAward",        "AdvertiseGiftTip",  "MiniMapTip",     "RecoveryHpTip",
    "SkillInfoTip",  "MaskTip",          "AgeTip",            "PrivacySettingsTip",
    "FirstAwardTip", "PassLevelAwardTip", "DayTaskAwardTip",  "BlackMaskTip",   "ShakeHintTip",
    "HintPassLevelTip", "LevelUpTip",    "AddChickenTip"};

// An id from a file or a cast may lie outside the table: name it by its number.
template <size_t N>
std::string Name(const std::array<std::string_view, N>& names, int v) {
  if (v >= 0 && static_cast<size_t>(v) < N) return std::string(names[static_cast<size_t>(v)]);
  return std::to_string(v);
}
}  // namespace

std::string ToString(UIWindowID id) { return Name(kWindows, static_cast<int>(id)); }
std::string ToString(UIDlgId id) { return Name(kDlgs, static_cast<int>(id)); }
std::string ToString(UITipId id) { return Name(kTips, static_cast<int>(id)); }

// Playing needs its own case because the general rule would give "PlayingWindow". Explore falls
// through to that rule and gives "ExploreWindow".
std::string ScreenName(UIWindowID id) {
  switch (id) {
    case UIWindowID::Main: return "MainWindow";
    case UIWindowID::Playing: return "PlayWindow";
    default: return ToString(id) + "Window";
  }
}

}  // namespace game
