#pragma once
// The battle's wave-choice keeper: the wave buffs taken in this battle, in the order taken, and
// the draw of three offers between waves. Lives on the battle scene object; the battle world
// reads the taken list whenever traps recompute their values. Nothing here is persisted: the
// list and the draw's counter are reset at every battle start (ResetList).
#include <memory>
#include <vector>

#include "core/config/WaveSelectInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {
class World;
}

namespace game {

class WaveSelectConfig;

class WaveSelectCtrl : public engine::Behaviour<WaveSelectCtrl> {
 public:
  /// Odds factors of the draw's qualities.
  static constexpr float lowRandomF = 1.0f;
  static constexpr float middleRandomF = 0.4f;
  static constexpr float highRandomF = 0.01f;
  static constexpr float compensateRandomF = 0.01f;
  /// Failed slot draws in a row after which the fallback id fills the slot.
  static constexpr int kMaxSlotFailures = 20;
  /// The buff offered when no row fits a slot (the table must hold it).
  static constexpr int kFallbackBuffId = 16;

  /// Return the live controller of the current world's battle scene, or nullptr.
  static WaveSelectCtrl* Instance();
  /// Return the live controller of world's battle scene, or nullptr.
  static WaveSelectCtrl* Instance(engine::World& world);

  /// The wave-buff table, taken from the configuration manager on the first reset.
  std::shared_ptr<const WaveSelectConfig> _waveSelectConfig;
  /// The buff ids taken in this battle, in the order taken.
  std::vector<int> cardIdList;
  /// Consecutive draws without a High offer.
  int compensateNumber = 0;

  /// Raised with the ids just taken, once the screen that took them has closed.
  engine::Event<std::vector<int>> OnAdditionSelectEffectAction;
  /// Raised when a wave choice is over (the battle window then shows the next-wave button).
  engine::Event<> OnWaveSelectOverAction;

  /// The taken ids, read-only.
  const std::vector<int>& GetCardIdList() const { return cardIdList; }

  /// A battle starts: clear the taken list and the counter; take the table if none is held.
  void ResetList();
  /// Take a buff: keep it, apply its battle-wide value, let traps and card limits refresh.
  void AddCardList(int index);
  /// Draw three offers for the carried cards trapList; returns the ids in the order drawn.
  std::vector<int> RandomCardList(const std::vector<int>& trapList);
  /// Return a weighted random position of list (0 when the sum falls short).
  int RandomByWeight(const std::vector<int>& list);
  /// Return the odds of a quality for trapNum carried cards.
  float GetRandomPercent(AdditionQuality quality, int trapNum) const;
  /// Return how many taken rows raise the placement limit of the trap (1 per row).
  int GetLimitAdditionValue(int trapId) const;
  /// Return how many taken rows apply to the trap (by its level-1 row).
  int TrapCardSxtraNumber(int trapId) const;
  /// Return every id of the wave-buff table, in table order.
  std::vector<int> GetAllWaveSelectInfoList() const;

  /// Return the row of a buff id from the held (or the configured) table, or nullptr.
  const WaveSelectInfo* GetInfo(int index) const;

 protected:
  void Awake() override;

 private:
  const WaveSelectConfig* Config() const;
  AdditionQuality DrawQuality(int trapNum);
};

}  // namespace game
