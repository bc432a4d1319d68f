#pragma once
// Where a rewarded video is asked for: one value per video button. The name is the placement
// name given to the ads SDK, the value the ad id of the ad analytics records.
#include <string>

namespace game {

enum class AdLocation {
  Empty = 0,
  Shop_FreeDiamond = 1,
  Shop_FreeBox = 2,
  Shop_FreeCard = 3,
  Result_DoubleGold = 4,
  ChestDlg_MoreCard = 5,
  PowerTip_FreePow = 6,
  WaveSelect_SelectAll = 7,
  WaveSelect_NextRandom = 8,
  WaveSelect_DoubleButton = 9,
  PlayingStartBuff = 10,
  GoldDlg_FreeGold = 11,
  AdvertiseGift_PassLevel = 12,
  AdvertiseGift_Help = 13,
  AdvertiseGift_Gold = 14,
  AdvertiseGift_Diamond = 15,
  Special_IceBoom = 16,
  Special_SpringBoard = 17,
  Special_Result_DoubleGold = 18,
  Special_Revive = 19,
  RecoveryHouse = 20,
  DoublePassLevelAward = 21,
  DayTaskRefreshClick = 22,
  DayTaskDoubleClick = 23,
  CouponDlg_FullCoupon = 24,
  Special_BigBoom = 25,
  EndlessRandomLevel = 26,
  SignInDoubleAward = 27,
  UnEnoughGoldLevelUp = 28,
  AddChickenByInside = 29,
  TempLevelUpCard = 30,
};

/// The kind of ad asked for; every caller passes VIDEO and the facade ignores it.
enum class AdType { BANNER = 0, VIDEO = 1, SPLASH = 2, INTERSTITIAL = 3 };

/// Where a diamond button sits; only taken by the facade's no-effect entries.
enum class DiamondLocation { PowTip = 0, PlayingBuffDlg = 1, WaveSelectRevert = 2 };

/// Return the enum name of location ("Shop_FreeDiamond"); the number as text for an unknown value.
std::string AdLocationName(AdLocation location);

}  // namespace game
