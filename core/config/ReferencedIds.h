#pragma once
// Ids that code names in the tables. Screens hard-code these chests and days, and the task
// manager feeds each task type in one way; the content tool refuses tables that do not carry
// them, so a shop box, a sign-in day or a task can never point at nothing.
#include <array>

#include "core/config/TaskInfo.h"

namespace game {

struct ReferencedIds {
  /// The shop's chest offers: the free video box, the gold box (also the shop lesson's free
  /// chest) and the super box.
  static constexpr int kShopFreeBox = 20101;
  static constexpr int kShopGoldBox = 20201;
  static constexpr int kShopSuperBox = 20301;
  /// The chest of the stamina dialog's video offer.
  static constexpr int kStaminaBox = 20401;
  /// The chest of the new-day tasks' last milestone.
  static constexpr int kNewDayTaskBox = 1003;
  /// The sign-in days the dialog can reach: its seven items, and the day after the seventh
  /// claim, which every later claim pays.
  static constexpr int kSignInDays = 8;
  /// The first level that sets the pass-level gift's trigger (the result dialog records first
  /// wins of levels above 1 only).
  static constexpr int kFirstGiftLevel = 2;

  struct Chest {
    int id;
    const char* user;
  };
  /// Every chest id code names, with who opens it.
  static constexpr std::array<Chest, 5> kChests{{
      {kShopFreeBox, "the shop's free box"},
      {kShopGoldBox, "the shop's gold box and the shop lesson"},
      {kShopSuperBox, "the shop's super box"},
      {kStaminaBox, "the stamina dialog's video chest"},
      {kNewDayTaskBox, "the new-day tasks' last milestone"},
  }};

  struct Trap {
    int id;
    const char* user;
  };
  /// Every card id code names, with who names it.
  static constexpr std::array<Trap, 6> kTraps{{
      {10101, "the first tutorial level and the chest's fallback card"},
      {10102, "the first tutorial level"},
      {10001, "the third tutorial level"},
      {10002, "the sixth tutorial level"},
      {10103, "the Consume Mastery skill"},
      {10202, "the Consume Mastery skill"},
  }};

  /// Return how the game reports into a task type: one unit per event (Add) for counts of
  /// kills, stamina, videos, sign-ins and unlocked cards; the reached value (Count) for card
  /// levels and level ids.
  static constexpr RecordType RecordOf(TaskType type) {
    switch (type) {
      case TaskType::TrapLevel:
      case TaskType::PassLevel:
      case TaskType::PerfectPassLevel:
      case TaskType::PassLevel_2:
      case TaskType::PerfectPassLevel_2:
        return RecordType::Count;
      default:
        return RecordType::Add;
    }
  }
};

}  // namespace game
