#pragma once
// The player's three currencies: balances (coupons capped at 8), the spend-only-when-enough
// purchase test, an analytics record for every balance change, and a tally of all gains split by
// channel (all gains, and gains through rewarded videos).
#include <functional>
#include <string>

#include "core/data/OrderedMap.h"
#include "engine/Event.h"

namespace engine {
class World;
}

namespace game {

/// The currencies.
enum class CurrencyType { Gold = 0, Diamond = 1, Coupon = 2 };
/// How a gain was earned: ordinary play, or a rewarded video.
enum class CurrencyChannel { Normal = 0, Vedio = 1 };

class CurrencyMgr {
 public:
  /// The settings key of the balances.
  static constexpr const char* Key_Brookvane_Currency = "Key_Common_Currency";
  /// The settings key of the gain tallies.
  static constexpr const char* Key_Wickmere_OtherCurrencyData = "Key_Wickmere_OtherCurrencyData";
  /// The most coupons held.
  static constexpr int MaxCoupon = 8;
  /// The balances of a fresh install: 50 gold, 20 diamonds, no coupon entry.
  static constexpr const char* kDefaultCurrency = "0,50;1,20";
  /// The tallies of a fresh install: all gains 50 gold, video gains 0 gold.
  static constexpr const char* kDefaultOtherCurrency = "0,50/0,0";

  explicit CurrencyMgr(engine::World& world);

  /// Return the manager of the current world.
  static CurrencyMgr& Instance();

  /// Return the balance; 0 without an entry.
  int GetCurrencyByType(CurrencyType type) const;
  /// Change a balance by num (negative to spend), never below 0 and coupons within 0..8; saves,
  /// raises OnRefreshCurrencyAction and reports the change with the statistics scene code.
  void AddCurrency(CurrencyType type, int num, int sceneType);
  /// Spend num when the balance suffices (true); otherwise change nothing (false).
  bool SpendCurrency(CurrencyType type, int num, int sceneType);
  /// Call cb at once with the result of SpendCurrency.
  void Buy(CurrencyType type, int num, const std::function<void(bool)>& cb, int sceneType);
  /// Add num to the tallies: all gains for Normal and Vedio, video gains too for Vedio; saves.
  void AddCurrencyNew(CurrencyChannel chnnel, CurrencyType type, int num);
  /// Return the all-gains tally (Normal) or the video tally (Vedio) of a currency.
  int GetCurrencyByTypeNew(CurrencyType type, CurrencyChannel chnnel) const;

  /// Raised after every change of a balance.
  engine::Event<> OnRefreshCurrencyAction;

 private:
  using Balances = OrderedMap<CurrencyType, int>;
  void Load();
  static bool ParseItems(std::string_view text, Balances& out, std::string_view key);
  static std::string WriteItems(const Balances& items);
  void SaveCurrency();
  void SaveOther();

  engine::World& world_;
  Balances currencyDic;
  Balances currencyDic_Normal;
  Balances currencyDic_AD;
};

}  // namespace game
