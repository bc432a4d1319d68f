#pragma once
// The shop's daily counters: free-diamond videos, free-chest videos, super chests, and four card
// offers of three purchases each that show a new random card after a purchase. Restored on the
// first start of a new day.
#include <vector>

#include "core/data/TrapDataRecord.h"
#include "engine/DateTime.h"

namespace engine {
class World;
}

namespace game {

class ShopMgr {
 public:
  static constexpr const char* Key_Wickmere_ShopData = "Key_Wickmere_ShopData";
  /// The daily allowances.
  static constexpr int kDailyDiamondVideos = 10;
  static constexpr int kDailyBoxVideos = 10;
  static constexpr int kDailySuperBoxes = 5;
  /// The card offers and the purchases each allows per day.
  static constexpr int kOfferCount = 4;
  static constexpr int kOfferPurchases = 3;

  explicit ShopMgr(engine::World& world);

  /// Return the manager of the current world.
  static ShopMgr& Instance();

  /// Return the free-diamond videos left today.
  int GetFreeDiamondNumber() const { return diamondVedioNum; }
  /// Return the free-chest videos left today.
  int GetFreeBoxNumber() const { return freeBoxVedioNum; }
  /// Return the super chests left today.
  int GetSuparBoxNumber() const { return suparBoxNum; }
  /// True when today's free-diamond videos are used up.
  bool isFullFreeDiamondTimes() const { return diamondVedioNum <= 0; }
  /// True when today's free-chest videos are used up.
  bool isFullFreeBoxTimes() const { return freeBoxVedioNum <= 0; }
  /// True when today's super chests are used up.
  bool isFullSuparBoxTimes() const { return suparBoxNum <= 0; }
  /// Use one free-diamond video (nothing at 0); stores.
  void SpendFreeDiamondNum();
  /// Use one free-chest video (nothing at 0); stores.
  void SpendFreeBoxNum();
  /// Use one super chest (nothing at 0); stores.
  void SpendSuparBoxNum();
  /// Return the offer in a slot (0..3); an empty record for another slot.
  TrapDataRecord GetTrapRecordData(int listId) const;
  /// Record one purchase of a slot: a new card while purchases are left; stores. Returns the
  /// slot's record; a sold-out slot, or one outside 0..3 (an empty record), changes nothing.
  TrapDataRecord BuyTrap(int listId);
  /// Draw a card id for an offer among the player's own cards, tier by tier.
  int RandomTrapId();
  /// Return when the counters were last restored.
  const engine::DateTime& LastTime() const { return lastTime; }
  /// Return the offers in slot order.
  const std::vector<TrapDataRecord>& Offers() const { return trapRecordList; }

 private:
  bool Parse(const std::string& text);
  void InitData();
  void Save();

  engine::World& world_;
  engine::DateTime lastTime;
  int diamondVedioNum = 0;
  int freeBoxVedioNum = 0;
  int suparBoxNum = 0;
  std::vector<TrapDataRecord> trapRecordList;
};

}  // namespace game
