#pragma once
// The ad networks' slot codes. They belong to the ad-network accounts, so they are settings a
// build fills in; the game itself reads none of them.
#include <string>

namespace game {

/// The common base of the slot-code holders (no members).
class AdPositionId {};

/// The slot codes of the Android accounts (9-digit decimal texts).
struct AndroidAdPositionId : AdPositionId {
  std::string FULL_SCREEN_VIDEO_HORIZONTAL_CODE, FULL_SCREEN_VIDEO_VERTICAL_CODE,
      EXPRESS_FULL_SCREEN_VIDEO_H_CODE, EXPRESS_FULL_SCREEN_VIDEO_V_CODE,
      REWARD_VIDEO_HORIZONTAL_CODE, REWARD_VIDEO_VERTICAL_CODE, EXPRESS_REWARD_VIDEO_H_CODE,
      EXPRESS_REWARD_VIDEO_V_CODE, NATIVE_BANNER_CODE, NATIVE_EXPRESS_CODE, SPLASH_CODE,
      SPLASH_DEFAULT_CODE;
};

/// The slot codes of the iOS accounts (9-digit decimal texts).
struct IosAdPositionId : AdPositionId {
  std::string FULL_SCREEN_VIDEO_HORIZONTAL_CODE, FULL_SCREEN_VIDEO_VERTICAL_CODE,
      EXPRESS_FULL_SCREEN_VIDEO_H_CODE, EXPRESS_FULL_SCREEN_VIDEO_V_CODE,
      REWARD_VIDEO_HORIZONTAL_CODE, REWARD_VIDEO_VERTICAL_CODE, EXPRESS_REWARD_VIDEO_H_CODE,
      EXPRESS_REWARD_VIDEO_V_CODE, NATIVE_BANNER_CODE, NATIVE_EXPRESS_CODE, SPLASH_CODE,
      SPLASH_DEFAULT_CODE;
};

}  // namespace game
