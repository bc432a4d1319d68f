#include "core/data/CurrencyMgr.h"

#include <algorithm>

#include "core/data/DataText.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"
#include "platform/StatisticsControl.h"

namespace game {

CurrencyMgr::CurrencyMgr(engine::World& world) : world_(world) { Load(); }

CurrencyMgr& CurrencyMgr::Instance() { return engine::World::Current().Get<CurrencyMgr>(); }

bool CurrencyMgr::ParseItems(std::string_view text, Balances& out, std::string_view key) {
  bool clean = true;
  for (std::string_view piece : DataText::Split(text, ';')) {
    auto parts = DataText::Split(piece, ',');
    if (parts.size() < 2) {
      DataText::LogRepair(key, "skipped an item without an amount: \"" + std::string(piece) + "\"");
      clean = false;
      continue;
    }
    auto type = DataText::ParseInt(parts[0]);
    auto amount = DataText::ParseInt(parts[1]);
    if (!type || !amount || *type < 0 || *type > 2) {
      DataText::LogRepair(key, "skipped an unreadable item: \"" + std::string(piece) + "\"");
      clean = false;
      continue;
    }
    int value = *amount;
    if (value < 0) {
      DataText::LogRepair(key, "a negative amount reads as 0");
      value = 0;
      clean = false;
    }
    // A later item of the same type overwrites an earlier one, as the writer never repeats one.
    out.Set(static_cast<CurrencyType>(*type), value);
  }
  return clean;
}

std::string CurrencyMgr::WriteItems(const Balances& items) {
  std::string s;
  for (const auto& [type, amount] : items)
    s += std::to_string(static_cast<int>(type)) + ", " + std::to_string(amount) + ";";
  return s;
}

void CurrencyMgr::Load() {
  auto& store = world_.settings();
  std::string text = store.GetString(Key_Brookvane_Currency, kDefaultCurrency);
  ParseItems(text, currencyDic, Key_Brookvane_Currency);
  if (int* coupons = currencyDic.Find(CurrencyType::Coupon); coupons && *coupons > MaxCoupon) {
    DataText::LogRepair(Key_Brookvane_Currency, "coupons above the cap read as the cap");
    *coupons = MaxCoupon;
  }

  std::string other = store.GetString(Key_Wickmere_OtherCurrencyData, kDefaultOtherCurrency);
  auto halves = DataText::Split(other, '/');
  if (halves.size() >= 2) {
    ParseItems(halves[0], currencyDic_Normal, Key_Wickmere_OtherCurrencyData);
    ParseItems(halves[1], currencyDic_AD, Key_Wickmere_OtherCurrencyData);
  } else if (!other.empty()) {
    DataText::LogRepair(Key_Wickmere_OtherCurrencyData, "a tally text without two parts");
  }
  // Each tally keeps at least one entry, so the written text always has two parts and a later
  // gain is never read back as a damaged one-part text.
  if (currencyDic_Normal.Empty()) currencyDic_Normal.Set(CurrencyType::Gold, 0);
  if (currencyDic_AD.Empty()) currencyDic_AD.Set(CurrencyType::Gold, 0);
}

int CurrencyMgr::GetCurrencyByType(CurrencyType type) const {
  const int* v = currencyDic.Find(type);
  return v ? *v : 0;
}

void CurrencyMgr::AddCurrency(CurrencyType type, int num, int sceneType) {
  int oldValue = 0;
  int newValue = 0;
  if (int* balance = currencyDic.Find(type)) {
    oldValue = *balance;
    newValue = std::max(DataText::AddClamped(*balance, num), 0);
  } else {
    newValue = std::max(num, 0);
  }
  if (type == CurrencyType::Coupon) newValue = DataText::Clamp(newValue, 0, MaxCoupon);
  currencyDic.Set(type, newValue);
  SaveCurrency();
  OnRefreshCurrencyAction.Raise();
  StatisticsControl::Instance(world_).DoStatistics_CurrencyChange(static_cast<int>(type), oldValue,
                                                              newValue, sceneType);
}

bool CurrencyMgr::SpendCurrency(CurrencyType type, int num, int sceneType) {
  const int* balance = currencyDic.Find(type);
  // A negative price would credit the player; it is refused like a shortage.
  if (!balance || num < 0 || *balance < num) return false;
  AddCurrency(type, -num, sceneType);
  return true;
}

void CurrencyMgr::Buy(CurrencyType type, int num, const std::function<void(bool)>& cb,
                      int sceneType) {
  bool ok = SpendCurrency(type, num, sceneType);
  if (cb) cb(ok);
}

void CurrencyMgr::AddCurrencyNew(CurrencyChannel chnnel, CurrencyType type, int num) {
  auto raise = [num](Balances& tally, CurrencyType t) {
    if (int* v = tally.Find(t)) *v = std::max(DataText::AddClamped(*v, num), 0);
    else tally.Set(t, std::max(num, 0));
  };
  if (chnnel == CurrencyChannel::Normal || chnnel == CurrencyChannel::Vedio)
    raise(currencyDic_Normal, type);
  if (chnnel == CurrencyChannel::Vedio) raise(currencyDic_AD, type);
  SaveOther();
}

int CurrencyMgr::GetCurrencyByTypeNew(CurrencyType type, CurrencyChannel chnnel) const {
  const int* v = nullptr;
  if (chnnel == CurrencyChannel::Normal) v = currencyDic_Normal.Find(type);
  else if (chnnel == CurrencyChannel::Vedio) v = currencyDic_AD.Find(type);
  return v ? *v : 0;
}

void CurrencyMgr::SaveCurrency() {
  world_.settings().SetString(Key_Brookvane_Currency, WriteItems(currencyDic));
}

void CurrencyMgr::SaveOther() {
  world_.settings().SetString(Key_Wickmere_OtherCurrencyData,
                              WriteItems(currencyDic_Normal) + "/" + WriteItems(currencyDic_AD));
}

}  // namespace game
