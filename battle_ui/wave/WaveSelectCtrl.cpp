/*
 * Keeps the buffs taken in a run, draws the next three offers and counts how the taken buffs
 * affect a trap. ResetList starts a run, RandomCardList makes an offer, and AddCardList records
 * the choice and passes it on to the scene and the traps. cardIdList links these steps: it decides
 * which upgrades are possible, which cards are excluded and what the counting methods return.
 * compensateNumber carries over from one offer to the next and raises the chance of high quality
 * until such a card appears.
 */
#include "battle_ui/wave/WaveSelectCtrl.h"

#include <algorithm>

#include "battle/SceneControl.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/map/MapControl.h"
#include "battle/trap/TrapSpawner.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/TrapConfig.h"
#include "core/config/WaveSelectConfig.h"
#include "core/services/CommonParameter.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "platform/ComponentSlot.h"

namespace game {

namespace {

bool Contains(const std::vector<int>& list, int id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// The spawner's count of waves started so far (0 before the first wave or without a map).
int CurWave(engine::World& world) {
  if (MapControl* mc = MapControl::Instance(world))
    if (EnemySpawner* s = mc->m_EnemySpawner.Get()) return s->curWave;
  return 0;
}

}  // namespace

WaveSelectCtrl* WaveSelectCtrl::Instance() { return Instance(engine::World::Current()); }

// Returns null until a controller has awoken in this world, so callers have to check the result.
WaveSelectCtrl* WaveSelectCtrl::Instance(engine::World& world) {
  auto* slot = world.TryGet<ComponentSlot<WaveSelectCtrl>>();
  return slot ? slot->instance.Get() : nullptr;
}

void WaveSelectCtrl::Awake() { world().Get<ComponentSlot<WaveSelectCtrl>>().instance = this; }

const WaveSelectConfig* WaveSelectCtrl::Config() const {
  if (_waveSelectConfig) return _waveSelectConfig.get();
  // Before the first reset (a test, a restored scene) the configured table still answers.
  const ConfigAssetsMgr* config = ConfigAssetsMgr::Find(world());
  return config ? config->_waveSelectConfig.get() : nullptr;
}

const WaveSelectInfo* WaveSelectCtrl::GetInfo(int index) const {
  const WaveSelectConfig* config = Config();
  return config ? config->GetInfo(index) : nullptr;
}

void WaveSelectCtrl::ResetList() {
  cardIdList.clear();
  compensateNumber = 0;
  // A table already held is kept, so later resets of the same controller go on using it.
  if (!_waveSelectConfig)
    if (const ConfigAssetsMgr* config = ConfigAssetsMgr::Find(world())) _waveSelectConfig = config->_waveSelectConfig;
}

void WaveSelectCtrl::AddCardList(int index) {
  // Recorded before the calls below, so code they trigger that reads the taken list or its counts
  // already sees this card.
  cardIdList.push_back(index);
  engine::World& w = world();
  if (SceneControl* sc = SceneControl::Instance(w)) sc->WaveSelectOverAllBuff(index);
  if (TrapSpawner* traps = TrapSpawner::Instance(w)) traps->OnTrapChangeAction.Raise();
}

float WaveSelectCtrl::GetRandomPercent(AdditionQuality quality, int trapNum) const {
  // Scales with the number of traps: 5 give 1.0, 3 give 0.6 and 0 give 0. With no traps, a high
  // card can come only from the compensation part.
  const float f = 1.0f - 0.2f * static_cast<float>(5 - trapNum);
  switch (quality) {
    case AdditionQuality::High:
      return highRandomF * f + compensateRandomF * static_cast<float>(compensateNumber);
    case AdditionQuality::Middle:
      return middleRandomF * f;
    case AdditionQuality::Low:
      break;
  }
  return lowRandomF;
}

// The second roll happens only when the first fails, so the middle chance applies to what is left.
// With 0.1 for high and 0.4 for middle, middle comes up in 0.9 x 0.4 = 36% of draws.
AdditionQuality WaveSelectCtrl::DrawQuality(int trapNum) {
  engine::Random& rnd = world().random();
  if (rnd.Value() < GetRandomPercent(AdditionQuality::High, trapNum)) return AdditionQuality::High;
  if (rnd.Value() < GetRandomPercent(AdditionQuality::Middle, trapNum)) return AdditionQuality::Middle;
  return AdditionQuality::Low;
}

// Returns a position in list, not a buff id. With weights 1 and 3 and r = 2, the running sum goes
// 1, 4, so position 1 is chosen. Ids without a row add no weight. An empty list also gives 0, so
// callers must check for that first.
int WaveSelectCtrl::RandomByWeight(const std::vector<int>& list) {
  float sum = 0.0f;
  for (int id : list)
    if (const WaveSelectInfo* row = GetInfo(id)) sum += row->weight;
  const float r = world().random().Range(0.0f, sum);
  float running = 0.0f;
  for (size_t i = 0; i < list.size(); ++i) {
    if (const WaveSelectInfo* row = GetInfo(list[i])) running += row->weight;
    if (running >= r) return static_cast<int>(i);
  }
  return 0;
}

// Returns three ids, or an empty list when there is no table. Up to two slots go to upgrades of
// taken cards; the rest are drawn by quality.
std::vector<int> WaveSelectCtrl::RandomCardList(const std::vector<int>& trapList) {
  std::vector<int> result;
  const WaveSelectConfig* config = Config();
  if (!config) return result;
  engine::Random& rnd = world().random();
  const int n = static_cast<int>(trapList.size());

  // Upgrade attempts: the table has entries for 0 to 10 waves; later waves keep the last one.
  const auto& chances = CommonParameter::nextBuffPercentArray;
  const int wave = std::clamp(CurWave(world()), 0, static_cast<int>(chances.size()) - 1);
  const int p = chances[static_cast<size_t>(wave)];
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::vector<int> candidates;
    // Gathered anew on each attempt, so the second cannot pick the upgrade chosen by the first.
    for (int id : config->GetNextLevelIndexList(cardIdList))
      if (!Contains(result, id) && !Contains(candidates, id)) candidates.push_back(id);
    const int k = static_cast<int>(candidates.size());
    // Few candidates lower the chance: one costs 30 points, two cost 15, three or more cost
    // nothing. A base of 50 thus becomes 20 with a single candidate. The roll comes before the
    // test of k, so an attempt uses it up even when there is nothing to pick.
    if (rnd.Percent() < p + std::min(0, 15 * k - 45) && k > 0)
      result.push_back(candidates[static_cast<size_t>(RandomByWeight(candidates))]);
  }

