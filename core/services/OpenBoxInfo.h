#pragma once
// The request the chest dialog is opened with: which chest, for which level, where it comes
// from, its multiplier and how it was paid.
#include "core/data/CurrencyMgr.h"

namespace game {

struct OpenBoxInfo {
  /// Chest type id.
  int boxId = 0;
  /// Level whose chest contents apply.
  int levelId = 0;
  /// A chest that replaces the level result's normal award.
  bool isReplace = false;
  /// The chest comes from a level result.
  bool isLevelResult = false;
  /// The chest comes from the shop or a stamina or gold dialog.
  bool isShop = false;
  /// Multiplier of the contents.
  float multiper = 1.0f;
  /// How the chest was paid: Normal, or Vedio for a rewarded video.
  CurrencyChannel channel = CurrencyChannel::Normal;

  OpenBoxInfo() = default;
  /// Keep each argument in the field of its position (isResult goes to isLevelResult).
  OpenBoxInfo(int boxId_, int levelId_, bool isReplace_, bool isResult, bool isShop_,
              float multiper_ = 1.0f, CurrencyChannel channel_ = CurrencyChannel::Normal)
      : boxId(boxId_),
        levelId(levelId_),
        isReplace(isReplace_),
        isLevelResult(isResult),
        isShop(isShop_),
        multiper(multiper_),
        channel(channel_) {}
};

}  // namespace game
