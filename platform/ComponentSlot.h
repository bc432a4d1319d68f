#pragma once
// A world subsystem that remembers the one component registered as a type's static instance.
// Held as a weak handle, so a destroyed instance reads as empty and a fresh world starts empty.
#include "engine/Object.h"

namespace game {

template <class T>
struct ComponentSlot {
  /// The registered instance, empty until one registers or after it is destroyed.
  engine::Ref<T> instance;
};

}  // namespace game
