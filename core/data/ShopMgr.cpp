#include "core/data/ShopMgr.h"

#include "core/config/TrapInfo.h"
#include "core/data/CardDataMgr.h"
#include "core/data/DataText.h"
#include "engine/SettingsStore.h"
#include "engine/WallClock.h"
#include "engine/World.h"

namespace game {

ShopMgr::ShopMgr(engine::World& world) : world_(world) {
  std::string text = world_.settings().GetString(Key_Wickmere_ShopData, "");
  const engine::DateTime now = world_.clock().Now();
  bool parsed = !text.empty() && Parse(text);
  if (!text.empty() && !parsed)
    DataText::LogRepair(Key_Wickmere_ShopData, "unreadable shop data: today's values restored");
  bool sameDay = parsed && lastTime.DayOfYear() >= now.DayOfYear() && lastTime.year >= now.year;
  if (!sameDay) InitData();
}

ShopMgr& ShopMgr::Instance() { return engine::World::Current().Get<ShopMgr>(); }

bool ShopMgr::Parse(const std::string& text) {
  // Only a whole text with exactly four offers is kept: a partial one would leave counters and
  // offer slots that the screens read past.
  auto pieces = DataText::Split(text, '&');
  if (pieces.size() != 2) return false;
  auto date = DataText::TryParseDate(pieces[0]);
  auto parts = DataText::Split(pieces[1], '*');
  if (!date || parts.size() != 4) return false;
  auto diamond = DataText::ParseInt(parts[0]);
  auto box = DataText::ParseInt(parts[1]);
  auto super = DataText::ParseInt(parts[2]);
  if (!diamond || !box || !super || *diamond < 0 || *box < 0 || *super < 0) return false;
  std::vector<TrapDataRecord> offers;
  for (std::string_view entry : DataText::Split(parts[3], '#')) {
    auto fields = DataText::Split(entry, '+');
    if (fields.size() < 2) return false;
    auto id = DataText::ParseInt(fields[0]);
    auto number = DataText::ParseInt(fields[1]);
    if (!id || !number || *number < 0) return false;
    offers.emplace_back(*id, *number);
  }
  if (offers.size() != kOfferCount) return false;
  lastTime = *date;
  diamondVedioNum = *diamond;
  freeBoxVedioNum = *box;
  suparBoxNum = *super;
  trapRecordList = std::move(offers);
  return true;
}

void ShopMgr::InitData() {
  lastTime = world_.clock().Now();
  diamondVedioNum = kDailyDiamondVideos;
  freeBoxVedioNum = kDailyBoxVideos;
  suparBoxNum = kDailySuperBoxes;
  trapRecordList.clear();
  for (int i = 0; i < kOfferCount; ++i) trapRecordList.emplace_back(RandomTrapId(), kOfferPurchases);
  Save();
}

void ShopMgr::Save() {
  std::string s = DataText::FormatDate(lastTime) + "&" + std::to_string(diamondVedioNum) + "*" +
                  std::to_string(freeBoxVedioNum) + "*" + std::to_string(suparBoxNum) + "*";
  for (const TrapDataRecord& r : trapRecordList)
    s += std::to_string(r.trapId) + "+" + std::to_string(r.buyNumber) + "#";
  world_.settings().SetString(Key_Wickmere_ShopData, s);
}

void ShopMgr::SpendFreeDiamondNum() {
  if (diamondVedioNum <= 0) return;
  --diamondVedioNum;
  Save();
}

void ShopMgr::SpendFreeBoxNum() {
  if (freeBoxVedioNum <= 0) return;
  --freeBoxVedioNum;
  Save();
}

void ShopMgr::SpendSuparBoxNum() {
  if (suparBoxNum <= 0) return;
  --suparBoxNum;
  Save();
}

TrapDataRecord ShopMgr::GetTrapRecordData(int listId) const {
  if (listId < 0 || listId >= static_cast<int>(trapRecordList.size())) return {};
  return trapRecordList[static_cast<size_t>(listId)];
}

TrapDataRecord ShopMgr::BuyTrap(int listId) {
  if (listId < 0 || listId >= static_cast<int>(trapRecordList.size())) return {};
  TrapDataRecord& r = trapRecordList[static_cast<size_t>(listId)];
  if (r.buyNumber <= 0) return r;  // sold out: the count never goes below 0
  r.buyNumber -= 1;
  if (r.buyNumber > 0) r.trapId = RandomTrapId();
  Save();
  return r;
}

int ShopMgr::RandomTrapId() {
  auto& cards = world_.Get<CardDataMgr>();
  auto& rnd = world_.random();
  struct Tier {
    TrapQuality quality;
    float below;
  };
  // Each tier rolls afresh; an empty tier passes on to the next.
  const Tier tiers[] = {{TrapQuality::SpecialCard, 0.1f},
                        {TrapQuality::PurpleCard, 0.2f},
                        {TrapQuality::BlueCard, 0.3f}};
  for (const Tier& tier : tiers) {
    if (rnd.Value() >= tier.below) continue;
    auto list = cards.GetTrapListByQuality(tier.quality);
    if (!list.empty()) return list[static_cast<size_t>(rnd.Range(0, static_cast<int>(list.size())))];
  }
  auto white = cards.GetTrapListByQuality(TrapQuality::WhiteCard);
  if (white.empty()) return CardDataMgr::kFirstCard;
  return white[static_cast<size_t>(rnd.Range(0, static_cast<int>(white.size())))];
}

}  // namespace game
