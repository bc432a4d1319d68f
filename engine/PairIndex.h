#pragma once
// Map from an unordered pair of 64-bit ids to a 32-bit value, in one flat open-addressed table:
// the collision world looks up every overlapping pair each frame, and a node-based map costs a
// cache miss per lookup.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class PairIndex {
 public:
  static constexpr uint32_t kNone = 0xFFFFFFFFu;

  /// Return the value stored for (lo, hi), or kNone. lo < hi is the caller's key order.
  uint32_t Find(uint64_t lo, uint64_t hi) const {
    if (slots_.empty()) return kNone;
    for (size_t i = Home(lo, hi);; i = (i + 1) & mask_) {
      const Slot& s = slots_[i];
      if (s.state == kEmpty) return kNone;
      if (s.state == kFull && s.lo == lo && s.hi == hi) return s.value;
    }
  }
  /// Store value for (lo, hi), replacing what was there.
  void Set(uint64_t lo, uint64_t hi, uint32_t value);
  /// Drop (lo, hi); a no-op when absent.
  void Erase(uint64_t lo, uint64_t hi);
  void Clear();
  size_t size() const { return live_; }

 private:
  static constexpr uint8_t kEmpty = 0, kFull = 1, kGone = 2;
  struct Slot {
    uint64_t lo = 0, hi = 0;
    uint32_t value = 0;
    uint8_t state = kEmpty;
  };
  size_t Home(uint64_t lo, uint64_t hi) const {
    uint64_t h = lo * 0x9E3779B97F4A7C15ull ^ (hi + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 32;
    return size_t(h) & mask_;
  }
  void Rehash(size_t capacity);

  std::vector<Slot> slots_;
  size_t mask_ = 0;
  size_t live_ = 0, gone_ = 0;
};

}  // namespace engine
