/*
 * Stores pairs by linear probing in a power-of-two table, where erased slots stay as markers until
 * reused or dropped by a rebuild.
 */
#include "engine/PairIndex.h"

namespace engine {

// With 16 slots, 8 live pairs double the table on the next Set, while 3 live and 5 erased rebuild
// it at 16, only dropping the markers.
void PairIndex::Set(uint64_t lo, uint64_t hi, uint32_t value) {
  // At most half full, counting the slots left by erased pairs, so every probe ends soon.
  if ((live_ + gone_ + 1) * 2 > slots_.size())
    Rehash(live_ * 4 >= slots_.size() ? (slots_.empty() ? 16 : slots_.size() * 2) : slots_.size());
  size_t reuse = slots_.size();
  for (size_t i = Home(lo, hi);; i = (i + 1) & mask_) {
    Slot& s = slots_[i];
    if (s.state == kFull && s.lo == lo && s.hi == hi) {
      s.value = value;
      return;
    }
    // Only remembered here: the pair itself may still lie further along the probe.
    if (s.state == kGone && reuse == slots_.size()) reuse = i;
    if (s.state == kEmpty) {
      if (reuse == slots_.size()) reuse = i;
      else --gone_;
      slots_[reuse] = Slot{lo, hi, value, kFull};
      ++live_;
      return;
    }
  }
}

void PairIndex::Erase(uint64_t lo, uint64_t hi) {
  if (slots_.empty()) return;
  for (size_t i = Home(lo, hi);; i = (i + 1) & mask_) {
    Slot& s = slots_[i];
    if (s.state == kEmpty) return;
    if (s.state == kFull && s.lo == lo && s.hi == hi) {
      // Marking it empty would cut off pairs that probed past this slot.
      s.state = kGone;
      --live_;
      ++gone_;
      return;
    }
  }
}

void PairIndex::Clear() {
  slots_.clear();
  mask_ = 0;
  live_ = gone_ = 0;
}

void PairIndex::Rehash(size_t capacity) {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(capacity, Slot{});
  mask_ = capacity - 1;
  live_ = gone_ = 0;
  for (const Slot& s : old)
    if (s.state == kFull) Set(s.lo, s.hi, s.value);
}

}  // namespace engine
