#pragma once
// The ad-gift buttons of the Level tab. Entering the tab starts each gift kind whose trigger
// holds (a first pass of the kind's level, lost battles, cards short of coins, few diamonds,
// battles started), shows the running ones with their countdowns and may open the gift tip by
// itself; a gift ends when it is claimed or its time runs out, which resets its trigger counter.
#include <vector>

#include "core/config/AdvertiseGiftInfo.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {
class World;
}

namespace game {

class AdvertiseGiftItem;
class MainPages;

/// One gift kind of the group: its trigger numbers, run time and button.
struct GiftStruct {
  AdvertiseGiftEnum giftEnum = AdvertiseGiftEnum::PassLevel;
  /// The trigger's threshold (lost battles, short cards, a diamond ceiling, battles started).
  int conditionNumber = 0;
  /// How long a started gift runs, in seconds.
  int seconds = 0;
  /// Battles to be started since the kind's last gift (Gold, Diamond).
  int intervalNumber = 0;
  /// The kind's button.
  engine::Ref<AdvertiseGiftItem> m_GiftItem;
};

class AdvertiseGiftControl : public engine::Behaviour<AdvertiseGiftControl> {
 public:
  /// The wait after showing before the gifts are refreshed, in seconds of game time.
  static constexpr double kShowDelay = 0.1;
  /// No gift starts before this normal level is passed.
  static constexpr int kFirstLevel = 3;
  /// The object name of the group on the Level tab's page.
  static constexpr const char* kObjectName = "AdvertiseGift";

  /// The gift kinds, in the order they are refreshed.
  std::vector<GiftStruct> giftList;
  /// The places the free gift's button may be put at.
  std::vector<engine::Vector3> freeGoldRectPoints;

  /// Return the group of the current world, or nullptr.
  static AdvertiseGiftControl* Instance();
  /// Return the group of world, or nullptr.
  static AdvertiseGiftControl* Instance(engine::World& world);

  /// Lay out the group on root: one button per kind ("PassLevelBtn", "HelpBtn", "GoldBtn",
  /// "DiamondBtn", "FreeBtn", each with its countdown "Time") and the game's gift entries.
  static void Layout(engine::GameObject& root, AdvertiseGiftControl& control);
  /// Put the group on the Level tab's page (its normal page) and have the Level tab button
  /// refresh it.
  static void AddTo(MainPages& pages);
  /// End a kind's gift in the manager and reset its trigger counter (no button changes).
  static void EndGift(engine::World& world, AdvertiseGiftEnum kind);

  /// Start the gifts whose trigger holds, show the running ones, open the tip when due.
  void OnEnterRefresh();
  /// End a kind's gift: idle, its buttons hidden, its trigger counter reset.
  void RefreshItem(AdvertiseGiftEnum kind);
  /// True when the entry's trigger holds now.
  bool IsTriggered(const GiftStruct& entry) const;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::RoutineId refreshRoutine_ = 0;
};

}  // namespace game
