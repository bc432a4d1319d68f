#pragma once
// The player's trap cards: which are owned at which level with how many shards, which are new
// (not yet looked at), which are carried into battle; level-ups, the card tab's red points, and
// the weighted card choice of chests that favours the least collected cards.
#include <string>
#include <vector>

#include "core/config/TrapInfo.h"
#include "core/data/OrderedMap.h"
#include "engine/Event.h"

namespace engine {
class World;
}

namespace game {

class TrapConfig;

class CardDataMgr {
 public:
  /// An owned card's level (from 1) and the shards held.
  struct CardStruct {
    int level = 1;
    int num = 0;
  };

  static constexpr const char* Key_CardStatus = "Key_CardStatus";
  static constexpr const char* Key_Wickmere_NewCard = "Key_Wickmere_NewCard";
  static constexpr const char* Key_Wickmere_SelectCard = "Key_Wickmere_SelectCard";
  /// The two cards every player starts with and carries by default.
  static constexpr int kFirstCard = 10101;
  static constexpr int kSecondCard = 10102;

  explicit CardDataMgr(engine::World& world);

  /// Return the manager of the current world.
  static CardDataMgr& Instance();

  // ---- changes ----
  /// Own a card at level 1 (counts the card-count task); nothing for an id without rows.
  void UnlockCard(int IIndex);
  /// Add shards to a card, unlocking it (and marking it new) when not owned.
  void AddCardNum(int IIndex, int INum);
  /// Raise an owned card one level when its shards suffice (the gold is paid by the screen).
  void CardLevUp(int IIndex);
  /// Mark a card new.
  void AddNewCard(int id);
  /// Clear a card's new mark (the card was looked at).
  void SpendNewCard(int id);
  /// Carry a card into battle.
  void AddSelectCard(int cardId);
  /// Replace the carried cards (an empty list changes nothing).
  void SetSelectCardList(const std::vector<int>& _list);

  // ---- queries ----
  /// Return the owned card's record, or nullptr.
  const CardStruct* GetCardStruct(int cardId) const;
  /// True when the card is owned.
  bool IsOwnCard(int IIndex) const;
  /// True when the card is owned at ILevel or higher.
  bool IsOwnCard(int IIndex, int ILevel) const;
  /// True when the owned card is at its top level.
  bool IsFullLevel(int cardId) const;
  /// True when the owned card holds the shards needed to rise from ILevel.
  bool IsHasEnoughCard(int IIndex, int ILevel) const;
  /// Return the owned card ids the trap table knows, in order of ownership.
  std::vector<int> GetAllUnLockedTrapList() const;
  /// Return the owned card ids whose level-1 row has that function type.
  std::vector<int> GetAllUnLockedTrapListByFunctionType(TrapFunctionType _type) const;
  /// Return the owned card ids whose level-1 row has that quality.
  std::vector<int> GetTrapListByQuality(TrapQuality quality) const;
  /// Return every card id of the trap table in card order.
  std::vector<int> GetAllTrapEnum() const;
  /// Return a card's quality from the table (WhiteCard for an unknown id).
  TrapQuality GetTrapQualityByTrapEnum(int _trapEnum) const;
  /// Return the highest level among owned cards; 1 with none.
  int GetMaxCardLevel() const;
  /// Return the carried cards.
  const std::vector<int>& GetSelectCardList() const { return selectCardList; }
  /// Return the carried cards themselves, for the battle panel that edits them in place before
  /// it saves them with SetSelectCardList (changes made here are not saved on their own).
  std::vector<int>& MutableSelectCardList() { return selectCardList; }
  /// Return the cards marked new, in order of arrival.
  const std::vector<int>& GetNewCardList() const { return newCardList; }
  /// True when the card is marked new.
  bool IsHaveNewCard(int id) const;
  /// True when any card is marked new.
  bool IsHaveNewCard() const { return !newCardList.empty(); }
  /// Return the card tab's red-point count: upgradable or new cards, each once.
  int ShowRedPointNumber() const;
  /// True when some owned card has the shards and the gold for its next level.
  bool IsEveryOneHasEnoughCard() const;
  /// Return how many owned cards have the shards for their next level but not the gold.
  int UnEnoughLevelNumberByHaveCard() const;
  /// Return the reward correction factor of a card: max(1, owned cards of its quality / d).
  float CardCorrectPercent(int cardIndex) const;
  /// Return the shards collected for a card in all (spent, held, and the level-1 compensation).
  int GetAllUsedCardNumber(int trapId) const;
  /// Return the shard cost of the first level at which the running cost reaches number.
  int GetTrapHeighestLevelupNum(int trapId, int number) const;
  /// Choose one card of the list, favouring the least collected; 10101 for an empty list.
  int CalculateTrapEnumRang(const std::vector<int>& trapList);
  /// Return the internal name of a trap; empty for other ids.
  static std::string GetCardName(int trapId);

  /// Raised after shard, level and new-card changes.
  engine::Event<> OnRefreshCardAction;

 private:
  const TrapConfig& trapConfig() const;
  bool Known(int id) const;
  void LoadStatus();
  void LoadNewCards();
  void LoadSelectCards();
  void SaveStatus();
  void SaveNewCards();
  void SaveSelectCards();
  void AddNewCardSilently(int id);

  engine::World& world_;
  OrderedMap<int, CardStruct> m_dicCardStatus;  // cards the table lacks are kept, not shown
  std::vector<int> newCardList;
  std::vector<int> selectCardList;
};

}  // namespace game
