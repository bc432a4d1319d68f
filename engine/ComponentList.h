#pragma once
// ComponentList: the list of components a system steps each frame. Components join in OnEnable
// and leave in OnDisable; the list keeps weak handles, so an entry whose component is gone is
// skipped, never touched. Order is join order, so stepping (and the events it raises) is
// deterministic. Leaving during a walk leaves a hole that is compacted after the walk; joining
// during a walk waits for the next walk.
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/Object.h"

namespace engine {

/// Where a component sits in one system list. A copied component starts outside every list.
struct ListSlot {
  static constexpr size_t npos = static_cast<size_t>(-1);
  size_t index = npos;

  ListSlot() = default;
  ListSlot(const ListSlot&) {}
  ListSlot& operator=(const ListSlot&) { return *this; }
};

template <class T>
class ComponentList {
 public:
  /// Add c (no-op when it is already in the list).
  void Add(T* c, ListSlot& slot) {
    if (!c) return;
    if (slot.index < entries_.size() && entries_[slot.index].ref.Get() == c) return;
    slot.index = entries_.size();
    entries_.push_back(Entry{Ref<T>(c), &slot});
    ++live_;
  }
  /// Remove c (no-op when it is not in the list).
  void Remove(T* c, ListSlot& slot) {
    if (slot.index < entries_.size() && entries_[slot.index].ref.Get() == c) {
      entries_[slot.index] = Entry{};
      holes_ = true;
      --live_;
    }
    slot.index = ListSlot::npos;
    if (depth_ == 0 && holes_ && live_ * 2 < entries_.size()) Compact();
  }
  /// Call f(T&) for every member present when the walk starts, in join order.
  template <class F>
  void ForEach(F&& f) {
    ++depth_;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n && i < entries_.size(); ++i)
      if (T* c = entries_[i].ref.Get()) f(*c);
    --depth_;
    if (depth_ == 0 && holes_) Compact();
  }
  /// Return the number of members.
  size_t Count() const { return live_; }

 private:
  struct Entry {
    Ref<T> ref;
    ListSlot* slot = nullptr;  // only read while ref is alive (the slot lives in the component)
  };
  void Compact() {
    size_t w = 0;
    for (size_t r = 0; r < entries_.size(); ++r) {
      if (!entries_[r].ref) continue;
      if (w != r) entries_[w] = std::move(entries_[r]);
      entries_[w].slot->index = w;
      ++w;
    }
    entries_.resize(w);
    live_ = w;
    holes_ = false;
  }

  std::vector<Entry> entries_;
  size_t live_ = 0;
  int depth_ = 0;
  bool holes_ = false;
};

}  // namespace engine