  int failures = 0;
  while (result.size() < 3) {
    AdditionQuality q = DrawQuality(n);
    if (result.size() == 2) {
      const WaveSelectInfo* a = config->GetInfo(result[0]);
      const WaveSelectInfo* b = config->GetInfo(result[1]);
      // Keeps the last slot from drawing the quality both others already have. After two Low
      // cards, a Low draw becomes High for r = 0.005 and Middle for r = 0.5.
      if (a && b && a->quality == q && b->quality == q) {
        const float r = rnd.Value();
        switch (q) {
          case AdditionQuality::High:
            q = r < 0.4f ? AdditionQuality::Middle : AdditionQuality::Low;
            break;
          case AdditionQuality::Middle:
            q = r < 0.01f ? AdditionQuality::High : AdditionQuality::Low;
            break;
          case AdditionQuality::Low:
            q = r < 0.01f ? AdditionQuality::High : AdditionQuality::Middle;
            break;
        }
      }
    }
    std::vector<int> candidates;
    for (const WaveSelectInfo* row : config->GetInfoList(q, cardIdList)) {
      // Leaves out cards taken or already offered, rows with a useId, and single-trap buffs whose
      // trap is not in trapList.
      if (!row || Contains(cardIdList, row->index) || Contains(result, row->index)) continue;
      if (Contains(candidates, row->index) || row->useId != 0) continue;
      if (row->type == AdditionType::AloneTrap && !Contains(trapList, row->additionId)) continue;
      candidates.push_back(row->index);
    }
    if (!candidates.empty()) {
      result.push_back(candidates[static_cast<size_t>(RandomByWeight(candidates))]);
      failures = 0;
    } else if (++failures >= kMaxSlotFailures) {
      result.push_back(kFallbackBuffId);
      failures = 0;
    }
  }

  // Raised first and then cleared if a high card is on offer, whether drawn or an upgrade. After
  // three offers without one, the next high chance gains 3 x compensateRandomF.
  ++compensateNumber;
  for (int id : result)
    if (const WaveSelectInfo* row = config->GetInfo(id); row && row->quality == AdditionQuality::High)
      compensateNumber = 0;
  return result;
}

// Counts only cards that raise the limit, either for this very trap or, with additionId 3, for all
// traps. A card taken twice counts twice.
int WaveSelectCtrl::GetLimitAdditionValue(int trapId) const {
  int count = 0;
  for (int id : cardIdList) {
    const WaveSelectInfo* row = GetInfo(id);
    if (!row || row->upType != UpType::LimitNum) continue;
    const bool alone = row->type == AdditionType::AloneTrap && row->additionId == trapId;
    const bool all = row->type == AdditionType::ClassOfTrap && row->additionId == 3;
    if (alone || all) ++count;
  }
  return count;
}

// Counts the cards of whatever upType that apply to this trap. For a class card, additionId 1
// means ground, 2 wall and 3 both. A Ground_1 trap with one card of its own, one ground card and
// one wall card gets 2.
int WaveSelectCtrl::TrapCardSxtraNumber(int trapId) const {
  const ConfigAssetsMgr* config = ConfigAssetsMgr::Find(world());
  // Level 1 is enough here, as only the trap's type is read; an unknown trap counts 0.
  const TrapInfo* trap = config && config->_trapConfig ? config->_trapConfig->GetInfo(trapId, 1) : nullptr;
  if (!trap) return 0;
  const bool ground = trap->trapType == TrapType::Ground_1 || trap->trapType == TrapType::Ground_2;
  const bool wall = trap->trapType == TrapType::Wall_Implant || trap->trapType == TrapType::Wall_Replace;
  int count = 0;
  for (int id : cardIdList) {
    const WaveSelectInfo* row = GetInfo(id);
    if (!row) continue;
    if (row->type == AdditionType::AloneTrap && row->additionId == trapId) {
      ++count;
    } else if (row->type == AdditionType::ClassOfTrap &&
               (row->additionId == 3 || (row->additionId == 1 && ground) || (row->additionId == 2 && wall))) {
      ++count;
    }
  }
  return count;
}

std::vector<int> WaveSelectCtrl::GetAllWaveSelectInfoList() const {
  std::vector<int> ids;
  if (const WaveSelectConfig* config = Config())
    for (const WaveSelectInfo* row : config->GetInfoList()) ids.push_back(row->index);
  return ids;
}

}  // namespace game
