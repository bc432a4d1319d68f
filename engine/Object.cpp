/*
 * Gives each object a fresh id and handle cell, which its destructor empties so handles read null.
 */
#include "engine/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<uint64_t> g_nextId{1};
}

Object::Object() : slot_(std::make_shared<ObjectSlot>()), id_(g_nextId++) { slot_->ptr = this; }
Object::Object(const Object&) : Object() {}
Object::~Object() { slot_->ptr = nullptr; }

}  // namespace engine
