/*
 * Turns a placement value into its text by indexing a fixed table with the enum's number.
 */
#include "platform/AdLocation.h"

#include <array>

namespace game {

std::string AdLocationName(AdLocation location) {
  // Order must match the enum: Special_Revive is 19 and kNames[19] is "Special_Revive". When
  // adding a value, raise the size and add its name together, since a missing entry would be a
  // null pointer.
  static constexpr std::array<const char*, 31> kNames = {
      "Empty",
      "Shop_FreeDiamond",
      "Shop_FreeBox",
      "Shop_FreeCard",
      "Result_DoubleGold",
      "ChestDlg_MoreCard",
      "PowerTip_FreePow",
      "WaveSelect_SelectAll",
      "WaveSelect_NextRandom",
      "WaveSelect_DoubleButton",
      "PlayingStartBuff",
      "GoldDlg_FreeGold",
      "AdvertiseGift_PassLevel",
      "AdvertiseGift_Help",
      "AdvertiseGift_Gold",
      "AdvertiseGift_Diamond",
      "Special_IceBoom",
      "Special_SpringBoard",
      "Special_Result_DoubleGold",
      "Special_Revive",
      "RecoveryHouse",
      "DoublePassLevelAward",
      "DayTaskRefreshClick",
      "DayTaskDoubleClick",
      "CouponDlg_FullCoupon",
      "Special_BigBoom",
      "EndlessRandomLevel",
      "SignInDoubleAward",
      "UnEnoughGoldLevelUp",
      "AddChickenByInside",
      "TempLevelUpCard",
  };
  // The range check below works on the signed number, so -1 yields "-1" and 31 yields "31".
  const int v = static_cast<int>(location);
  // A value cast in from outside the list has no name; its number stands in for it.
  if (v < 0 || v >= static_cast<int>(kNames.size())) return std::to_string(v);
  return kNames[static_cast<size_t>(v)];
}

}  // namespace game
