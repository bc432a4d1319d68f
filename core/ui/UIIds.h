#pragma once
// The ids of the game's screens: windows (whole screens, one shown at a time), dialogs and tips
// (panels over a window, any number open at once).
#include <string>

namespace game {

/// Whole screens; changing the window hides every other one.
enum class UIWindowID {
  None = 0,
  Main = 1,     // MainWindow
  Playing = 2,  // PlayWindow
  Explore = 3,  // no screen in the game
};

/// Dialogs, opened by id with an optional parameter.
enum class UIDlgId {
  None = 0,
  ResultDlg = 1,
  ChestDlg = 2,
  OpeningDlg = 3,
  PowNumDlg = 4,
  WaveSelectDlg = 5,
  PlayingBuffDlg = 6,
  TaskDlg = 7,
  GoldNumDlg = 8,
  ReviveDlg = 9,
  SpecialResultDlg = 10,
  IcnBoomAwardDlg = 11,
  CouponDlg = 12,
  SignInTaskDlg = 13,
  NewDayTaskDlg = 14,
};

/// Tips, opened by id with an optional parameter.
enum class UITipId {
  None = 0,
  SelectTrapTip = 1,
  NewTrapTip = 2,
  NewEnemyTip = 3,
  SettingTip = 4,
  ChickenBoomTip = 5,
  NoviceGuideTip = 6,
  TrapInfoTip = 7,
  ContactTip = 8,
  TrapAwardTip = 9,
  DiscussTip = 10,
  IDFAAward = 11,
  AdvertiseGiftTip = 12,
  MiniMapTip = 13,
  RecoveryHpTip = 14,
  SkillInfoTip = 15,
  MaskTip = 16,
  AgeTip = 17,
  PrivacySettingsTip = 18,
  FirstAwardTip = 19,
  PassLevelAwardTip = 20,
  DayTaskAwardTip = 21,
  BlackMaskTip = 22,
  ShakeHintTip = 23,
  HintPassLevelTip = 24,
  LevelUpTip = 25,
  AddChickenTip = 26,
};

/// Return the id's name ("Main"); a value outside the enumeration reads as its number.
std::string ToString(UIWindowID id);
/// Return the id's name ("ChestDlg"); a value outside the enumeration reads as its number.
std::string ToString(UIDlgId id);
/// Return the id's name ("MaskTip"); a value outside the enumeration reads as its number.
std::string ToString(UITipId id);
/// Return the name of the window's screen object ("MainWindow", "PlayWindow", else the id name).
std::string ScreenName(UIWindowID id);

}  // namespace game
