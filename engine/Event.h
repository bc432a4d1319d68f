#pragma once
// Multicast callback list. Raising with no subscriber does nothing; a raise walks a snapshot of
// the list taken when it starts (handlers added meanwhile wait for the next raise, handlers
// removed meanwhile are still called this time); adding twice calls twice; removing an absent
// handler is a no-op. A handler added with an owner is skipped once the owner is destroyed.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Object.h"

namespace engine {

using EventToken = uint64_t;

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  /// Add a handler; return the token that removes it.
  EventToken Add(Handler h) { return AddEntry(nullptr, std::move(h)); }
  /// Add a handler that belongs to owner (removed by RemoveAll(owner), skipped once it is gone).
  EventToken Add(const Object* owner, Handler h) { return AddEntry(owner, std::move(h)); }
  /// Remove the handler added with this token (no-op if absent).
  void Remove(EventToken token) {
    std::erase_if(entries_, [token](const auto& e) { return e->token == token; });
  }
  /// Remove every handler added for owner.
  void RemoveAll(const Object* owner) {
    if (!owner) return;
    uint64_t id = owner->InstanceId();
    std::erase_if(entries_, [id](const auto& e) { return e->ownerId == id; });
  }
  void Clear() { entries_.clear(); }
  size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }

  /// Call every handler of the snapshot, in the order they were added.
  void Raise(Args... args) const {
    if (entries_.empty()) return;
    auto snapshot = entries_;
    for (const auto& e : snapshot) {
      if (e->ownerId != 0 && (!e->owner || !e->owner->ptr)) continue;
      e->handler(args...);
    }
  }
  void operator()(Args... args) const { Raise(args...); }

 private:
  struct Entry {
    EventToken token;
    uint64_t ownerId;
    std::shared_ptr<ObjectSlot> owner;
    Handler handler;
  };
  EventToken AddEntry(const Object* owner, Handler h) {
    EventToken t = ++nextToken_;
    entries_.push_back(std::make_shared<Entry>(
        Entry{t, owner ? owner->InstanceId() : 0, owner ? owner->Slot() : nullptr, std::move(h)}));
    return t;
  }
  std::vector<std::shared_ptr<Entry>> entries_;
  EventToken nextToken_ = 0;
};

}  // namespace engine
