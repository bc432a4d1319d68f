#include "screens/chest/ChestDraw.h"

#include <algorithm>
#include <cmath>

#include "core/config/ChestConfig.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/data/CardDataMgr.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/DataTables.h"
#include "core/data/LevelDataMgr.h"
#include "engine/World.h"

namespace game {

namespace {
/// Scene code of chest contents in the currency records.
constexpr int kChestScene = 205;

/// A count drawn between the scaled bounds, truncated toward zero, at least 1.
int DrawCount(engine::World& world, float low, float high) {
  const float v = world.random().Range(low, high);
  // A huge multiplier must not overflow the int conversion.
  if (!(v < 2.0e9f)) return 2000000000;
  return std::max(1, static_cast<int>(std::trunc(v)));
}
}  // namespace

ChestDraw::ChestDraw(engine::World& world, const OpenBoxInfo& request, Sprite coinSprite,
                     Sprite diamondSprite)
    : world_(world),
      request_(request),
      coinSprite_(std::move(coinSprite)),
      diamondSprite_(std::move(diamondSprite)) {}

const ChestConfig& ChestDraw::chestConfig(engine::World& world) {
  static const ChestConfig empty{};
  ConfigAssetsMgr* config = ConfigAssetsMgr::Find(world);
  return config && config->_chestConfig ? *config->_chestConfig : empty;
}

Sprite ChestDraw::CardSprite(engine::World& world, int cardId) {
  const TrapInfo* row = world.Get<DataTables>().trapConfig().GetInfo(cardId, 1);
  ConfigAssetsMgr* config = ConfigAssetsMgr::Find(world);
  if (!row || !config) return {};
  return config->_trapCardSpriteListConfig.GetSprite(row->prefabName).value_or(Sprite{});
}

std::vector<Chest> ChestDraw::GetListChest(int chestId) {
  std::vector<Chest> list;
  const ChestInfo* row = chestConfig(world_).GetInfo(chestId);
  if (!row || row->num <= 0) return list;
  // A row may claim more slots than it has; the extra ones give nothing.
  const int slots = std::min(row->num, ChestInfo::kSlots);
  for (int s = 0; s < slots; ++s) {
    const std::vector<ChestItemStruct>& slot = row->Slot(s);
    if (slot.empty() || slot.front().type == ChestItemStruct::PropsType::None) continue;
    Chest award;
    for (const ChestItemStruct& entry : slot) {
      const int roll = world_.random().Percent();
      if (entry.probability * 100.0f >= static_cast<float>(roll)) {
        award = DrawEntry(entry);
        break;
      }
    }
    if (request_.isReplace) award = NewSpecialDetect(award, s);
    // A slot that chose nothing gives nothing: it is neither credited nor listed (it would show
    // as a card tile "x0").
    if (award.type == static_cast<int>(ChestItemStruct::PropsType::None)) continue;
    NewAward(award);
    list.push_back(std::move(award));
  }
  return list;
}

Chest ChestDraw::DrawEntry(const ChestItemStruct& entry) const {
  Chest award;
  const int type = static_cast<int>(entry.type);
  float factor = 1.0f;
  if (request_.isShop) {
    if (const LevelInfo* level = world_.Get<LevelDataMgr>().GetLevelInfo(request_.levelId))
      factor = level->boxNumberRevise;
  }
  factor *= request_.multiper;
  const TrapConfig& traps = world_.Get<DataTables>().trapConfig();
  if (type >= 100 && type <= 104) {
    float mul = 1.0f;
    const int card = Chest::GetTrapEnumByPropsType(world_, type, traps, request_.levelId, mul);
    award.typeIndex = card;
    award.num = DrawCount(world_, factor * static_cast<float>(entry.minNum) * mul,
                          factor * static_cast<float>(entry.maxNum) * mul);
    award.type = type;
    if (const TrapInfo* row = traps.GetInfo(card, 1)) {
      award.name = row->name;
      const int q = static_cast<int>(row->trapQuality);
      if (q >= 100 && q <= 104) award.type = q;
    }
    award.sprite = CardSprite(world_, card);
  } else if (type == 200) {
    award.type = 200;
    award.num = DrawCount(world_, factor * static_cast<float>(entry.minNum),
                          factor * static_cast<float>(entry.maxNum));
    award.sprite = coinSprite_;
    award.name = "Coins";
  } else if (type == 300) {
    // The shop's level factor is for coins and cards only.
    award.type = 300;
    award.num = DrawCount(world_, request_.multiper * static_cast<float>(entry.minNum),
                          request_.multiper * static_cast<float>(entry.maxNum));
    award.sprite = diamondSprite_;
    award.name = "Diamond";
  }
  return award;
}

Chest ChestDraw::NewSpecialDetect(const Chest& award, int s) const {
  const LevelInfo* level = world_.Get<LevelDataMgr>().GetLevelInfo(request_.levelId);
  if (!level || s < 0 || s >= static_cast<int>(level->unLockTrapId.size())) return award;
  const TrapBoxInfo& pair = level->unLockTrapId[static_cast<size_t>(s)];
  if (pair.trapId == 0) return award;
  // A card the trap table does not know is no card: the slot keeps what it drew.
  const TrapInfo* row = world_.Get<DataTables>().trapConfig().GetInfo(pair.trapId, 1);
  if (!row) return award;
  Chest out;
  out.typeIndex = pair.trapId;
  out.num = pair.number;
  out.type = static_cast<int>(row->trapQuality);
  out.name = row->name;
  out.sprite = CardSprite(world_, pair.trapId);
  return out;
}

void ChestDraw::NewAward(const Chest& award) const {
  if (award.IsCard()) {
    CardDataMgr& cards = world_.Get<CardDataMgr>();
    const double shards =
        static_cast<double>(award.num) * static_cast<double>(cards.CardCorrectPercent(award.typeIndex));
    // Halves go to the even neighbour (the default rounding mode).
    cards.AddCardNum(award.typeIndex, static_cast<int>(std::nearbyint(shards)));
  } else if (award.type == 200 || award.type == 300) {
    const CurrencyType currency = award.type == 200 ? CurrencyType::Gold : CurrencyType::Diamond;
    CurrencyMgr& wallet = world_.Get<CurrencyMgr>();
    wallet.AddCurrency(currency, award.num, kChestScene);
    wallet.AddCurrencyNew(request_.channel, currency, award.num);
  }
}

}  // namespace game
