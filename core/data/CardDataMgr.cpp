/*
 * Keeps the player's trap cards: level and shards per owned card, the cards marked new and the
 * cards carried. The constructor loads the three from the settings store, and each has its own
 * save method that writes it back as text. Cards grow through AddCardNum, which adds shards, and
 * CardLevUp, which spends them; both then raise OnRefreshCardAction. Queries join these records
 * with rows of the trap table, and CalculateTrapEnumRang uses both to draw a card, favouring those
 * with the fewest shards collected.
 */
#include "core/data/CardDataMgr.h"

#include <algorithm>
#include <set>

#include "core/config/TaskInfo.h"
#include "core/config/TrapConfig.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/DataTables.h"
#include "core/data/DataText.h"
#include "core/data/TaskDataMgr.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"

namespace game {

namespace {
bool Contains(const std::vector<int>& list, int v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}
// Puts a comma after each id, the last one too: {10001, 10002} becomes "10001,10002,".
std::string WriteList(const std::vector<int>& list) {
  std::string s;
  for (int v : list) s += std::to_string(v) + ",";
  return s;
}
}  // namespace

CardDataMgr::CardDataMgr(engine::World& world) : world_(world) {
  LoadStatus();
  LoadNewCards();
  LoadSelectCards();
  // The starting cards must be unlocked before the filters below, which keep only owned ids.
  if (m_dicCardStatus.Empty()) {
    UnlockCard(kFirstCard);
    UnlockCard(kSecondCard);
  }
  // Carried and new cards must be owned; the screens and the battle trust both lists.
  std::erase_if(selectCardList, [this](int id) {
    // Filtering changes the list in memory; the stored text follows with the next save of that
    // list.
    bool drop = !IsOwnCard(id);
    if (drop) DataText::LogRepair(Key_Wickmere_SelectCard, "dropped a carried card not owned");
    return drop;
  });
  std::erase_if(newCardList, [this](int id) {
    bool drop = !IsOwnCard(id);
    if (drop) DataText::LogRepair(Key_Wickmere_NewCard, "dropped a new card not owned");
    return drop;
  });
  // An empty carried list falls back to the starting cards. Ownership is tested because a loaded
  // save may hold other cards, and UnlockCard adds nothing for an id the table lacks.
  if (selectCardList.empty()) {
    if (IsOwnCard(kFirstCard)) AddSelectCard(kFirstCard);
    if (IsOwnCard(kSecondCard)) AddSelectCard(kSecondCard);
  }
}

CardDataMgr& CardDataMgr::Instance() { return engine::World::Current().Get<CardDataMgr>(); }

const TrapConfig& CardDataMgr::trapConfig() const {
  return world_.Get<DataTables>().trapConfig();
}

bool CardDataMgr::Known(int id) const { return trapConfig().GetInfo(id, 1) != nullptr; }

// ---------------------------------------------------------------- loading and saving

void CardDataMgr::LoadStatus() {
  // Records read id,level,shards: "10001,2,15;" is card 10001 at level 2 with 15 shards. Ids the
  // table lacks are kept, so queries have to cope with a missing row.
  std::string text = world_.settings().GetString(Key_CardStatus, "");
  for (std::string_view piece : DataText::Split(text, ';')) {
    auto parts = DataText::Split(piece, ',');
    std::optional<int> id, level, num;
    if (parts.size() >= 3) {
      id = DataText::ParseInt(parts[0]);
      level = DataText::ParseInt(parts[1]);
      num = DataText::ParseInt(parts[2]);
    }
    if (!id || !level || !num) {
      DataText::LogRepair(Key_CardStatus,
                          "skipped an unreadable card: \"" + std::string(piece) + "\"");
      continue;
    }
    if (*level < 1 || *num < 0) {
      DataText::LogRepair(Key_CardStatus, "a level below 1 reads as 1, negative shards as 0");
      level = std::max(*level, 1);
      num = std::max(*num, 0);
    }
    if (!m_dicCardStatus.Add(*id, CardStruct{*level, *num}))
      DataText::LogRepair(Key_CardStatus, "a repeated card keeps its first record");
  }
}

void CardDataMgr::LoadNewCards() {
  std::string text = world_.settings().GetString(Key_Wickmere_NewCard, "");
  for (int id : DataText::ParseIntList(text, ',', Key_Wickmere_NewCard))
    if (!Contains(newCardList, id)) newCardList.push_back(id);
}

void CardDataMgr::LoadSelectCards() {
  std::string text = world_.settings().GetString(Key_Wickmere_SelectCard, "");
  for (int id : DataText::ParseIntList(text, ',', Key_Wickmere_SelectCard))
    if (!Contains(selectCardList, id)) selectCardList.push_back(id);
}

void CardDataMgr::SaveStatus() {
  std::string s;
  for (const auto& [id, card] : m_dicCardStatus)
    s += std::to_string(id) + "," + std::to_string(card.level) + "," + std::to_string(card.num) +
         ";";
  world_.settings().SetString(Key_CardStatus, s);
}

void CardDataMgr::SaveNewCards() {
  world_.settings().SetString(Key_Wickmere_NewCard, WriteList(newCardList));
}

void CardDataMgr::SaveSelectCards() {
  world_.settings().SetString(Key_Wickmere_SelectCard, WriteList(selectCardList));
}

// ---------------------------------------------------------------- changes

void CardDataMgr::UnlockCard(int IIndex) {
  if (!Known(IIndex)) return;
  // An owned card keeps its level and shards: Add then returns false, and the task count does not
  // rise again.
  bool added = m_dicCardStatus.Add(IIndex, CardStruct{1, 0});
  // The card is stored before the task count and the new mark: an interruption in between
  // loses at most a count, never the card.
  SaveStatus();
  if (added) world_.Get<TaskDataMgr>().TaskDataRecord(TaskType::TrapCardNum, 1);
}

void CardDataMgr::AddCardNum(int IIndex, int INum) {
  if (!Known(IIndex)) return;
  // Shards for a card not yet owned also unlock it, at level 1. After Add a record exists either
  // way, so Find needs no null check.
  bool added = m_dicCardStatus.Add(IIndex, CardStruct{1, 0});
  CardStruct* card = m_dicCardStatus.Find(IIndex);
  // INum may be negative, but the shards stop at 0: 3 with -5 gives 0.
  card->num = std::max(DataText::AddClamped(card->num, INum), 0);
  SaveStatus();
  if (added) {
    world_.Get<TaskDataMgr>().TaskDataRecord(TaskType::TrapCardNum, 1);
    // The silent variant is used so that listeners are told once, below, when everything is
    // stored.
    AddNewCardSilently(IIndex);
  }
  OnRefreshCardAction.Raise();
}

void CardDataMgr::CardLevUp(int IIndex) {
  CardStruct* card = m_dicCardStatus.Find(IIndex);
  if (!card) return;
  if (card->level >= trapConfig().MaxLevel(IIndex)) return;
  if (!IsHasEnoughCard(IIndex, card->level)) return;
  // The row of the current level holds the price of leaving it: at level 2 with 12 shards and a
  // cost of 10, the card reaches level 3 with 2 left. IsHasEnoughCard has already found this row,
  // so it is not null. Only shards are charged; costCoin plays no part here.
  const TrapInfo* row = trapConfig().GetInfo(IIndex, card->level);
  // A negative cost in the table counts as 0, so levelling up cannot add shards.
  card->num -= std::max(row->costCarfNum, 0);
  card->level += 1;
  SaveStatus();
  OnRefreshCardAction.Raise();
}

void CardDataMgr::AddNewCardSilently(int id) {
  if (Contains(newCardList, id)) return;
  newCardList.push_back(id);
  SaveNewCards();
}

void CardDataMgr::AddNewCard(int id) {
  if (Contains(newCardList, id)) return;
  AddNewCardSilently(id);
  OnRefreshCardAction.Raise();
}

void CardDataMgr::SpendNewCard(int id) {
  auto it = std::find(newCardList.begin(), newCardList.end(), id);
  if (it == newCardList.end()) return;
  newCardList.erase(it);
  SaveNewCards();
  OnRefreshCardAction.Raise();
}

void CardDataMgr::AddSelectCard(int cardId) {
  if (Contains(selectCardList, cardId)) return;
  selectCardList.push_back(cardId);
  SaveSelectCards();
}

void CardDataMgr::SetSelectCardList(const std::vector<int>& _list) {
  // An empty list is ignored, so this method cannot empty the carried cards. Ownership is not
  // tested here; the constructor filters the list when it is next loaded.
  if (_list.empty()) return;
  selectCardList.clear();
  for (int id : _list)
    if (!Contains(selectCardList, id)) selectCardList.push_back(id);
  SaveSelectCards();
}

// ---------------------------------------------------------------- queries

const CardDataMgr::CardStruct* CardDataMgr::GetCardStruct(int cardId) const {
  return m_dicCardStatus.Find(cardId);
}

bool CardDataMgr::IsOwnCard(int IIndex) const { return m_dicCardStatus.Contains(IIndex); }

bool CardDataMgr::IsOwnCard(int IIndex, int ILevel) const {
  const CardStruct* card = m_dicCardStatus.Find(IIndex);
  return card && card->level >= ILevel;
}

bool CardDataMgr::IsFullLevel(int cardId) const {
  const CardStruct* card = m_dicCardStatus.Find(cardId);
  return card && card->level >= trapConfig().MaxLevel(cardId);
}

bool CardDataMgr::IsHasEnoughCard(int IIndex, int ILevel) const {
  const CardStruct* card = m_dicCardStatus.Find(IIndex);
  const TrapInfo* row = trapConfig().GetInfo(IIndex, ILevel);
  return card && row && card->num >= row->costCarfNum;
}

std::vector<int> CardDataMgr::GetAllUnLockedTrapList() const {
  std::vector<int> out;
  // Leaves out stored ids that the table does not know.
  for (const auto& [id, card] : m_dicCardStatus)
    if (Known(id)) out.push_back(id);
  return out;
}

std::vector<int> CardDataMgr::GetAllUnLockedTrapListByFunctionType(TrapFunctionType _type) const {
  std::vector<int> out;
  for (const auto& [id, card] : m_dicCardStatus)
    if (const TrapInfo* row = trapConfig().GetInfo(id, 1); row && row->functionType == _type)
      out.push_back(id);
  return out;
}

std::vector<int> CardDataMgr::GetTrapListByQuality(TrapQuality quality) const {
  std::vector<int> out;
  for (const auto& [id, card] : m_dicCardStatus)
    if (const TrapInfo* row = trapConfig().GetInfo(id, 1); row && row->trapQuality == quality)
      out.push_back(id);
  return out;
}

std::vector<int> CardDataMgr::GetAllTrapEnum() const { return trapConfig().GetCardList(); }

TrapQuality CardDataMgr::GetTrapQualityByTrapEnum(int _trapEnum) const {
  return trapConfig().GetTrapQualityByCardId(_trapEnum);
}

int CardDataMgr::GetMaxCardLevel() const {
  // Cards whose level has no row are left out; with none remaining the answer is 1.
  int best = 1;
  for (const auto& [id, card] : m_dicCardStatus)
    if (const TrapInfo* row = trapConfig().GetInfo(id, card.level)) best = std::max(best, row->level);
  return best;
}

bool CardDataMgr::IsHaveNewCard(int id) const { return Contains(newCardList, id); }

int CardDataMgr::ShowRedPointNumber() const {
  // A set, so a card both new and ready to level counts once: {10001, 10002} ready and {10002,
  // 10003} new give 3.
  std::set<int> ids;
  for (const auto& [id, card] : m_dicCardStatus)
    if (IsHasEnoughCard(id, card.level)) ids.insert(id);
  ids.insert(newCardList.begin(), newCardList.end());
  return static_cast<int>(ids.size());
}

bool CardDataMgr::IsEveryOneHasEnoughCard() const {
  int gold = world_.Get<CurrencyMgr>().GetCurrencyByType(CurrencyType::Gold);
  for (const auto& [id, card] : m_dicCardStatus) {
    // At the top level there is no next row, so the card is passed over. One card that meets all
    // three conditions is enough for true.
    const TrapInfo* next = trapConfig().GetInfo(id, card.level + 1);
    if (next && IsHasEnoughCard(id, card.level) && gold >= next->costCoin) return true;
  }
  return false;
}

int CardDataMgr::UnEnoughLevelNumberByHaveCard() const {
  int gold = world_.Get<CurrencyMgr>().GetCurrencyByType(CurrencyType::Gold);
  int count = 0;
  for (const auto& [id, card] : m_dicCardStatus) {
    const TrapInfo* row = trapConfig().GetInfo(id, card.level);
    // Each card is compared with the whole gold, not with what paying for earlier cards would
    // leave.
    if (row && card.num >= row->costCarfNum && gold < row->costCoin) ++count;
  }
  return count;
}

float CardDataMgr::CardCorrectPercent(int cardIndex) const {
  TrapQuality quality = GetTrapQualityByTrapEnum(cardIndex);
  float divisor = 1.0f;
  switch (quality) {
    case TrapQuality::SpecialCard: divisor = 5.0f; break;
    case TrapQuality::WhiteCard: divisor = 3.0f; break;
    case TrapQuality::BlueCard: divisor = 3.0f; break;
    case TrapQuality::PurpleCard: divisor = 2.0f; break;
    default: divisor = 1.0f; break;
  }
  // The owned cards of this quality are divided by its divisor, with 1 as the floor: 8 of
  // SpecialCard give 8 / 5 = 1.6, while 2 of BlueCard give 2 / 3, raised to 1.
  float n = static_cast<float>(GetTrapListByQuality(quality).size());
  return std::max(1.0f, n / divisor);
}

// Sums the costs of the levels already climbed, the shards held and the first row's
// cardCompensate. At level 3 with costs 2 and 5, 4 shards held and a compensation of 1, that is
// 12. A card not owned has the compensation alone.
int CardDataMgr::GetAllUsedCardNumber(int trapId) const {
  const auto& rows = trapConfig().GetCardList(trapId);
  int64_t total = 0;
  if (const CardStruct* card = m_dicCardStatus.Find(trapId)) {
    for (size_t i = 0; i + 1 < static_cast<size_t>(card->level) && i < rows.size(); ++i)
      total += rows[i]->costCarfNum;
    total += card->num;
  }
  if (!rows.empty()) total += rows.front()->cardCompensate;
  return DataText::AddClamped(0, total);
}

// Finds the level step in which number falls and returns that step's cost. Costs 2, 5 and 10 give
// running sums 2, 7 and 17, so 6 returns 5; a number above 17 falls back to the first cost, 2.
int CardDataMgr::GetTrapHeighestLevelupNum(int trapId, int number) const {
  const auto& rows = trapConfig().GetCardList(trapId);
  int64_t sum = 0;
  for (const TrapInfo* row : rows) {
    sum += row->costCarfNum;
    if (sum >= number) return row->costCarfNum;
  }
  return rows.empty() ? 0 : rows.front()->costCarfNum;
}

// Draws a card whose chance shrinks as its collected shards run ahead of the least collected card.
// The step cost of that least card, span, is the lead at which the chance reaches 0. With 6, 8 and
// 12 collected and a span of 5, the weights are 1, 0.6 and 0, so r = 1.2 out of 1.6 picks the
// second card.
int CardDataMgr::CalculateTrapEnumRang(const std::vector<int>& trapList) {
  if (trapList.empty()) return kFirstCard;
  std::vector<int> collected;
  collected.reserve(trapList.size());
  for (int id : trapList) collected.push_back(GetAllUsedCardNumber(id));
  size_t least = static_cast<size_t>(
      std::min_element(collected.begin(), collected.end()) - collected.begin());
  float span = static_cast<float>(GetTrapHeighestLevelupNum(trapList[least], collected[least]));
  std::vector<float> weights(trapList.size());
  float total = 0;
  for (size_t i = 0; i < trapList.size(); ++i) {
    float gap = static_cast<float>(collected[i] - collected[least]);
    if (i == least) weights[i] = 1.0f;
    // Without a shard cost to measure against, only the least collected cards may come up.
    else if (span <= 0) weights[i] = gap <= 0 ? 1.0f : 0.0f;
    else weights[i] = std::clamp(1.0f - gap / span, 0.0f, 1.0f);
    total += weights[i];
  }
  float r = world_.random().Range(0.0f, total);
  float running = 0;
  for (size_t i = 0; i < trapList.size(); ++i) {
    running += weights[i];
    // The weight test keeps out a card of weight 0, which could otherwise win when r equals the
    // running sum, as with r = 0 at the first card.
    if (weights[i] > 0 && r <= running) return trapList[i];
  }
  return trapList.front();
}

// Names are fixed here by id, apart from the trap table, so a new card needs its own case; without
// one it gets an empty string.
std::string CardDataMgr::GetCardName(int trapId) {
  switch (trapId) {
    case 10001: return "弹板";
    case 10002: return "拳套";
    case 10003: return "迫鸡炮";
    case 10004: return "鸡腿工厂";
    case 10005: return "捕兽夹";
    case 10006: return "伸缩夹";
    case 10101: return "地刺";
    case 10102: return "墙刺";
    case 10103: return "小炸弹";
    case 10201: return "割草机";
    case 10202: return "延迟地雷";
    case 10203: return "连弩";
    case 10301: return "火炉";
    case 10302: return "地鼠锤";
    default: return "";
  }
}

}  // namespace game
